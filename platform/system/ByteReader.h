// Little-endian values from a block of bytes that may be damaged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

/// Past the end every read gives zero or nothing, and the reader has failed.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}

    std::uint16_t word();
    std::uint32_t doubleWord();
    std::string_view bytes(std::size_t count);
    std::string_view rest() { return bytes(m_bytes.size() - m_position); }
    /// UTF-16 up to and without a null character.
    std::wstring terminatedText();
    /// Moves on to a multiple of four bytes, or to the end.
    void align();

    bool atEnd() const { return m_position == m_bytes.size(); }
    bool failed() const { return m_failed; }

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
    bool m_failed = false;
};

} // namespace host
