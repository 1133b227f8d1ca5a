// Triangulated areas (三斜): a plot divided into triangles whose bases and heights are measured, drawn and numbered,
// and the table that adds up their doubled areas.
#pragma once

#include "areas/shared/AreaLabelSettings.h"
#include "areas/shared/TriangleSettings.h"
#include "base/CZELCmd.h"

#include <host/Geometry.h>
#include <host/ObjectId.h>

class CcmdSansya : public CZELCmd {
public:
    enum Mode {
        TableSettings = 1,
        TriangleSettingsDialog = 2,
        FromPolyline = 3,
        FromTwoLines = 4,
        FromVertex = 5,
        FromEdges = 6,
        AreaTable = 7,
    };

    // Reads the table's settings and then the triangles', whose numbers win.
    CcmdSansya();

    bool execute(int mode) override;

    // Base A-B, apex V. False, with nothing left drawn, for a triangle without area or a cancelled symbol.
    bool createTriangle(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& v,
                        AcDbObjectIdArray* pIds = nullptr, AcDbObjectId* pPolylineId = nullptr,
                        AcDbObjectId* pHeightLineId = nullptr, const CString* pSymbol = nullptr);
    // The longest side becomes the base.
    bool addTriangleLongestSideFirst(const AcGePoint3d& p, const AcGePoint3d& q, const AcGePoint3d& r,
                                     AcDbObjectIdArray* pIds = nullptr, const CString* pSymbol = nullptr);

    // A length in mm as the triangles and the table print it.
    CString formatLength(double length) const { return m_label.formatLength(length); }

    // Cuts the outline, which repeats its first point at the end, into triangles. False for fewer than three points,
    // and when a part is left that has no ear.
    bool clipEars(const AcGePoint3dArray& points, AcDbObjectIdArray* pIds = nullptr);

private:
    void applyTableDialog();
    void applyTriangleDialog();

    bool addTrianglesFromPolyline();
    bool triangulatePolyline(AcDbObjectId id);
    bool addTrianglesByTwoLines();
    bool addTrianglesByVertex();
    bool addTrianglesByEdges();
    // Appends a line for each name that the drawing lacks: the table's text style, then its layer.
    bool checkTableSettings(CString& message) const;
    bool makeAreaTable() const;

    // One more than the last symbol given in this drawing; empty before the first.
    static CString nextSymbolForDrawing();
    bool askSymbol(CString& symbol) const;

    TriangleSettings m_triangle;
    AreaLabelSettings m_label;
    bool m_autoNumbering = false;
};
