// A stable sort of points that works out each point's key once.
#pragma once

#include "wrap/geometry/CVykGeo.h"

#include <algorithm>
#include <vector>

namespace CVykGeo {

/// Sorts the pairs, and gives the points that they stand for in that order.
inline AcGePoint3dArray orderedBy(std::vector<SortPair>& pairs, const AcGePoint3dArray& points)
{
    std::stable_sort(pairs.begin(), pairs.end(), lessByDistance);
    AcGePoint3dArray ordered;
    for (const SortPair& pair : pairs)
        ordered.append(points[pair.index]);
    return ordered;
}

/// Ascending by `keyOf(point)`.
template <class KeyOf>
void sortByKey(AcGePoint3dArray& points, KeyOf keyOf)
{
    std::vector<SortPair> pairs;
    pairs.reserve(points.length());
    for (int i = 0; i < points.length(); ++i)
        pairs.push_back({i, keyOf(points[i])});
    points = orderedBy(pairs, points);
}

} // namespace CVykGeo
