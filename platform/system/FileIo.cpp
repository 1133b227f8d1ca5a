/*
 * Reads files whole or in stretches, replaces them through a temporary file, and locks them
 * between processes, reporting failures as error codes. The whole-file readers share
 * `openForReading`, which vets the kind of file, and `readToEnd`, which also finishes a comparison
 * that found a difference. `FileReplacement` prepares its target on construction, collects bytes
 * with `write`, and changes a regular target only in `commit`; the first error is kept and turns
 * later steps into nothing. `FileDescriptor` closes what each of them opened.
 */
#include "system/FileIo.h"

#include "system/TemporaryFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace host {
namespace {

constexpr std::size_t kReadStep = std::size_t{64} * 1024;
constexpr std::uint64_t kWriteOutStretch = std::uint64_t{4} * 1024 * 1024;

// Reads `errno`, so it must directly follow the system call whose result it is given.
std::error_code checked(int result)
{
    return result < 0 ? lastSystemError() : std::error_code();
}

/// Makes a rename last. Some file systems cannot, and the file itself is whole by now, so a failure is of no account.
void syncFolderOf(const std::string& path)
{
    FileDescriptor folder;
    // The "." turns the empty parent of a bare file name into the current folder. An error code is
    // false on success, so the sync runs only when the folder was opened.
    if (!folder.open(fs::path(path).parent_path() / ".", O_RDONLY | O_DIRECTORY))
        fsync(folder.get());
}

} // namespace

std::error_code lastSystemError()
{
    return {errno, std::generic_category()};
}

std::error_code FileDescriptor::open(const std::string& path, int flags)
{
    close();
    // The descriptor is not passed on to programs that the process starts. The mode matters only
    // when the flags create a file, and the umask narrows it.
    m_descriptor = ::open(path.c_str(), flags | O_CLOEXEC, DEFFILEMODE);
    return checked(m_descriptor);
}

std::error_code FileDescriptor::close()
{
    // The member is reset before the result is known, so even after a failed close the destructor
    // cannot close a number that the system has meanwhile given to another file.
    return m_descriptor < 0 ? std::error_code() : checked(::close(std::exchange(m_descriptor, -1)));
}

namespace {

std::int64_t nanosecondsOf(const timespec& time)
{
    constexpr std::int64_t kPerSecond = 1'000'000'000;
    return static_cast<std::int64_t>(time.tv_sec) * kPerSecond + time.tv_nsec;
}

// The change time is kept beside the modification time because it also moves when permissions
// change or the modification time is set back.
FileStamp stampOf(const struct stat& status)
{
    return {.device = status.st_dev,
            .inode = status.st_ino,
            .size = static_cast<std::uint64_t>(status.st_size),
            .modified = nanosecondsOf(status.st_mtim),
            .changed = nanosecondsOf(status.st_ctim)};
}

std::error_code openForReading(const std::string& path, FileDescriptor& file, struct stat& status, int flags = 0)
{
    if (const std::error_code error = file.open(path, O_RDONLY | flags))
        return error;
    // The open descriptor is asked, not the path, so the status belongs to the file that will be
    // read even if the path is replaced meanwhile.
    if (const std::error_code error = checked(fstat(file.get(), &status)))
        return error;
    // Opening a folder for reading succeeds, so it has to be turned away here.
    if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode))
        return make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
    return {};
}

} // namespace

std::optional<FileStamp> stampOf(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? std::optional(stampOf(status)) : std::nullopt;
}

std::error_code checkReadable(const std::string& path)
{
    FileDescriptor file;
    struct stat status {};
    return openForReading(path, file, status, O_NONBLOCK); // a pipe without a writer yet is readable too
}

namespace {

/// Fills `bytes` from the file's place on, after the `size` bytes that it holds already, and cuts it to what was read.
std::error_code readToEnd(const FileDescriptor& file, std::string& bytes, std::size_t size)
{
    for (;;) {
        // Growing as soon as the buffer is full keeps `read` from being asked for zero bytes,
        // whose answer of 0 would look like the end of the file.
        if (size == bytes.size())
            bytes.resize(size + kReadStep);
        const ssize_t count = read(file.get(), bytes.data() + size, bytes.size() - size);
        if (count > 0) {
            size += static_cast<std::size_t>(count);
        } else if (count == 0 || errno != EINTR) {
            const std::error_code error = checked(static_cast<int>(count));
            // A failure leaves nothing behind, not the part read so far.
            bytes.resize(error ? 0 : size);
            return error;
        }
    }
}

} // namespace

