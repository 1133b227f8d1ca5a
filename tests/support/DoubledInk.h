// Places of the current space that two entities draw on alike: a stretch of line or arc that both stroke, or the same
// text run twice. Block references count by what they show.
#pragma once

#include <set>
#include <string>

namespace support {

// One description for each place, stable from one run of the same steps to the next.
std::set<std::string> doubledInk();

} // namespace support
