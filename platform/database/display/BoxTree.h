// A tree of numbered boxes in plan, which keeps the slow-compiling geometry library out of every other file.
#pragma once

#include <host/Geometry.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace host {

// In single precision, which halves the tree, and rounded outwards.
struct PlanBox {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static PlanBox round(const AcDbExtents& extents);
};

class BoxTree {
public:
    struct Entry {
        PlanBox box;
        std::uint32_t number;
    };

    explicit BoxTree(const std::vector<Entry>& entries);
    ~BoxTree();

    void insert(const Entry& entry);
    void remove(const Entry& entry);
    std::vector<std::uint32_t> touching(const PlanBox& box) const;
    // The box round all of them; none when the tree is empty.
    std::optional<PlanBox> bounds() const;

private:
    struct Tree;
    std::unique_ptr<Tree> tree_;
};

} // namespace host
