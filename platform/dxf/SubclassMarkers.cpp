#include "dxf/SubclassMarkers.h"

#include <algorithm>
#include <map>

namespace host::dxf {
namespace {

struct Subclass {
    const wchar_t* marker;
    /// A group belongs to the subclass that lists its code, or else to the one that lists none.
    std::vector<int> codes = {};
};

using Subclasses = std::vector<Subclass>;

constexpr int kMeshFlag = 16;
constexpr int kMeshVertexFlag = 64;
constexpr int kPolyfaceVertexFlag = 128;

Subclasses vertexSubclasses(std::int64_t flags)
{
    if (!(flags & kPolyfaceVertexFlag))
        return {{L"AcDbVertex", {code::kSubclass}}, {L"AcDbPolygonMeshVertex"}};
    if (flags & kMeshVertexFlag)
        return {{L"AcDbVertex", {code::kSubclass}}, {L"AcDbPolyFaceMeshVertex"}};
    return {{L"AcDbFaceRecord"}};
}

Subclasses dimensionSubclasses(std::int64_t flags)
{
    constexpr int kKindMask = 7;
    constexpr const wchar_t* kMarkers[kKindMask + 1] = {
        L"AcDbAlignedDimension", L"AcDbAlignedDimension",       L"AcDb2LineAngularDimension", L"AcDbDiametricDimension",
        L"AcDbRadialDimension",  L"AcDb3PointAngularDimension", L"AcDbOrdinateDimension",     L"AcDbAlignedDimension"};
    return {{L"AcDbDimension"}, {kMarkers[flags & kKindMask], {13, 14, 15, 16, 40, 50, 52}}};
}

/// Those after AcDbEntity; none for a type that never came without markers.
Subclasses subclassesOf(std::wstring_view type, std::int64_t flags)
{
    if (type == L"VERTEX")
        return vertexSubclasses(flags);
    if (type == L"DIMENSION")
        return dimensionSubclasses(flags);
    if (type == L"POLYLINE")
        return {{flags & kMeshFlag ? L"AcDbPolygonMesh" : L"AcDbPolyFaceMesh"}};
    static const std::map<std::wstring_view, const wchar_t*> markers{
        {L"3DFACE", L"AcDbFace"}, {L"TRACE", L"AcDbTrace"}, {L"SHAPE", L"AcDbShape"}, {L"SPLINE", L"AcDbSpline"}};
    const auto found = markers.find(type);
    return found == markers.end() ? Subclasses() : Subclasses{{found->second}};
}

bool hasOwnMarker(GroupList groups)
{
    return std::any_of(groups.begin(), groups.end(), [](const Group& group) {
        return group.code == code::kSubclass && group.text() != L"AcDbEntity";
    });
}

std::size_t subclassOf(int code, const Subclasses& subclasses)
{
    auto found = std::find_if(subclasses.begin(), subclasses.end(), [&](const Subclass& subclass) {
        return std::find(subclass.codes.begin(), subclass.codes.end(), code) != subclass.codes.end();
    });
    if (found == subclasses.end())
        found = std::find_if(subclasses.begin(), found, [](const Subclass& other) { return other.codes.empty(); });
    return static_cast<std::size_t>(found - subclasses.begin());
}

} // namespace

Groups withSubclassMarkers(std::wstring_view type, GroupList groups)
{
    Subclasses subclasses = subclassesOf(type, groups.integer(code::kFlags));
    if (subclasses.empty() || hasOwnMarker(groups))
        return {groups.begin(), groups.end()};
    subclasses.insert(subclasses.begin(),
                      {{nullptr, {code::kHandle, code::kBrace, code::kOwner, code::kHardOwned}},
                       {L"AcDbEntity", {6, code::kLayer, 48, 60, 62, code::kPaperSpace, 370, 410, 420, 430, 440}}});

    const auto extendedData =
        std::find_if(groups.begin(), groups.end(), [](const Group& group) { return group.code == code::kApplication; });
    Groups sorted;
    for (std::size_t index = 0; index < subclasses.size(); ++index) {
        if (subclasses[index].marker)
            sorted.push_back({code::kSubclass, std::wstring(subclasses[index].marker)});
        std::copy_if(groups.begin(), extendedData, std::back_inserter(sorted), [&](const Group& group) {
            return group.code != code::kSubclass && subclassOf(group.code, subclasses) == index;
        });
    }
    sorted.insert(sorted.end(), extendedData, groups.end());
    return sorted;
}

} // namespace host::dxf
