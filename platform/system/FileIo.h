// Reading a file whole, and replacing one so that a failure leaves the old file as it was. Paths are native.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace host {

/// Owns a file descriptor.
class FileDescriptor {
public:
    FileDescriptor() = default;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }

    std::error_code open(const std::string& path, int flags);
    std::error_code close();
    int get() const { return m_descriptor; }

private:
    int m_descriptor = -1;
};

/// What tells one state of a file from another without reading it. Times are in nanoseconds.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;

    bool operator==(const FileStamp&) const = default;
};

/// Nothing for what cannot be stat'ed.
std::optional<FileStamp> stampOf(const std::string& path);

/// Refuses folders and devices. The stamp, when asked for, is that of the file whose bytes were read.
std::error_code readFile(const std::string& path, std::string& bytes, FileStamp* stamp = nullptr);
/// As `readFile`, but a file that holds the bytes `held` and nothing more leaves `bytes` empty and `holds` true.
std::error_code readFileUnlessHolding(const std::string& path, std::string_view held, std::string& bytes, bool& holds,
                                      FileStamp* stamp = nullptr);
/// Whether `readFile` would open the file, without reading it.
std::error_code checkReadable(const std::string& path);

/// Reads stretches of a file that is too large to be held whole.
class FileReader {
public:
    explicit FileReader(const std::string& path);

    /// 0 when the file could not be opened.
    std::uint64_t size() const;
    /// Fills `room` unless the file ends first, and answers the number of bytes. After a failure there are none.
    std::size_t read(std::uint64_t offset, std::span<char> room);
    /// The first failure since construction.
    std::error_code error() const { return m_error; }

private:
    FileDescriptor m_file;
    std::error_code m_error;
};

/// Writes a temporary file beside the target; `commit` syncs it and renames it. Without a commit the target is
/// untouched. The target keeps its permissions, a link is followed (one that leads nowhere to the file that it names),
/// and a read-only target is refused.
///
/// The temporary file goes with the process: it is removed when SIGTERM, SIGINT or SIGHUP ends it, and the next
/// replacement in that folder removes those of processes that are gone. A file-size limit fails a write as a full disk
/// does, instead of ending the process.
class FileReplacement {
public:
    explicit FileReplacement(const std::string& path);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    /// Unbuffered. After a failure it does nothing.
    void write(std::string_view bytes);
    /// Both answer the first failure since construction.
    std::error_code error() const { return m_error; }
    std::error_code commit();

private:
    std::error_code begin();
    std::error_code createTemporary();
    std::error_code finish();
    void forgetTemporary();

    std::string m_target;
    /// Empty when there is none to remove.
    std::string m_temporary;
    /// Where the signal handler finds it; -1 when it is not there.
    int m_slot = -1;
    FileDescriptor m_file;
    std::error_code m_error;
    /// How far the system has been asked to write the temporary file out, so that the sync at the end waits less.
    std::uint64_t m_written = 0;
    std::uint64_t m_flushed = 0;
};

std::error_code replaceFile(const std::string& path, std::string_view bytes);

/// An exclusive lock on a file that several processes read, change and replace: each takes it on the same lock file
/// beside the target, since a replacement swaps the target itself. Held while the object lives, and given up with its
/// process.
class FileLock {
public:
    /// Creates the lock file when it is missing. A lock that another holds for longer than `patience` is a failure,
    /// `resource_unavailable_try_again`.
    std::error_code acquire(const std::string& lockFile, std::chrono::milliseconds patience);

private:
    FileDescriptor m_file;
};

/// errno as an error code.
std::error_code lastSystemError();

} // namespace host
