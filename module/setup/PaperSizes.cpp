#include "setup/PaperSizes.h"

#include "base/StringUtil.h"
#include "common/NumberText.h"
#include "settings/DialogSettings.h"

std::optional<std::vector<PaperSizeEntry>> readPaperSizes()
{
    CMapStringToString section;
    if (!DialogSettings::readSection(L"YousiSize", section))
        return std::nullopt;

    std::vector<PaperSizeEntry> papers;
    for (const auto& [name, value] : section) {
        if (const CStringArray sizes = splitList(value); sizes.GetSize() == 2)
            papers.push_back({name, sizes[0], sizes[1]});
    }
    return papers;
}

const PaperSizeEntry* findPaperSize(const std::vector<PaperSizeEntry>& papers, const CString& name)
{
    const PaperSizeEntry* pContained = nullptr;
    for (const PaperSizeEntry& paper : papers) {
        if (paper.name == name)
            return &paper;
        if (!pContained && name.Find(paper.name) >= 0)
            pContained = &paper;
    }
    return pContained;
}

CString formatSetupNumber(double value)
{
    CString text = host::format(L"%.1f", value);
    removeZeroFraction(text);
    return text;
}
