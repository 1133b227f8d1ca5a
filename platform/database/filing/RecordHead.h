// What reading and writing agree on about the head of a record: the groups before its first subclass marker.
#pragma once

#include "database/Groups.h"

#include <host/Object.h>

namespace host {

inline constexpr std::wstring_view kReactorsBrace = L"{ACAD_REACTORS";
inline constexpr std::wstring_view kDictionaryBrace = L"{ACAD_XDICTIONARY";
inline constexpr std::wstring_view kClosingBrace = L"}";

// A dimension style's 5 was taken by the name of its arrow block.
inline int handleCodeOf(const AcDbObject& object)
{
    return std::wstring_view(object.dxfName()) == L"DIMSTYLE" ? code::kDimStyleHandle : code::kHandle;
}

} // namespace host
