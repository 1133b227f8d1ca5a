// What a drawing is made of, for the host: AcDbDatabase::parts().
#pragma once

#include "database/EntityCatalogue.h"
#include "database/FileMends.h"
#include "database/Header.h"
#include "database/KeptLines.h"
#include "database/ObjectStore.h"
#include "database/SpatialIndex.h"
#include "database/SymbolKind.h"
#include "database/UndoLog.h"

#include <host/Database.h>

#include <map>

namespace host {

struct DatabaseParts {
    explicit DatabaseParts(AcDbDatabase& database) : objects(database) {}

    ObjectStore objects;
    UndoLog undo;
    Header header{undo};
    SpatialIndex index;
    EntityCatalogue catalogue{objects};

    std::array<AcDbObjectId, kSymbolKinds.size()> tables;
    AcDbObjectId namedObjects;
    // Those that every entity needs, and that are never renamed or erased.
    AcDbObjectId modelSpace;
    AcDbObjectId layerZero;
    AcDbObjectId byLayerLinetype;
    AcDbObjectId byBlockLinetype;
    // The file's sections that hold no objects of ours, by name, 0 groups included: CLASSES and the unknown tables as
    // groups, the others as lines.
    std::map<std::wstring, Groups> keptSections;
    std::map<std::wstring, KeptLines> keptLines;

    std::wstring fileName;
    std::wstring fileError;
    // What reading the file had to mend.
    FileMends mends;
    std::uint64_t savedState = 0;
    // Rises when something looks different without having changed: highlighting.
    std::uint64_t displayCount = 0;

    AcDbObjectId& table(SymbolKind kind) { return tables[static_cast<std::size_t>(kind)]; }
    bool hasUnsavedChanges() const { return undo.state() != savedState; }
    // A view needs drawing again when this differs from what it saw last.
    std::uint64_t pictureVersion() const { return undo.changeCount() + displayCount; }
};

} // namespace host
