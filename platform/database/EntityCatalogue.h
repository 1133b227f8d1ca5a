// Which live entities of a drawing's spaces carry an application's extended data, lie on a layer or are of a type:
// what selection filters ask of a whole drawing, answered in time that grows with the answer.
#pragma once

#include <host/ObjectId.h>

#include <memory>
#include <string_view>
#include <vector>

namespace host {

class ObjectStore;

// The catalogue is built when it is first asked, and then keeps up with every later change. The entities of a space
// are those that the chain holds (ObjectStore::nextInChain); those of block definitions are never listed.
class EntityCatalogue {
public:
    explicit EntityCatalogue(ObjectStore& objects);
    ~EntityCatalogue();
    EntityCatalogue(const EntityCatalogue&) = delete;
    EntityCatalogue& operator=(const EntityCatalogue&) = delete;

    // An application of their extended data, the name of their layer, or that of their type in files ("LINE").
    enum class Property { Application, Layer, Type };

    // The entities with that value, in no order, each once. Names compare without regard to case.
    std::vector<AcDbObjectId> find(Property property, std::wstring_view name);
    // How many find() would give, found without listing them.
    std::size_t count(Property property, std::wstring_view name);

    // For the store: the object is about to change, or has just been added, erased or put back.
    void invalidate(AcDbObjectId id);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Puts entities of one drawing's spaces in the order of their creation, the order of a selection of everything.
void sortInChainOrder(std::vector<AcDbObjectId>& entities);

} // namespace host
