/*
 * Returns the folders that the build passes in as the QUORVIN_ macros.
 */
#include "support/Places.h"

namespace places {

std::string binFolder()
{
    return QUORVIN_BIN_DIR;
}

std::string sourceFolder()
{
    return QUORVIN_SOURCE_DIR;
}

std::string sampleDrawings()
{
    return QUORVIN_SAMPLE_DRAWINGS;
}

} // namespace places
