/*
 * Draws the standard heads from a small table and answers from the same table how a block behaves
 * as a head. headBlock looks in the drawing first and builds a block through partsOf only when a
 * standard one is missing. The lookups ignore case but expect the underscore, which
 * blockNameOfHead supplies.
 */
#include "database/dimensions/Heads.h"

#include "database/Access.h"
#include "database/SymbolKind.h"
#include "database/blocks/Parts.h"
#include "geometry/Chain.h"
#include "system/Text.h"

#include <host/Blocks.h>
#include <host/Curves.h>
#include <host/Hatch.h>

#include <algorithm>

namespace host {
namespace {

enum class Shape { Dot, Ring, Tick, OpenArrow, Nothing };

struct StandardHead {
    const wchar_t* name;
    Shape shape;
    // Half the head's extent across the line. For an open arrow the legs start at (-1, 0.268) and
    // (-1, -0.268) and meet at the origin, about 30 degrees apart.
    double halfWidth;
};

constexpr StandardHead kStandardHeads[] = {
    {L"_DOT", Shape::Dot, 0.5},
    {L"_DOTSMALL", Shape::Dot, 0.25},
    {L"_DOTBLANK", Shape::Ring, 0.5},
    {L"_OBLIQUE", Shape::Tick, 0.5},
    {L"_ARCHTICK", Shape::Tick, 0.5},
    {L"_OPEN", Shape::OpenArrow, 1.0 / 6},
    {L"_OPEN30", Shape::OpenArrow, 0.268},
    {L"_NONE", Shape::Nothing, 0},
};

const StandardHead* findStandardHead(std::wstring_view name)
{
    const auto* head =
        std::ranges::find_if(kStandardHeads, [&](const StandardHead& each) { return equalsNoCase(each.name, name); });
    return head == std::end(kStandardHeads) ? nullptr : head;
}

Parts partsOf(const StandardHead& head, const AcDbDatabase& database)
{
    PartMaker maker(&database);
    const double half = head.halfWidth;
    switch (head.shape) {
    case Shape::Dot: {
        auto disc = std::make_unique<AcDbHatch>();
        disc->appendLoop(Chain::of(Segment::whole(Conic::circle({}, half))));
        maker.add(std::move(disc));
        [[fallthrough]]; // the outline keeps a small dot visible on paper
    }
    case Shape::Ring:
        maker.add(std::make_unique<AcDbCircle>(AcGePoint3d(), AcGeVector3d::kZAxis, half));
        break;
    case Shape::Tick:
        maker.addLine({-half, -half}, {half, half});
        break;
    case Shape::OpenArrow:
        maker.addLine({-1, half}, {});
        maker.addLine({-1, -half}, {});
        break;
    case Shape::Nothing:
        break;
    }
    return maker.take();
}

} // namespace

AcDbObjectId headBlock(AcDbDatabase& database, const wchar_t* name)
{
    // A block that the drawing already has wins, even under a standard name, so its contents are
    // not replaced.
    AcDbObjectId block = findSymbol(database, SymbolKind::Block, name);
    if (const StandardHead* head = findStandardHead(name); head && block.isNull())
        storeParts(database, block, head->name, partsOf(*head, database));
    return block;
}

std::wstring blockNameOfHead(const std::wstring& name)
{
    // "dot" is sought as "_dot" and gives "_DOT". "_DOT" is sought as "__DOT", is not found, and
    // comes back unchanged.
    const StandardHead* head = findStandardHead(L"_" + name);
    return head ? head->name : name;
}

bool isUsableHead(AcDbObjectId block)
{
    const auto* definition = peek<AcDbBlockTableRecord>(block);
    if (!definition || definition->isAnonymous() || definition->isLayout())
        return false;
    const StandardHead* head = findStandardHead(definition->name());
    // "_NONE" is the one head that may be empty, since drawing nothing is its purpose.
    return !definition->allEntityIds().empty() || (head && head->shape == Shape::Nothing);
}

bool isCentredHead(std::wstring_view blockName)
{
    const StandardHead* head = findStandardHead(blockName);
    // "_NONE" counts as centred too; a block that is not in the table does not.
    return head && head->shape != Shape::OpenArrow;
}

} // namespace host
