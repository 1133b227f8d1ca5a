// Drawings as text DXF: R12 to R2018 in, R2018 out. For files see database/DrawingFiles.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class AcDbDatabase;

namespace host::dxf {

struct Fault {
    /// Counted from 1; 0 for a fault of the drawing as a whole.
    std::size_t line = 0;
    std::wstring reason;
};

/// Copies the bytes from an offset on, and answers their number: less than there is room for only at the end. A large
/// file is so read a stretch at a time, and never held whole.
using Input = std::function<std::size_t(std::uint64_t offset, std::span<char> room)>;

/// Fills an empty drawing. After a fault the drawing is only fit to be thrown away.
std::optional<Fault> read(const Input& input, AcDbDatabase& database);
std::optional<Fault> read(std::string_view bytes, AcDbDatabase& database);

/// Takes the file's bytes, a stretch at a time.
using Output = std::function<void(std::string_view bytes)>;

/// The drawing has been prepared for saving. After a fault the output is incomplete.
std::optional<Fault> write(const AcDbDatabase& database, const Output& output);

} // namespace host::dxf
