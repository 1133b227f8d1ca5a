/*
 * Finds the symbol table records that something refers to, and tells whether an entity shows a
 * given block, directly or through nested blocks. Both rest on visitReferences, which hands over
 * the ids that an object holds: blocksShownBy picks the blocks from these, and showsBlock follows
 * them down.
 */
#include "database/Usage.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"
#include "database/drawing/Defaults.h"

#include <host/Blocks.h>

namespace host {

std::unordered_set<AcDbObjectId> symbolsInUse(const AcDbDatabase& database)
{
    // These count as in use even if nothing refers to them, and so do the usual symbols added
    // below.
    std::unordered_set<AcDbObjectId> used{database.byBlockLinetype(), database.continuousLinetype()};
    for (const CurrentSymbol& current : kCurrentSymbols) {
        used.insert(findSymbol(database, current.kind, current.usualName));
        used.insert(database.parts().header.id(current.variable));
    }
    const auto use = [&](int, const AcDbObjectId& id) {
        // References to entities, dictionaries and other objects that are no symbol records are
        // passed over.
        if (peek<AcDbSymbolTableRecord>(id))
            used.insert(id);
    };
    for (const Header::Variable& variable : database.parts().header.variables()) {
        for (const Group& group : variable.value)
            use(group.code, group.id());
    }
    const ObjectStore& objects = database.parts().objects;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        if (isLive(objects.idAt(index)))
            visitReferences(*peek(objects.idAt(index)), use);
    }
    return used;
}

std::vector<AcDbObjectId> blocksShownBy(const AcDbEntity& entity)
{
    std::vector<AcDbObjectId> blocks;
    visitReferences(entity, [&](int code, const AcDbObjectId& id) {
        // A soft pointer to a block is a link back to an owner.
        if (code != code::kOwner && peek<AcDbBlockTableRecord>(id))
            blocks.push_back(id);
    });
    return blocks;
}

bool showsBlock(const AcDbEntity& entity, AcDbObjectId block)
{
    std::vector<AcDbObjectId> pending = blocksShownBy(entity);
    std::unordered_set<AcDbObjectId> seen;
    while (!pending.empty()) {
        // What a copy would show: where the block's drawing has a definition of the same name, that one.
        AcDbObjectId shown = pending.back();
        pending.pop_back();
        // A block DOOR from another drawing stands for the DOOR of the target drawing if there is
        // one, so the swap comes before the comparison. Anonymous blocks are not matched by name.
        if (shown.database() != block.database() && !peek<AcDbBlockTableRecord>(shown)->isAnonymous()) {
            const AcDbObjectId namesake = findSymbol(*block.database(), SymbolKind::Block, symbolName(shown));
            shown = namesake.isNull() ? shown : namesake;
        }
        if (shown == block)
            return true;
        // Without this, blocks that contain each other would keep the loop running for ever.
        if (!seen.insert(shown).second)
            continue;
        for (const AcDbObjectId inner : peek<AcDbBlockTableRecord>(shown)->entityIds()) {
            const std::vector<AcDbObjectId> more = blocksShownBy(*peek<AcDbEntity>(inner));
            pending.insert(pending.end(), more.begin(), more.end());
        }
    }
    return false;
}

} // namespace host
