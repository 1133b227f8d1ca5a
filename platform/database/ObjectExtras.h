// The parts of an object that most objects lack, held apart so that a plain line stays small.
#pragma once

#include "database/Groups.h"

#include <host/Object.h>

namespace host {

// A group that the object's class does not know.
struct KeptGroup {
    int section = 0; // how many of the class's subclass() calls precede it
    Group group;
};

struct ObjectExtras {
    std::vector<AcDbObjectId> reactors;
    AcDbObjectId extensionDictionary;
    std::vector<KeptGroup> kept;
    Groups extendedData;
};

// One application's extended data, after its name; empty when there are none.
GroupList extendedDataOf(const AcDbObject& object, std::wstring_view application);
bool hasExtendedData(const AcDbObject& object, std::wstring_view application);
// Replaces them, or removes them for no groups, and registers the application if the object is in a drawing.
Acad::ErrorStatus setExtendedData(AcDbObject& object, std::wstring_view application, GroupList data);

// Registers, in the drawing that the object is in, the applications whose data it has.
void registerApplications(const AcDbObject& object);

} // namespace host
