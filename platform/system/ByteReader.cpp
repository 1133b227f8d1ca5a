/*
 * Decodes little-endian values from a byte view. Fixed-size reads go through bytes(), which alone
 * checks the bounds and records failure, so the other methods need no checks of their own.
 */
#include "system/ByteReader.h"

#include "system/Encoding.h"

#include <algorithm>

namespace host {
namespace {

template <class Number>
Number numberIn(std::string_view bytes)
{
    Number number = 0;
    // Starting from the last byte leaves the first one lowest: 34 12 gives 0x1234. An empty view
    // gives 0.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        number = static_cast<Number>(number << 8 | static_cast<unsigned char>(*byte));
    return number;
}

} // namespace

std::uint16_t ByteReader::word()
{
    return numberIn<std::uint16_t>(bytes(sizeof(std::uint16_t)));
}

std::uint32_t ByteReader::doubleWord()
{
    return numberIn<std::uint32_t>(bytes(sizeof(std::uint32_t)));
}

std::string_view ByteReader::bytes(std::size_t count)
{
    // The position never passes the size, so this subtraction cannot wrap, while adding a huge
    // count to the position could.
    if (count > m_bytes.size() - m_position) {
        m_failed = true;
        m_position = m_bytes.size();
        return {};
    }
    m_position += count;
    return m_bytes.substr(m_position - count, count);
}

std::wstring ByteReader::terminatedText()
{
    const std::size_t start = m_position;
    std::size_t end = start;
    // A failed read also gives 0, so text without a terminator still ends the loop.
    while (word() != 0)
        end = m_position;
    return fromUtf16(m_bytes.substr(start, end - start));
}

void ByteReader::align()
{
    constexpr std::size_t kAlignment = 4;
    // Position 5 becomes 8, or 6 in a block of 6 bytes.
    m_position = std::min((m_position + kAlignment - 1) / kAlignment * kAlignment, m_bytes.size());
}

} // namespace host
