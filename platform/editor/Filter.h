// A selection's filter: which entities it lets through. host/Selection.h describes the list that it is made from.
#pragma once

#include <host/ObjectId.h>

#include <functional>
#include <vector>

class AcDbEntity;

namespace host {

class Filter {
public:
    using Test = std::function<bool(const AcDbEntity&)>;

    /// Null lets every live entity through.
    explicit Filter(const resbuf* list = nullptr);

    std::vector<AcDbObjectId> apply(std::vector<AcDbObjectId> ids) const;

private:
    Test m_test;
};

} // namespace host
