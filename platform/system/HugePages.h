// Memory for a large drawing. Touching it for the first time, page by small page, costs as much as parsing the file.
#pragma once

#include <cstdint>

namespace host {

/// Lets the next `bytes` of heap come in huge pages, where the system allows. Only what is used takes up memory.
void expectHeapGrowth(std::uint64_t bytes);

} // namespace host
