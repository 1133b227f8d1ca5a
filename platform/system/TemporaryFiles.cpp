/*
 * Keeps unfinished files from staying behind, in two ways. A path can be put into a fixed table of
 * slots, which a signal handler walks to unlink the files before the process ends; forgetting the
 * slot takes the file out of the handler's reach. For processes that ended without that cleanup, a
 * sweep of the folder reads the process id out of each file name and deletes the files whose
 * writer is gone. Names are both built and parsed here, so the two formats must change together.
 */
#include "system/TemporaryFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>

namespace host {
namespace {

constexpr std::string_view kPrefix = ".saving-";
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

constexpr std::size_t kLongestPath = 4096;

/// What a signal handler may read at any moment: the paths of the temporary files, each whole before it is marked.
struct Slot {
    // A slot goes from Free to Taken to Ready and back to Free. Taken keeps other threads out
    // while the path is copied, and the handler passes over it, so it cannot unlink a half-written
    // path.
    enum State : int { Free, Taken, Ready };
    std::atomic<int> state = Free;
    std::array<char, kLongestPath> path{};
};
// The table has a fixed size because a signal handler may neither lock nor allocate. When all 32
// slots are in use, a further file is not remembered.
std::array<Slot, 32> slots;

void removeTemporariesAndEnd(int signal)
{
    const int savedErrno = errno;
    for (Slot& slot : slots) {
        if (slot.state.load() == Slot::Ready)
            unlink(slot.path.data());
    }
    // The signal is blocked while it is handled, so it ends the process as soon as the handler returns.
    struct sigaction action {};
    // With the default action back, the repeated signal ends the process itself, so a parent sees
    // the signal as the cause and not an ordinary exit.
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    raise(signal);
    errno = savedErrno;
}

void handleEndingSignals()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (const int signal : kEndingSignals) {
            struct sigaction previous {};
            // Takes over only a signal that still has its default action. The flag is tested first
            // because with SA_SIGINFO the handler is kept in another member, and sa_handler would
            // not be meaningful.
            if (sigaction(signal, nullptr, &previous) != 0 || (previous.sa_flags & SA_SIGINFO) ||
                previous.sa_handler != SIG_DFL)
                continue;
            struct sigaction action {};
            action.sa_handler = removeTemporariesAndEnd;
            sigemptyset(&action.sa_mask);
            // Blocks the other ending signals on the handling thread, so that a second one cannot
            // cut into the cleanup.
            for (const int other : kEndingSignals)
                sigaddset(&action.sa_mask, other);
            sigaction(signal, &action, nullptr);
        }
    });
}

/// The process id in a temporary file's name, or 0 for any other name.
pid_t writerOf(std::string_view name)
{
    if (!name.starts_with(kPrefix))
        return 0;
    name.remove_prefix(kPrefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    int attempt = 0;
    // ".saving-123-4" gives 123, while ".saving-123" and ".saving-123-4x" give 0, so files that
    // merely resemble a temporary one are kept.
    const bool wellFormed =
        error == std::errc() && pid > 0 && end != name.data() + name.size() && *end == '-' &&
        std::from_chars(end + 1, name.data() + name.size(), attempt).ptr == name.data() + name.size();
    return wellFormed ? pid : 0;
}

bool isGone(pid_t pid)
{
    // Signal 0 delivers nothing and only tests for the process. Other errors do not count as gone:
    // EPERM means that the process lives but belongs to someone else, and its file must stay.
    return pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

std::string temporaryFileName(const std::string& folder, int attempt)
{
    return folder + '/' + std::string(kPrefix) + std::to_string(getpid()) + '-' + std::to_string(attempt);
}

void removeTemporariesOfGoneProcesses(const std::string& folder)
{
    struct Closer {
        void operator()(DIR* entries) const { closedir(entries); }
    };
    const std::unique_ptr<DIR, Closer> entries(opendir(folder.c_str()));
    if (!entries)
        return;
    while (const dirent* entry = readdir(entries.get())) {
        const pid_t writer = writerOf(entry->d_name);
        struct stat status {};
        // Looks at the entry itself and not at a link's target, so links and folders with such a
        // name are left alone.
        if (writer != 0 && isGone(writer) &&
            fstatat(dirfd(entries.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
            unlinkat(dirfd(entries.get()), entry->d_name, 0);
    }
}

int rememberTemporary(const std::string& path)
{
    handleEndingSignals();
    // The terminator needs a place too, so the longest path kept has 4095 bytes.
    if (path.size() >= kLongestPath)
        return -1;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        int expected = Slot::Free;
        // The exchange succeeds for one thread only, so two saves at once cannot share a slot.
        if (slots[index].state.compare_exchange_strong(expected, Slot::Taken)) {
            std::memcpy(slots[index].path.data(), path.c_str(), path.size() + 1);
            slots[index].state.store(Slot::Ready);
            return static_cast<int>(index);
        }
    }
    return -1;
}

void forgetTemporary(int slot)
{
    // Accepts the -1 of a path that was not remembered, so callers need no test of their own.
    if (slot >= 0)
        slots[static_cast<std::size_t>(slot)].state.store(Slot::Free);
}

// Asked at each replacement, since a program may have set the signal back.
void ignoreFileSizeSignal()
{
    struct sigaction previous {};
    if (sigaction(SIGXFSZ, nullptr, &previous) == 0 && !(previous.sa_flags & SA_SIGINFO) &&
        previous.sa_handler == SIG_DFL)
        signal(SIGXFSZ, SIG_IGN);
}

} // namespace host
