// A stand-in for the block explorer that the module starts to place symbols: it offers the drawings of the symbol
// folder that the module's settings name, and inserts the one chosen.
#pragma once

namespace startup {

/// As EXPBLOCKS.
void addBlockExplorer();

} // namespace startup
