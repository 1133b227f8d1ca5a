// How the user answered a prompt.
#pragma once

enum class VykUiResult {
    Normal = 0,    // a value was given and written to the output
    Error = 1,     // anything not listed, a pick that hit nothing among them
    None = 2,      // Enter on an empty prompt
    Cancelled = 3, // ESC
    Keyword = 4,
};
