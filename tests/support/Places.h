// Where the tests find what the build made and what the tree holds.
#pragma once

#include <string>

namespace places {

std::string binFolder();
std::string sourceFolder();
// Drawings written by other programs. The folder may be missing.
std::string sampleDrawings();

} // namespace places
