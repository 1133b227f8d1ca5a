// Where the program is installed, and where each user's own files lie.
//
// `withBackslash` says whether the result ends with one. A folder that cannot be found is the empty text.
#pragma once

#include <host/Strings.h>

// The registry's "InstallDir", or else the module's own folder.
CString programFolder(bool withBackslash);
CString getSymbolFolder(bool withBackslash);
CString getHelpFilePath();
CString getModuleFilePath();

CString getSpecialFolderPath(int folderId, bool withBackslash);

// Brenlow\QVN26 in the user's application-data folder.
CString perUserFolder(bool withBackslash);
CString getUserDataFolder();
CString getUserTempFolder(bool withBackslash);
// Empty when the folder does not exist.
CString getUserHatchFolder(bool withBackslash);
CString getMenuFilePath();

// Creates the per-user folder and its Support folder, level by level.
bool createUserFolderChain();
