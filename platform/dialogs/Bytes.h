// Little-endian numbers in compiled resources and picture files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

/// Reading past the end gives zeros, and is remembered.
class ResourceReader {
public:
    explicit ResourceReader(std::string_view bytes) : m_bytes(bytes) {}

    std::uint16_t word() { return static_cast<std::uint16_t>(number(2)); }
    std::uint32_t dword() { return number(4); }
    void skip(std::size_t count) { m_position += count; }
    void alignToDword() { m_position = (m_position + 3) / 4 * 4; }
    bool overran() const { return m_position > m_bytes.size(); }

private:
    std::uint32_t number(int size)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i, ++m_position) {
            if (m_position < m_bytes.size())
                value |= std::uint32_t{static_cast<unsigned char>(m_bytes[m_position])} << 8 * i;
        }
        return value;
    }

    std::string_view m_bytes;
    std::size_t m_position = 0;
};

inline std::string dwordBytes(std::size_t value)
{
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

} // namespace host
