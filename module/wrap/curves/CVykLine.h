// A line. Its end points are cached: create() builds from them, attach() and transformBy() fill them.
#pragma once

#include "wrap/curves/CVykCurve.h"

class CVykLine : public CVykCurve {
public:
    void setStartPoint(const AcGePoint3d& point) { m_start = point; }
    void setEndPoint(const AcGePoint3d& point) { m_end = point; }
    AcGePoint3d startPoint() const { return m_start; }
    AcGePoint3d endPoint() const { return m_end; }
    void getThickness(double& thickness) const { thickness = m_thickness; }
    void calcMidPoint(AcGePoint3d& point) const;

    /// The line takes the drawing's current layer, colour, linetype and lineweight.
    VykResultCode create() override;
    /// Failed for any other class; the wrapper is then bound to that entity all the same, with its former cache.
    VykResultCode attach(AcDbObjectId id);
    /// Failed, with nothing changed, for any other class.
    VykResultCode attachEntity(const CVykEntity& other);

    // These move an end of the bound line and leave the cache alone.
    VykResultCode setEntityStartPoint(const AcGePoint3d& point);
    VykResultCode setEntityEndPoint(const AcGePoint3d& point);
    VykResultCode transformBy(const AcGeMatrix3d& matrix) override;

private:
    AcGePoint3d m_start;
    AcGePoint3d m_end;
    double m_thickness = 0;
};

// A new line with the drawing's current properties, then moved to `layer`; it stays on the current layer when the
// drawing has no such layer. Null when the drawing refuses the line.
AcDbObjectId createLineOnLayer(const AcGePoint3d& from, const AcGePoint3d& to, const CString& layer);
