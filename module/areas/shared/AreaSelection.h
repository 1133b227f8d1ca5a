// Asks which tagged figures a table is to list.
#pragma once

#include <host/ObjectId.h>
#include <host/Strings.h>

enum class AreaSelectionResult { Selected = 0, NothingToList = 2, Cancelled = 3 };

// Only entities with data of the application can be picked, and Enter takes all that are visible. A null prompt is the
// usual one.
AreaSelectionResult selectTaggedOrAll(const CString& appName, AcDbObjectIdArray& ids, const wchar_t* prompt = nullptr);

// The same, and then the figures to subtract. One that is picked both times is only among `subtractIds`.
AreaSelectionResult selectAreaFigures(const CString& appName, AcDbObjectIdArray& addIds, AcDbObjectIdArray& subtractIds,
                                      const wchar_t* addPrompt = nullptr, const wchar_t* subtractPrompt = nullptr);
