// The result of the small string and file utilities.
#pragma once

enum class UtilResult { Ok = 0, Failed = 1, Cancelled = 2, NotFound = 3 };

constexpr bool succeeded(UtilResult result)
{
    return result == UtilResult::Ok;
}

constexpr bool failed(UtilResult result)
{
    return result != UtilResult::Ok;
}

constexpr UtilResult okOrFailed(bool ok)
{
    return ok ? UtilResult::Ok : UtilResult::Failed;
}