std::error_code readFile(const std::string& path, std::string& bytes, FileStamp* stamp)
{
    bytes.clear();
    FileDescriptor file;
    struct stat status {};
    if (const std::error_code error = openForReading(path, file, status))
        return error;
    if (stamp)
        *stamp = stampOf(status);
    // A file of 10 bytes gets a buffer of 11: the first read brings 10, the second answers 0, and
    // no growth is needed. A pipe reports no useful size and grows step by step.
    bytes.resize(static_cast<std::size_t>(status.st_size) + 1); // the spare byte lets one more read see the end
    return readToEnd(file, bytes, 0);
}

// A file that still holds what it held is only compared, a stretch at a time, and no copy of it is made.
std::error_code readFileUnlessHolding(const std::string& path, std::string_view held, std::string& bytes, bool& holds,
                                      FileStamp* stamp)
{
    // `held` must not look into `bytes`, which is emptied before the comparison.
    bytes.clear();
    holds = false;
    FileDescriptor file;
    struct stat status {};
    if (const std::error_code error = openForReading(path, file, status))
        return error;
    if (stamp)
        *stamp = stampOf(status);
    const std::size_t expected = static_cast<std::size_t>(status.st_size);
    std::size_t size = 0;
    // A regular file of another size cannot match, so it goes straight to the plain read below. A
    // pipe's size says nothing, so its bytes are compared as they come.
    if (!S_ISREG(status.st_mode) || expected == held.size()) {
        std::vector<char> room(kReadStep);
        for (;;) {
            const ssize_t count = read(file.get(), room.data(), room.size());
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0) {
                // Reaching the end is not enough: a file that is only the beginning of `held`
                // matched so far but is shorter.
                holds = count == 0 && size == held.size();
                if (const std::error_code error = checked(static_cast<int>(count)); error || holds)
                    return error;
                // What was read equals the front of `held`, so it is copied from there, `room`
                // having been overwritten by each read.
                bytes.assign(held.substr(0, size));
                return {};
            }
            const auto got = static_cast<std::size_t>(count);
            // The length is tested first, which keeps `equal` from running past the end of `held`.
            if (got > held.size() - size || !std::equal(room.begin(), room.begin() + count, held.begin() + size)) {
                bytes.reserve(std::max(expected, size + got) + 1);
                // Rebuilds what was already consumed: if "abcd" matched and "Xf" then differs from
                // "ef", `bytes` becomes "abcdXf" and reading goes on from there.
                bytes.assign(held.substr(0, size)).append(room.data(), got);
                size += got;
                break;
            }
            size += got;
        }
    }
    bytes.resize(std::max(expected, size) + 1);
    return readToEnd(file, bytes, size);
}

// `m_file` must stay declared before `m_error`, since this initializer uses it. Without waiting,
// opening a pipe that has no writer returns at once.
FileReader::FileReader(const std::string& path) : m_error(m_file.open(path, O_RDONLY | O_NONBLOCK)) {}

