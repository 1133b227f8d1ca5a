/*
 * Chains dimensions that all measure from the first one's first origin.
 */
#include "commands/Bodies.h"
#include "commands/Dimensioning.h"

namespace host::commands {

Task<> dimBaseline()
{
    co_await chainDimensions({.fromFirstOrigin = true});
}

} // namespace host::commands
