// Files and folders. A path may use either separator, and matches without regard to case when nothing matches exactly.
#pragma once

#include <host/Errors.h>
#include <host/Strings.h>

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

DWORD GetFileAttributesW(LPCWSTR path);
/// Only the read-only attribute has a meaning here: the owner's right to write.
BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes);
/// One level. Fails with ERROR_ALREADY_EXISTS when the name is taken.
BOOL CreateDirectoryW(LPCWSTR path, void* security = nullptr);
/// The target appears whole or not at all. Fails with ERROR_FILE_EXISTS when it exists and must not.
BOOL CopyFileW(LPCWSTR source, LPCWSTR target, BOOL failIfExists);
BOOL DeleteFileW(LPCWSTR path);

struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes = 0;
    CString cFileName;
};

inline constexpr HANDLE INVALID_HANDLE_VALUE = nullptr;

/// The last part of the pattern may hold * and ?. Entries come sorted by name, "." and ".." among them.
HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* entry);
BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* entry);
BOOL FindClose(HANDLE search);

struct SYSTEMTIME {
    WORD wYear = 0;
    WORD wMonth = 0;
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
};

/// In UTC. Where the file system keeps no creation time, the time of the last change.
BOOL GetFileCreationTime(LPCWSTR path, SYSTEMTIME* time);

namespace host {

/// A path as the user of this system writes it, for a message: the module's own are in the host's form.
CString shownPath(LPCWSTR path);

} // namespace host

/// A file that is read whole when it is opened, or written whole when it is closed. Nothing throws.
class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeCreate = 0x1000,
        /// With modeWrite: append to what the file holds.
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        /// CStdioFile writes line ends as they are given.
        typeBinary = 0x8000,
    };

    BOOL Open(LPCWSTR path, UINT flags);
    void Write(const void* bytes, UINT count);
    /// What was written replaces the file only now, whole or not at all: a writer must call this and test the result.
    /// Without it the disk stays as it was.
    BOOL Close();

protected:
    std::string m_path;
    UINT m_flags = modeRead;
    std::string m_bytes;
    /// Opened to read, and nothing asked for yet.
    bool m_unread = false;
    /// What is left to read as text, once a line has been asked for.
    std::wstring m_text;
    std::size_t m_position = 0;
};

/// Text is read by its byte-order mark, else as UTF-8 if valid, else as CP932. It is written as UTF-8.
class CStdioFile : public CFile {
public:
    /// The next line without its line end; false at the end of the file.
    BOOL ReadString(CString& line);
    /// Each "\n" becomes CR LF, unless the file was opened with typeBinary.
    void WriteString(LPCWSTR text);
};
