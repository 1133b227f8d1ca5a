// Ownership of the loose entities that the host's explode, offset and split calls make.
#pragma once

#include <host/Array.h>
#include <host/Entity.h>

#include <memory>
#include <utility>

//     OwnedEntities pieces;
//     pCurve->getSplitCurves(points, pieces.array());
//
// Whatever has not been taken is deleted with the guard.
class OwnedEntities {
public:
    OwnedEntities() = default;
    OwnedEntities(const OwnedEntities&) = delete;
    OwnedEntities& operator=(const OwnedEntities&) = delete;
    ~OwnedEntities();

    // For the host to append to.
    AcDbVoidPtrArray& array() { return m_entities; }

    int length() const { return m_entities.length(); }
    bool isEmpty() const { return m_entities.isEmpty(); }

    // Null once the entity has been taken.
    AcDbEntity* operator[](int index) const { return static_cast<AcDbEntity*>(m_entities[index]); }

    // The slot stays, so the other indices do not change.
    std::unique_ptr<AcDbEntity> take(int index)
    {
        return std::unique_ptr<AcDbEntity>(static_cast<AcDbEntity*>(std::exchange(m_entities[index], nullptr)));
    }

private:
    AcDbVoidPtrArray m_entities;
};
