// The seam between a drawing and its file format.
#pragma once

#include <host/Database.h>

#include <string>
#include <vector>

namespace host {

struct FileResult {
    Acad::ErrorStatus status = Acad::eOk;
    std::wstring error; // for a person, with the file's name
};

// dxf/ defines these two. `path` is as the module or the user gave it. Reading fills an empty drawing through a Loader.
FileResult readDrawingFile(const std::wstring& path, AcDbDatabase& database);
FileResult writeDrawingFile(const std::wstring& path, AcDbDatabase& database);

// What a file's OBJECTS section holds: the live objects that are no entities, tables or records, the root first.
std::vector<AcDbObjectId> nonGraphicalObjects(const AcDbDatabase& database);

// Whether saving looks at the object beyond writing its record, so that the store notes it as it comes in: every
// object that is no entity, and the entities that lay themselves out before saving (dimensions, tables), that are
// saved in another form (regions) or that mark their block (attribute definitions). An entity class that overrides
// prepareForSaving() belongs here.
bool isNotedForSaving(const AcDbObject& object);

} // namespace host
