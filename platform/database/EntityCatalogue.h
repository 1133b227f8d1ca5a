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

    // Each answer is in no order, and names each entity once. Names compare without regard to case.
    std::vector<AcDbObjectId> withApplication(std::wstring_view application);
    // Those whose layer has that name.
    std::vector<AcDbObjectId> onLayer(std::wstring_view layer);
    // By the type's name in files: "LINE", "INSERT".
    std::vector<AcDbObjectId> ofType(std::wstring_view type);

    // For the store: the object is about to change, or has just been added, erased or put back.
    void invalidate(AcDbObjectId id);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Puts entities of one drawing's spaces in the order of their creation, the order of a selection of everything.
void sortInChainOrder(std::vector<AcDbObjectId>& entities);

} // namespace host
