// The floor-area tools (床面積): figures of six shapes defined by their characteristic points, each tagged with a
// symbol and marked with the dimensions from which its area is worked out, and the table of their areas.
#pragma once

#include "areas/floor/AreaShapeRecord.h"
#include "areas/floor/FloorSettings.h"
#include "areas/shared/AreaTag.h"
#include "base/CZELCmd.h"

#include <optional>

struct AreaTableRow;

class CcmdArea : public CZELCmd {
public:
    // The entities that one figure's dimensions are made of.
    using Made = AcDbObjectIdArray;

    enum Mode {
        TableSettings = 1,
        DefinitionSettings = 2,
        DefineRectangle = kRectangle,
        DefineTrapezoid = kTrapezoid,
        DefineSector = kSector,
        DefineCircle = kCircle,
        DefineBow = kBow,
        Unite = 8,
        Subtract = 9,
        Intersect = 10,
        AreaTable = 11,
        DefineTriangle = kTriangle,
    };

    // Reads the stored settings. Every run reads them again, so what is kept between runs changes nothing.
    CcmdArea();

    // True when a tool or the table ran to its end; false for the settings and for anything that failed.
    bool execute(int mode) override;

    // A measured length or angle as the dimensions and the table print it.
    CString formatLength(double length) const { return m_settings.label.formatLength(length); }
    CString formatAngle(double degrees) const { return m_settings.label.formatAngle(degrees); }

    // Fills the formula and the area texts of the row from its shape; false when the shape has no area.
    bool buildAreaFormula(AreaTableRow& row) const;

private:
    enum class Side { First, Second };

    // ---- The shapes
    bool defineRectangleArea();
    bool defineTrapezoidArea();
    bool defineTriangleArea();
    bool defineCircleArea();
    bool defineArcArea(int mode);
    bool pickArcPoints(AcGePoint3d& start, AcGePoint3d& through, AcGePoint3d& end) const;
    AcDbObjectId createArcOutline(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& through,
                                  bool sector) const;
    AcDbObjectId createOutline(const AcGePoint3dArray& corners, bool closed = true) const;
    bool registerAreaFigure(AcDbObjectId figureId, const AreaShapeRecord& record);

    // ---- Symbols and dimensions
    bool placeAreaSymbol(AcDbObjectId figureId, CString& symbol) const;
    bool drawAreaDimensions(AcDbObjectId figureId, const AreaShapeRecord& record) const;
    bool drawRectangleDimensions(const AreaShapeRecord& record, Made& made) const;
    bool drawTrapezoidDimensions(const AreaShapeRecord& record, Made& made) const;
    bool drawSectorDimensions(const AreaShapeRecord& record, Made& made) const;
    bool drawCircleDimensions(const AreaShapeRecord& record, Made& made) const;
    bool drawBowDimensions(const AreaShapeRecord& record, Made& made) const;
    bool drawTriangleDimensions(const AreaShapeRecord& record, Made& made) const;
    bool createAngleText(const AreaShapeRecord& record, const ShapeArc& arc, Made& made) const;
    bool createDimensionText(const AcGePoint3d& p, const AcGePoint3d& q, Side side, Made& made,
                             std::optional<double> angle = std::nullopt) const;

    // ---- The table and the combined figures
    bool makeFloorAreaTable() const;
    bool combineFigures(int mode);

    FloorAreaSettings m_settings;
};
