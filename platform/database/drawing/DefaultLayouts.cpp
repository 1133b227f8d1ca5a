/*
 * Pairs each layout in the layout dictionary with one model or paper space and stores the link on
 * both sides. LayoutMender first goes through the dictionary, linking the layouts that can claim a
 * space and dropping those that cannot, then through the blocks, giving a new layout to each space
 * still unclaimed. The set of linked spaces carries the result of the first pass into the second,
 * and keeps two layouts from sharing a paper space. mendLayouts needs the layout dictionary and
 * the block table to exist already.
 */
#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"
#include "database/drawing/Defaults.h"
#include "database/symbols/Spaces.h"
#include "system/Text.h"

#include <host/Blocks.h>
#include <host/Dictionaries.h>
#include <host/Layouts.h>

#include <unordered_set>

namespace host {
namespace {

constexpr const wchar_t* kModelLayout = L"Model";

// An A3 sheet in landscape, plotted at full size without margins.
Groups layoutGroups(const std::wstring& name, int tabOrder, AcDbObjectId space, bool isModel)
{
    constexpr int kPlotFlags = 688;
    constexpr int kModelFlag = 1024;
    constexpr AcGePoint2d kSheet(420, 297);
    // The order matters because codes repeat: 1 is empty under the first subclass marker and holds
    // the layout's name under the second. For model space, 70 comes to 688 | 1024 = 1712.
    return {{code::kSubclass, L"AcDbPlotSettings"},
            {1, L""},
            {2, L"none_device"},
            {4, L""},
            {6, L""},
            {44, kSheet.x},
            {45, kSheet.y},
            {142, 1.0},
            {143, 1.0},
            {70, kPlotFlags | (isModel ? kModelFlag : 0)},
            {72, 1},
            {74, isModel ? 0 : 5},
            {75, 16},
            {147, 1.0},
            {code::kSubclass, L"AcDbLayout"},
            {1, name},
            {71, tabOrder},
            {10, AcGePoint2d()},
            {11, kSheet},
            {12, AcGePoint3d()},
            {13, AcGePoint3d()},
            {16, AcGePoint3d(1, 0, 0)},
            {17, AcGePoint3d(0, 1, 0)},
            {code::kOwner, space}};
}

class LayoutMender {
public:
    explicit LayoutMender(AcDbDatabase& database)
        : database_(database), layouts_(database.layoutDictionaryId()),
          blocks_(symbolTable(database, SymbolKind::Block)->recordIds())
    {}

    void mend()
    {
        for (const DictionaryEntry& entry : layouts_->entries()) {
            if (const AcDbObjectId space = spaceOf(entry); !space.isNull())
                link(entry.id, space);
            else
                drop(entry);
        }
        // Has to follow the loop above: with linked_ still empty, every space would get a new
        // layout. A block that is no space only loses its layout id.
        for (const AcDbObjectId block : blocks_) {
            if (!isSpaceName(symbolName(block)))
                Editing<AcDbBlockTableRecord>(block)->setLayoutId({});
            else if (!linked_.contains(block))
                link(addLayout(block), block);
        }
    }

private:
    bool isFreePaperSpace(AcDbObjectId block) const
    {
        return peek<AcDbBlockTableRecord>(block) && isSpaceName(symbolName(block)) && !linked_.contains(block) &&
               block != database_.modelSpaceId();
    }

    // Either side's link will do.
    AcDbObjectId spaceOf(const DictionaryEntry& entry) const
    {
        const auto* layout = peek<AcDbLayout>(entry.id);
        if (!layout)
            return {};
        // Decided by name alone, whatever block the layout points to. No other layout can claim
        // model space, as isFreePaperSpace refuses it.
        if (equalsNoCase(entry.name, kModelLayout))
            return database_.modelSpaceId();
        if (isFreePaperSpace(layout->getBlockTableRecordId()))
            return layout->getBlockTableRecordId();
        // The layout's own link led nowhere, so look for a free paper space that names this
        // layout.
        const auto found = std::find_if(blocks_.begin(), blocks_.end(), [&](AcDbObjectId block) {
            return isFreePaperSpace(block) && peek<AcDbBlockTableRecord>(block)->getLayoutId() == entry.id;
        });
        return found == blocks_.end() ? AcDbObjectId() : *found;
    }

    void link(AcDbObjectId layout, AcDbObjectId space)
    {
        Editing<AcDbLayout>(layout)->setBlockTableRecordId(space);
        Editing<AcDbBlockTableRecord>(space)->setLayoutId(layout);
        linked_.insert(space);
    }

    // A layout refuses to be erased, but one without an owner is as good as gone.
    void drop(const DictionaryEntry& entry)
    {
        if (const Editing<AcDbLayout> layout{entry.id}) {
            ObjectStore::setOwner(*layout, {});
            layouts_->remove(entry.name.c_str());
        }
    }

    AcDbObjectId addLayout(AcDbObjectId space)
    {
        const bool isModel = space == database_.modelSpaceId();
        std::wstring name = kModelLayout;
        // The first round sets Layout1 unchecked, and each later one runs only while the last name
        // is taken: with Layout1 and Layout2 present the result is Layout3. Model space skips the
        // loop.
        for (int number = 1; !isModel && (number == 1 || layouts_->has(name.c_str())); ++number)
            name = L"Layout" + std::to_wstring(number);
        auto layout = std::make_unique<AcDbLayout>();
        const Groups groups = layoutGroups(name, isModel ? 0 : layouts_->numEntries(), space, isModel);
        readGroups(*layout, groups, database_, Medium::File);
        return addEntry(layouts_->objectId(), name.c_str(), std::move(layout));
    }

    AcDbDatabase& database_;
    Editing<AcDbDictionary> layouts_;
    std::vector<AcDbObjectId> blocks_;
    std::unordered_set<AcDbObjectId> linked_;
};

} // namespace

void mendLayouts(AcDbDatabase& database)
{
    LayoutMender(database).mend();
}

} // namespace host
