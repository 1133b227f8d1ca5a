// Between the plain arrays and buffers of the module's interface and the values that the editor works with.
#pragma once

#include <host/Geometry.h>
#include <host/ObjectId.h>
#include <host/ResultBuffer.h>

#include <optional>
#include <string>
#include <string_view>

namespace host {

AcGePoint3d toPoint(const ads_point point);
void copyPoint(const AcGePoint3d& point, ads_point to);
/// Cut to fit, and terminated. RTNORM, or RTERROR when there is no room at all.
int copyText(std::wstring_view text, ACHAR* to, std::size_t size);
/// Null for a name that is no entity's.
AcDbObjectId idOf(const ads_name entity);

/// Each gives nothing for a buffer of another RT type.
std::optional<double> numberIn(const resbuf& value);
std::optional<AcGePoint3d> pointIn(const resbuf& value);
std::optional<std::wstring> textIn(const resbuf& value);

/// A number as a user types it, at a prompt or into a field: no larger than a drawing can use, so that what is worked
/// out from it stays finite. Nothing for any other text.
std::optional<double> parseTypedNumber(std::wstring_view text);

} // namespace host
