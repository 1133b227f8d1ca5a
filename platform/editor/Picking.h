// Finding entities by where they are. Lists are in the order of the entities' creation.
#pragma once

#include "editor/Outline.h"

#include <host/ObjectId.h>

#include <optional>
#include <vector>

namespace host {

/// These see what is shown of the current space. The nearest within the pick box:
std::optional<AcDbObjectId> entityAt(const AcGePoint3d& point);
/// Those that the outline holds, or with `crossing` those that it meets.
std::vector<AcDbObjectId> entitiesIn(const Outline& outline, bool crossing);
std::optional<AcDbObjectId> lastShownEntity();

/// Those of the current space, shown or not, that are on no frozen layer.
std::vector<AcDbObjectId> thawedEntities();
/// Of every space of the working drawing, which need not be the one on the screen.
std::vector<AcDbObjectId> allEntities();

/// Each entity followed by the shown members of its selectable groups, if PICKSTYLE has groups picked as a whole.
std::vector<AcDbObjectId> withTheirGroups(const std::vector<AcDbObjectId>& entities);

} // namespace host
