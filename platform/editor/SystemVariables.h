// The system variables and the search path, for the host's own use.
#pragma once

#include <host/Geometry.h>

#include <optional>
#include <string>
#include <string_view>

namespace host {

// The bits of OSMODE.
inline constexpr int kEndSnap = 1;
inline constexpr int kMiddleSnap = 2;
inline constexpr int kCentreSnap = 4;
inline constexpr int kIntersectionSnap = 32;

/// 0 for a variable that is unknown, or no integer.
int integerVariable(std::wstring_view name);
/// These are false where acedSetVar answers RTERROR.
bool setIntegerVariable(std::wstring_view name, int value);
bool setPointVariable(std::wstring_view name, const AcGePoint3d& value);
bool setRealVariable(std::wstring_view name, double value);
AcGePoint3d pointVariable(std::wstring_view name);
double realVariable(std::wstring_view name);

/// The file as it is named or, for a relative name, in the first folder of the support search path that has it.
std::optional<std::wstring> findSupportFile(std::wstring_view name);

} // namespace host
