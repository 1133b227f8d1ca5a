/*
 * Keeps file contents in memory between opening and closing. Written bytes gather in a buffer that
 * replaces the whole file in Close, so nothing reaches the path before then. For reading, Open
 * only checks access, and the first ReadString loads and decodes the text.
 */
#include <host/Files.h>

#include "system/Encoding.h"
#include "system/FileIo.h"
#include "system/WindowsCalls.h"

#include <algorithm>
#include <utility>

BOOL CFile::Open(LPCWSTR path, UINT flags)
{
    *this = {};
    const std::string file = host::nativePathOf(path);
    const bool writing = flags & modeWrite;
    if (!writing) {
        // Opening is the test that callers make before they read a file, often a large one, again and again.
        if (!host::report(host::checkReadable(file)))
            return FALSE;
        m_unread = true;
    } else if (flags & modeNoTruncate) {
        // The old contents go into the buffer first, so later writes append to them. A missing
        // file just starts empty.
        const std::error_code error = host::readFile(file, m_bytes);
        if (error && error != std::errc::no_such_file_or_directory)
            return host::report(error);
    }
    // Tried here so that an unwritable path fails now and not after all the writes.
    if (writing && !host::report(host::FileReplacement(file).error()))
        return FALSE;
    m_path = file;
    m_flags = flags;
    return TRUE;
}

void CFile::Write(const void* bytes, UINT count)
{
    if (m_flags & modeWrite)
        m_bytes.append(static_cast<const char*>(bytes), count);
}

BOOL CFile::Close()
{
    // The object is reset first, so it ends up closed even when the replacement fails.
    const CFile file = std::exchange(*this, {});
    return !(file.m_flags & modeWrite) || host::report(host::replaceFile(file.m_path, file.m_bytes));
}

BOOL CStdioFile::ReadString(CString& line)
{
    // The flag is cleared before loading, so a failed load is not retried.
    if (std::exchange(m_unread, false)) {
        std::string bytes;
        if (!host::report(host::readFile(m_path, bytes)))
            return FALSE;
        m_text = host::decodeText(bytes).text;
    }
    line.Empty();
    if (m_position >= m_text.size())
        return FALSE;
    // A last line without a line break runs to the end of the text. The position then lands one
    // past the size, which the check above allows for.
    const std::size_t end = std::min(m_text.find(L'\n', m_position), m_text.size());
    line = m_text.substr(m_position, end - m_position);
    line.TrimRight(L'\r');
    m_position = end + 1;
    return TRUE;
}

void CStdioFile::WriteString(LPCWSTR text)
{
    CString lines = text;
    if (!(m_flags & typeBinary))
        lines.Replace(L"\n", L"\r\n");
    const std::string bytes = host::toUtf8(lines.view());
    Write(bytes.data(), static_cast<UINT>(bytes.size()));
}
