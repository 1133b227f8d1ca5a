// The parts of a path, and whole files. Folders are separated by a backslash.
#pragma once

#include "base/UtilResult.h"

#include <host/Strings.h>

CString getFileNameFromPath(const CString& path);
// Cuts at the last "." of the whole path, and then takes the name.
CString getFileTitleFromPath(const CString& path);
// Without the last backslash. NotFound for a path without a ".", Failed for one without a backslash.
UtilResult getFolderFromPath(const CString& path, CString& folder);
// Trims the text, and makes it end with a backslash or takes one off.
CString applyTrailingBackslash(const CString& path, bool add);

// Ok when the file can be opened for reading, else NotFound.
UtilResult checkFileExists(const CString& path);
bool folderExists(const CString& path);
UtilResult copyFile(const CString& source, const CString& target, bool failIfExists);
UtilResult removeFile(const CString& path);
UtilResult clearReadOnly(const CString& path);
// Replaces `lines`, which come without their line ends.
UtilResult readTextLines(const CString& path, CStringArray& lines);

enum class FileDialogKind { Save = 0, Open = 1 };

// Opens in the folder of `initialPath`. Ok or Cancelled.
UtilResult showFileDialog(const CString& title, const CString& initialPath, FileDialogKind kind,
                          const CString& defaultExtension, const CString& initialName, const CString& filter,
                          CString& chosenPath);
