// A selection's filter: which entities it lets through. host/Selection.h describes the list that it is made from.
#pragma once

#include <host/ObjectId.h>

#include <functional>
#include <optional>
#include <vector>

class AcDbEntity;

namespace host {

class EntityCatalogue;

class Filter {
public:
    using Test = std::function<bool(const AcDbEntity&)>;

    /// Null lets every live entity through.
    explicit Filter(const resbuf* list = nullptr);

    std::vector<AcDbObjectId> apply(std::vector<AcDbObjectId> ids) const;
    /// A few of the drawing's entities, in no order, among which are all that the filter lets through; nothing when
    /// the catalogue cannot tell them.
    std::optional<std::vector<AcDbObjectId>> candidates(EntityCatalogue& catalogue) const;

private:
    Test m_test;
    std::function<std::vector<AcDbObjectId>(EntityCatalogue&)> m_candidates;
};

} // namespace host
