// What the commands that move, turn and copy a selection share.
#pragma once

#include "editor/Conversation.h"

#include <host/ObjectId.h>

#include <vector>

namespace host::commands {

struct BasedSelection {
    std::vector<AcDbObjectId> ids;
    AcGePoint3d base;
};

/// The entities to work on, and then the point to work from; no point is asked for when none are chosen.
Task<BasedSelection> selectFromBase();

/// A point question that shows the entities moved from `base` to the cursor while it waits.
Question draggingFrom(Question question, const std::vector<AcDbObjectId>& ids, const AcGePoint3d& base);

/// Transforms each entity that can be changed, and says how many lie on locked layers.
void transformEach(const std::vector<AcDbObjectId>& ids, const AcGeMatrix3d& transform);

} // namespace host::commands
