// The jig behind CVykUI::dragEntities: a copy of some entities that follows the cursor.
#pragma once

#include <host/Jig.h>
#include <host/ObjectId.h>

#include <memory>

// The copy is a temporary block, "Dragger" unless the drawing has a block of that name, and goes with the dragger.
class CVykDragger : public AcEdJig {
public:
    // The cursor holds the entities at `basePoint`. entity() is null when the copy could not be made.
    CVykDragger(const AcDbObjectIdArray& ids, const AcGePoint3d& basePoint);
    ~CVykDragger() override;

    // Shows no prompt of its own.
    DragStatus doDrag();
    void getCurrentPoint(AcGePoint3d& point) const { point = m_currentPoint; }

    AcDbEntity* entity() const override { return m_pReference.get(); }
    DragStatus sampler() override;
    bool update() override;

private:
    AcDbObjectId m_blockId;
    std::unique_ptr<AcDbEntity> m_pReference; // in no drawing
    AcGePoint3d m_basePoint;
    AcGePoint3d m_currentPoint;
    AcGePoint3d m_lastPoint;
    AcGeMatrix3d m_lastInverse;
};
