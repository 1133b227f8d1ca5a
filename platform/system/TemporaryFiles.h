// The temporary files that saves write beside their targets, and their removal when the process that wrote one ends
// before it is renamed. Paths are native.
#pragma once

#include <string>

namespace host {

/// A name in `folder` that no other process uses: it holds this process's id, and `attempt` tells this process's own
/// apart.
std::string temporaryFileName(const std::string& folder, int attempt);

/// Removes the temporary files in `folder` of processes that are no longer running.
void removeTemporariesOfGoneProcesses(const std::string& folder);

/// From now on SIGTERM, SIGINT or SIGHUP removes the file before the signal ends the process, unless the program
/// handles or ignores that signal itself. Answers a slot for `forget`, or -1 when the path is too long to keep.
int rememberTemporary(const std::string& path);
void forgetTemporary(int slot);

/// A write beyond the file-size limit then fails with EFBIG instead of ending the process.
void ignoreFileSizeSignal();

} // namespace host