std::uint64_t FileReader::size() const
{
    struct stat status {};
    return fstat(m_file.get(), &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

// Each call names its own offset and moves no shared position, so stretches may be read in any
// order. A short count means the end or a failure, which `error` tells apart; bytes read before a
// failure in the same call still count.
std::size_t FileReader::read(std::uint64_t offset, std::span<char> room)
{
    std::size_t size = 0;
    while (!m_error && size < room.size()) {
        const ssize_t count =
            pread(m_file.get(), room.data() + size, room.size() - size, static_cast<off_t>(offset + size));
        if (count == 0)
            break;
        if (count > 0)
            size += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            m_error = lastSystemError();
    }
    return size;
}

FileReplacement::FileReplacement(const std::string& path) : m_target(path)
{
    ignoreFileSizeSignal();
    m_error = begin();
}

FileReplacement::~FileReplacement()
{
    // A name still set means that no commit went through. The file is removed before it is
    // forgotten, so a signal in between still finds it known.
    if (!m_temporary.empty())
        unlink(m_temporary.c_str());
    forgetTemporary();
}

void FileReplacement::forgetTemporary()
{
    host::forgetTemporary(std::exchange(m_slot, -1));
    m_temporary.clear();
}

std::error_code FileReplacement::begin()
{
    if (m_target.empty())
        return make_error_code(std::errc::no_such_file_or_directory);
    struct stat status {};
    if (stat(m_target.c_str(), &status) != 0) {
        if (errno != ENOENT)
            return lastSystemError();
        // A link that leads nowhere is followed to the file that it names, as opening it to write would.
        if (lstat(m_target.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
            std::error_code error;
            const fs::path link = m_target;
            // A relative link counts from its own folder: /d/x pointing to ../e/y becomes /e/y.
            m_target = fs::absolute(link.parent_path() / fs::read_symlink(link, error), error).lexically_normal();
            if (error)
                return error;
        }
        return createTemporary();
    }
    // `m_temporary` stays empty on this path, by which `write` and `finish` know that the bytes go
    // directly to the target.
    if (!S_ISREG(status.st_mode)) // a pipe or a device is written to, never renamed over
        return m_file.open(m_target, O_WRONLY);
    // A rename needs rights to the folder only and would replace a read-only file. The owner's bit
    // is tested separately because `access` lets a privileged user through.
    if (!(status.st_mode & S_IWUSR))
        return make_error_code(std::errc::permission_denied);
    if (access(m_target.c_str(), W_OK) != 0) // a read-only file system, or no right to the file
        return lastSystemError();

    std::error_code error;
    // With links resolved, the temporary file lies beside the real file and the rename replaces
    // that file, not the link.
    m_target = fs::canonical(m_target, error);
    if (!error)
        error = createTemporary();
    if (!error)
        fchmod(m_file.get(), status.st_mode & ACCESSPERMS); // not every file system has permissions
    return error;
}

std::error_code FileReplacement::createTemporary()
{
    // The target's own folder is used because a rename cannot cross file systems. A bare file name
    // has no parent, hence the "." below.
    const std::string folder = fs::path(m_target).parent_path();
    removeTemporariesOfGoneProcesses(folder.empty() ? "." : folder);
    for (int attempt = 0;; ++attempt) {
        const std::string name = temporaryFileName(folder.empty() ? "." : folder, attempt);
        // Known to the signal handler before it exists, so that no moment leaves it behind.
        const int slot = rememberTemporary(name);
        // `O_EXCL` makes an existing file an error instead of opening it, and the loop then tries
        // the name of the next attempt.
        const std::error_code error = m_file.open(name, O_WRONLY | O_CREAT | O_EXCL);
        if (!error) {
            m_temporary = name;
            m_slot = slot;
            return error;
        }
        // The name may belong to someone else's file, which the signal handler must not remove.
        host::forgetTemporary(slot);
        if (error != std::errc::file_exists)
            return error;
    }
}

void FileReplacement::write(std::string_view bytes)
{
    while (!m_error && !bytes.empty()) {
        // The system may take fewer bytes than offered, so the rest is offered again; an
        // interrupted call is simply repeated.
        const ssize_t count = ::write(m_file.get(), bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
            m_written += static_cast<std::uint64_t>(count);
        } else if (errno != EINTR) {
            m_error = lastSystemError();
        }
    }
    // Starts writing out what has come so far without waiting for it: the sync of a large file then costs little.
    if (!m_temporary.empty() && m_written - m_flushed >= kWriteOutStretch) {
        sync_file_range(m_file.get(), static_cast<off_t>(m_flushed), static_cast<off_t>(m_written - m_flushed),
                        SYNC_FILE_RANGE_WRITE);
        // After 3 MiB nothing is asked for, at 5 MiB the first 5, and next when the total reaches
        // 9. The result is ignored, as the sync in `finish` decides whether the bytes arrived.
        m_flushed = m_written;
    }
}

std::error_code FileReplacement::commit()
{
    // After a failed write `finish` is not reached, so an incomplete file never takes the target's
    // place.
    if (!m_error)
        m_error = finish();
    return m_error;
}

std::error_code FileReplacement::finish()
{
    if (m_temporary.empty())
        return m_file.close();
    // The order matters: the bytes must be on the disk before the rename, or a crash could leave
    // the target's name on an incomplete file. A failure at any step leaves the temporary file to
    // the destructor.
    if (fsync(m_file.get()) != 0 || m_file.close() || rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return lastSystemError();
    // Only after the rename, so that until then a signal still removes the temporary file.
    forgetTemporary();
    syncFolderOf(m_target);
    return {};
}

std::error_code replaceFile(const std::string& path, std::string_view bytes)
{
    // No check is needed between the steps: after a failed start `write` does nothing, and
    // `commit` answers that first error.
    FileReplacement file(path);
    file.write(bytes);
    return file.commit();
}

// A lock is held for one read and replacement of a small file, so a short wait between tries loses little.
std::error_code FileLock::acquire(const std::string& lockFile, std::chrono::milliseconds patience)
{
    constexpr auto kPause = std::chrono::milliseconds(2);
    // Opening again closes the earlier descriptor and so gives up a lock this object still held.
    if (const std::error_code error = m_file.open(lockFile, O_RDWR | O_CREAT))
        return error;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (flock(m_file.get(), LOCK_EX | LOCK_NB) == 0)
            return {};
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // Saved before closing, which may itself change `errno`.
            const std::error_code error = lastSystemError();
            m_file.close();
            return error;
        }
        // Tested after a try, so a patience of zero still makes one attempt.
        if (std::chrono::steady_clock::now() >= deadline) {
            m_file.close();
            return std::make_error_code(std::errc::resource_unavailable_try_again);
        }
        std::this_thread::sleep_for(kPause);
    }
}

} // namespace host
