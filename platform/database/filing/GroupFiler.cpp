/*
 * Files angles and picks groups by code, for whatever filer an object describes itself to. Angles
 * are radians in memory and in a list, but degrees in the other media.
 */
#include "database/GroupCodes.h"
#include "database/ObjectExtras.h"
#include "geometry/Angles.h"

namespace host {
namespace {

// Degrees that read back as the very same radians where there are any, and of those the round ones.
double exactDegrees(double radians)
{
    // The first candidate that converts back to the same radians wins. Where the plain conversion
    // gives 29.999999999999996 and 30 reads back alike, 30 is written.
    constexpr double kRounding = 1e9;
    const double degrees = toDegrees(radians);
    for (const double candidate : {std::round(degrees * kRounding) / kRounding, degrees,
                                   std::nextafter(degrees, HUGE_VAL), std::nextafter(degrees, -HUGE_VAL)}) {
        if (toRadians(candidate) == radians)
            return candidate;
    }
    return degrees;
}

bool isAmong(int code, std::initializer_list<int> codes)
{
    // An empty list of codes stands for every code.
    return codes.size() == 0 || std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

void GroupFiler::angle(int code, double& radians)
{
    if (medium_ == Medium::List)
        field(code, radians);
    else if (!reading())
        put(code, exactDegrees(radians));
    else if (const Group* degrees = take(code))
        radians = toRadians(degrees->real());
}

void GroupFiler::optionalAngle(int code, double& radians)
{
    // A zero is left out on writing, so on reading a missing group must leave the caller's value
    // alone, as angle does.
    if (reading() || radians != 0)
        angle(code, radians);
}

std::vector<const Group*> GroupFiler::takeAll(std::initializer_list<int> codes)
{
    std::vector<const Group*> groups;
    groups.reserve(record().size()); // once, where growing would allocate again and again
    rewind();
    while (const Group* group = peek()) {
        if (isAmong(group->code, codes))
            groups.push_back(next());
        else
            skip();
    }
    // Skipped groups are still untaken, so the cursor goes back for whoever looks next.
    rewind();
    return groups;
}

void dropKeptGroups(AcDbObject& object, std::initializer_list<int> codes)
{
    if (!object.extras().kept.empty())
        std::erase_if(object.editExtras().kept, [&](const KeptGroup& kept) { return isAmong(kept.group.code, codes); });
}

} // namespace host
