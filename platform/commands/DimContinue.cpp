/*
 * Chains dimensions that each start where the previous one ended.
 */
#include "commands/Bodies.h"
#include "commands/Dimensioning.h"

namespace host::commands {

Task<> dimContinue()
{
    co_await chainDimensions({.fromFirstOrigin = false});
}

} // namespace host::commands
