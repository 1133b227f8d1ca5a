// Drawings as text DXF in memory: R12 to R2018 in, R2018 out. For files see database/DrawingFiles.h.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class AcDbDatabase;

namespace host::dxf {

struct Fault {
    /// Counted from 1; 0 for a fault of the drawing as a whole.
    std::size_t line = 0;
    std::wstring reason;
};

/// Fills an empty drawing. After a fault the drawing is only fit to be thrown away.
std::optional<Fault> read(std::string_view bytes, AcDbDatabase& database);

/// Takes the file's bytes, a stretch at a time.
using Output = std::function<void(std::string_view bytes)>;

/// The drawing has been prepared for saving. After a fault the output is incomplete.
std::optional<Fault> write(const AcDbDatabase& database, const Output& output);

} // namespace host::dxf
