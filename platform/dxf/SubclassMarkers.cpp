/*
 * Sorts an entity's groups into the head, the common properties and the type's own data, and puts
 * a subclass marker before each of the last two. Types without a known marker and records that
 * already have their own come back as an unchanged copy.
 */
#include "dxf/SubclassMarkers.h"

#include <algorithm>
#include <map>

namespace host::dxf {
namespace {

constexpr const wchar_t* kEntityMarker = L"AcDbEntity";

/// Null for a type that never came without markers.
const wchar_t* markerOf(std::wstring_view type, GroupList groups)
{
    constexpr int kMeshFlag = 16;
    // Flags of 17 contain bit 16 and give the first marker; 64 does not and gives the second.
    if (type == L"POLYLINE")
        return groups.integer(code::kFlags) & kMeshFlag ? L"AcDbPolygonMesh" : L"AcDbPolyFaceMesh";
    static const std::map<std::wstring_view, const wchar_t*> markers{
        {L"3DFACE", L"AcDbFace"}, {L"TRACE", L"AcDbTrace"}, {L"SHAPE", L"AcDbShape"}, {L"SPLINE", L"AcDbSpline"}};
    const auto found = markers.find(type);
    return found == markers.end() ? nullptr : found->second;
}

bool isOwnMarker(const Group& group)
{
    return group.code == code::kSubclass && group.text() != kEntityMarker;
}

bool isOfHead(const Group& group)
{
    return group.code == code::kHandle || group.code == code::kBrace || group.code == code::kOwner ||
           group.code == code::kHardOwned;
}

bool isCommonProperty(const Group& group)
{
    constexpr int kCodes[] = {6, code::kLayer, 48, 60, 62, code::kPaperSpace, 370, 410, 420, 430, 440};
    // Groups are picked by code alone, so a code added here is also pulled out of the own data of
    // every type in markerOf().
    return std::find(std::begin(kCodes), std::end(kCodes), group.code) != std::end(kCodes);
}

} // namespace

Groups withSubclassMarkers(std::wstring_view type, GroupList groups)
{
    Groups marked(groups.begin(), groups.end());
    const wchar_t* marker = markerOf(type, groups);
    if (!marker || std::any_of(groups.begin(), groups.end(), isOwnMarker))
        return marked;

    // Only AcDbEntity markers can be left at this point; they go so that the one inserted below is
    // not a second.
    std::erase_if(marked, [](const Group& group) { return group.code == code::kSubclass; });
    // Stable partitions keep the file's order within each part, on which braces and repeated
    // points depend. A 3DFACE with point, layer, handle becomes handle, AcDbEntity, layer,
    // AcDbFace, point.
    auto place = std::stable_partition(marked.begin(), marked.end(), isOfHead);
    place = marked.insert(place, {code::kSubclass, std::wstring(kEntityMarker)});
    place = std::stable_partition(place + 1, marked.end(), isCommonProperty);
    marked.insert(place, {code::kSubclass, std::wstring(marker)});
    return marked;
}

} // namespace host::dxf
