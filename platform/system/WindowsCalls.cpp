/*
 * Translates native errors into Windows codes, keeps the last code for each thread, and fills
 * callers' buffers. A failing call can return the result of report or failWith directly, since
 * both store the code and answer FALSE. Success stores nothing, so an earlier code remains.
 */
#include "system/WindowsCalls.h"

#include "system/Paths.h"

#include <cerrno>

namespace {

thread_local DWORD lastError = ERROR_SUCCESS;

} // namespace

DWORD GetLastError()
{
    return lastError;
}

void SetLastError(DWORD error)
{
    lastError = error;
}

namespace host {

DWORD windowsError(std::error_code error)
{
    // Only the number is looked at, not the category, so it must be an errno value.
    switch (error.value()) {
    case 0:
        return ERROR_SUCCESS;
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return ERROR_ACCESS_DENIED;
    case EEXIST:
        return ERROR_ALREADY_EXISTS;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ERROR_DISK_FULL;
    case EWOULDBLOCK: // another process holds the file
        return ERROR_SHARING_VIOLATION;
    default:
        return ERROR_GEN_FAILURE;
    }
}

BOOL report(std::error_code error)
{
    return error ? failWith(windowsError(error)) : TRUE;
}

BOOL failWith(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

std::string nativePathOf(LPCWSTR path)
{
    return path ? nativePath(path) : std::string();
}

DWORD copyToBuffer(std::wstring_view text, LPWSTR buffer, DWORD size)
{
    if (!buffer || size == 0)
        return 0;
    // One place is kept for the terminator: with size 4, "abcde" is copied as "abc" and the answer
    // is 3.
    const std::size_t length = text.copy(buffer, size - 1);
    buffer[length] = L'\0';
    return static_cast<DWORD>(length);
}

DWORD copyPathToBuffer(std::wstring_view path, LPWSTR buffer, DWORD size)
{
    // A path exactly as long as the buffer leaves no room for the terminator, hence `<`. The
    // buffer then holds an empty string and the answer is 0.
    return copyToBuffer(path.size() < size ? path : L"", buffer, size);
}

} // namespace host
