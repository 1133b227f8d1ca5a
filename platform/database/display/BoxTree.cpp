/*
 * Wraps a Boost R-tree that stores each box with its number. Boxes are converted on their way in,
 * and a query hands back numbers alone, which the caller must map to its own objects.
 * PlanBox::round widens extents to single precision, so a search may report a box that is only
 * nearly touched but does not lose one through rounding.
 */
#include "database/display/BoxTree.h"

#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>

namespace host {
namespace {

namespace geometry = boost::geometry;

using Corner = geometry::model::point<float, 2, geometry::cs::cartesian>;
using Box = geometry::model::box<Corner>;
using Value = std::pair<Box, std::uint32_t>;

constexpr int kBoxesPerNode = 16;
// Far beyond any drawing, yet its square is still a float.
constexpr float kFar = 1e18F;

// A coordinate that is no number goes to the edge that it is rounded towards.
float roundTowards(double value, float edge)
{
    // An unknown minimum goes to -1e18 and an unknown maximum to 1e18, so the box grows and is
    // still found.
    if (std::isnan(value))
        return edge;
    // The cast rounds to the nearest float, which may lie inside the box, so one step outwards
    // follows. A left edge of 0.1 becomes a float just above 0.1 and then the next one below it.
    // Clamping first keeps the cast in range.
    return std::nextafter(static_cast<float>(std::clamp<double>(value, -kFar, kFar)), edge);
}

Box toBox(const PlanBox& box)
{
    return {{box.left, box.bottom}, {box.right, box.top}};
}

Value toValue(const BoxTree::Entry& entry)
{
    return {toBox(entry.box), entry.number};
}

} // namespace

PlanBox PlanBox::round(const AcDbExtents& extents)
{
    return {roundTowards(extents.minPoint().x, -kFar), roundTowards(extents.minPoint().y, -kFar),
            roundTowards(extents.maxPoint().x, kFar), roundTowards(extents.maxPoint().y, kFar)};
}

struct BoxTree::Tree : geometry::index::rtree<Value, geometry::index::quadratic<kBoxesPerNode>> {
    using rtree::rtree;
};

BoxTree::BoxTree(const std::vector<Entry>& entries)
{
    std::vector<Value> values(entries.size());
    std::transform(entries.begin(), entries.end(), values.begin(), toValue);
    // Building from the whole range packs the tree, which is faster than inserting the entries one
    // by one.
    tree_ = std::make_unique<Tree>(values.begin(), values.end());
}

// Defined here because the unique_ptr needs the complete Tree to delete it.
BoxTree::~BoxTree() = default;

void BoxTree::insert(const Entry& entry)
{
    tree_->insert(toValue(entry));
}

void BoxTree::remove(const Entry& entry)
{
    // The entry must carry the box it was inserted with; the number alone does not find it.
    tree_->remove(toValue(entry));
}

std::vector<std::uint32_t> BoxTree::touching(const PlanBox& box) const
{
    std::vector<Value> found;
    // Boxes that merely share an edge count as well. The order of the results is unspecified.
    tree_->query(geometry::index::intersects(toBox(box)), std::back_inserter(found));
    std::vector<std::uint32_t> numbers(found.size());
    std::transform(found.begin(), found.end(), numbers.begin(), [](const Value& value) { return value.second; });
    return numbers;
}

std::optional<PlanBox> BoxTree::bounds() const
{
    // An empty tree has no meaningful bounds; Boost would return an inverted box.
    if (tree_->empty())
        return std::nullopt;
    const Box box = tree_->bounds();
    return PlanBox{box.min_corner().get<0>(), box.min_corner().get<1>(), box.max_corner().get<0>(),
                   box.max_corner().get<1>()};
}

} // namespace host
