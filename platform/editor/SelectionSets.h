// Ordered sets of entities, and the names under which modules hold them.
#pragma once

#include <host/ObjectId.h>

#include <unordered_set>
#include <vector>

namespace host {

class SelectionSet {
public:
    SelectionSet() = default;
    /// The ids are all different.
    explicit SelectionSet(std::vector<AcDbObjectId> ids) : m_ids(std::move(ids)) {}

    /// Nothing is added twice.
    void add(AcDbObjectId id);
    void add(const std::vector<AcDbObjectId>& ids);
    void remove(const std::vector<AcDbObjectId>& ids);
    const std::vector<AcDbObjectId>& ids() const { return m_ids; }

private:
    std::vector<AcDbObjectId> m_ids;
    std::unordered_set<AcDbObjectId> m_members; ///< filled at the first add: most sets are only read
};

/// Keeps the set until acedSSFree.
void nameSelectionSet(SelectionSet set, ads_name name);
/// Null for a name that is no set's, or no longer.
SelectionSet* findSelectionSet(const ads_name name);
int selectionSetCount();

} // namespace host
