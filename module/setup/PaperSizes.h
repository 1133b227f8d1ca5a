// The paper sizes that the set-up dialog offers, from the settings file.
#pragma once

#include <host/Strings.h>

#include <optional>
#include <vector>

// The sizes are shown as the file spells them.
struct PaperSizeEntry {
    CString name;
    CString width;
    CString height;
};

// None when there is no settings file.
std::optional<std::vector<PaperSizeEntry>> readPaperSizes();

// The paper of that name, or else the first whose name occurs in it; or null.
const PaperSizeEntry* findPaperSize(const std::vector<PaperSizeEntry>& papers, const CString& name);

// With one decimal unless that is 0, as both set-up dialogs show their numbers.
CString formatSetupNumber(double value);
