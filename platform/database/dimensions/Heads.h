// The blocks that end a dimension line. Each is one unit in size, has its tip at the origin and points along X.
#pragma once

#include <host/ObjectId.h>

#include <string>

namespace host {

/// The drawing's block of that name; a standard one is added if it is missing. Null for any other name.
AcDbObjectId headBlock(AcDbDatabase& database, const wchar_t* name);

/// Standard heads may be named without the underscore of their blocks.
std::wstring blockNameOfHead(const std::wstring& name);

/// Whether a dimension can end in this block. One that a file names without defining it is empty, and cannot.
bool isUsableHead(AcDbObjectId block);

/// Whether the head sits on the extension line, as dots and ticks do, instead of pointing at it.
bool isCentredHead(std::wstring_view blockName);

} // namespace host
