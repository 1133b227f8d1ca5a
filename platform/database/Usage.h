// Which records of a drawing are in use.
#pragma once

#include <host/Entity.h>

#include <unordered_set>

namespace host {

// The blocks, layers, linetypes and styles that a live object or a current setting refers to, and those that every
// drawing needs. What only an unused block refers to is in use until that block is erased.
std::unordered_set<AcDbObjectId> symbolsInUse(const AcDbDatabase& database);

// The blocks that the entity shows directly.
std::vector<AcDbObjectId> blocksShownBy(const AcDbEntity& entity);
// Whether the entity shows the block, at any depth.
bool showsBlock(const AcDbEntity& entity, AcDbObjectId block);

} // namespace host
