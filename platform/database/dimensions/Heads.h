// The blocks that end a dimension line. Each is one unit in size, has its tip at the origin and points along X.
#pragma once

#include <host/ObjectId.h>

#include <string_view>

namespace host {

/// The drawing's block of that name; a standard one is added if it is missing. Null for any other name.
AcDbObjectId headBlock(AcDbDatabase& database, const wchar_t* name);

/// Whether the head sits on the extension line, as dots and ticks do, instead of pointing at it.
bool isCentredHead(std::wstring_view blockName);

} // namespace host
