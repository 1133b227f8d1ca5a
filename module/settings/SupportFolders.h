// The user's own Support folder, which fills itself from the installed one whenever a file is missed.
#pragma once

#include <host/Strings.h>

enum class SupportFolderKind {
    Frames = 0,
    LayerSets = 1,
    Settings = 2,
    Template = 3,
    Stamps = 4,
    FittingList = 5,
    SteelLists = 6,
};

// With its trailing backslash; empty when the user has no folder.
CString getSupportFolder(SupportFolderKind kind);

// Whether the file can be read, if need be after provisioning. Every reader of a per-user file asks this first.
bool openWithRepair(const CString& path);

// Empty when no settings file can be provided.
CString dialogSettingsPath();
// Where the user's settings file belongs, whether or not it can be read; empty when the user has no folder.
CString userSettingsPath();
// The settings as the installation ships them, which stand in for what the user's file cannot give. Empty when the
// registry names no installation.
CString shippedSettingsPath();

// Copies what the user lacks from the installation, and never overwrites. It takes the registry's "InstallDir".
bool provisionSupportFolder();
bool copySupportTree(const CString& source, const CString& target);
