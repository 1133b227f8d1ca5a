// The variables in which one dimension differs from its style. They live in its extended data, as files have them.
#pragma once

#include <host/DimensionStyle.h>

#include <optional>

namespace host {

std::optional<DimValue> overrideOf(const AcDbObject& dimension, DimVar which);
Acad::ErrorStatus setOverride(AcDbObject& dimension, DimVar which, const DimValue& value);
Acad::ErrorStatus clearOverrides(AcDbObject& dimension);

} // namespace host
