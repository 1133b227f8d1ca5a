// What another program, ezdxf, makes of the drawings that we write. Each answer is a list of complaints, one a line,
// and is empty when all is well.
#pragma once

#include <string>

namespace support {

/// The errors and the fixes of ezdxf's audit.
std::string auditComplaints(const std::string& drawing);
/// The same for `saved`, and all in which it differs from `original`.
std::string roundTripComplaints(const std::string& original, const std::string& saved);
/// Not complaints: the names of the header's variables, one a line, then a line "NAME DIMDEC n DIMZIN n" for each
/// dimension style.
std::string dimensionSettings(const std::string& drawing);

} // namespace support
