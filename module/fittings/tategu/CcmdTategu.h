// Doors and windows. VORNADDTATEGU cuts fittings into pairs of wall lines (or places them without any),
// VORNSETTATEGUKIGO marks them with symbols, VORNCALCTATEGUKIGO counts the symbols into a table and
// VORNSETTATEGULIST sets that table's layer, style and size.
#pragma once

#include "areas/shared/AreaLabelSettings.h"
#include "base/CZELCmd.h"
#include "fittings/tategu/FittingList.h"

#include <host/Geometry.h>
#include <host/ObjectId.h>

class dlgTateguListSet;

class CcmdTategu : public CZELCmd {
public:
    enum Mode { AddFittings = 1, PlaceSymbols = 2, TallySymbols = 3, EditTableSettings = 4 };

    CcmdTategu();

    bool execute(int mode) override;

    // ---- Placing fittings
    bool placeFittings();
    // False to end the command.
    bool placeOneFitting();
    bool askInsertionPoint(AcGePoint3d& point, AcGePoint3d& direction) const;
    bool askTiltPoint(const AcGePoint3d& base, AcGePoint3d& point) const;
    bool askOffsetPoints(AcGePoint3d& base, AcGePoint3d& direction) const;
    // Two parallel lines, or two concentric arcs of different radii, on the wall layer. With `optional` picking
    // nothing is an answer too. False when the user cancels.
    bool pickWallLines(AcDbObjectIdArray& ids, bool optional) const;

    // The two ends of the fitting on the middle of the wall. With wall lines it also closes the wall at both ends and
    // cuts the lines out of the opening; when it fails the drawing is as it was.
    bool computeOpening(const AcGePoint3d& point, const AcGePoint3d& direction, const AcDbObjectIdArray& wallIds,
                        AcGePoint3d& end1, AcGePoint3d& end2) const;
    // The insertion and direction points of a fitting at an offset, measured along the wall from the base point's
    // foot towards the direction point.
    bool computeOffsetPoint(const AcGePoint3d& base, const AcGePoint3d& direction, const AcDbObjectIdArray& wallIds,
                            AcGePoint3d& point, AcGePoint3d& towards) const;

    // ---- Drawing a fitting between its ends. False only for a kind that is none.
    bool drawFitting(const AcGePoint3d& end1, const AcGePoint3d& end2, const AcGePoint3d& hinge,
                     const AcGePoint3d& side);
    // False when the parent leaf's width is asked for and not given.
    bool drawDoor(const AcGePoint3d& end1, const AcGePoint3d& end2, const AcGePoint3d& hinge, const AcGePoint3d& side);
    bool drawSlidingPanes(const AcGePoint3d& end1, const AcGePoint3d& end2, const AcGePoint3d& side) const;
    bool drawFixedPane(const AcGePoint3d& end1, const AcGePoint3d& end2) const;

    // ---- Symbols
    bool placeSymbolsCommand();
    // False when the symbol's block cannot be loaded.
    bool placeSymbols() const;

    // ---- The tally
    bool tallySymbols() const;
    // Lists each of the table's text style and layer that the drawing lacks.
    bool checkTableStyleAndLayer(CString& message) const;
    static void collectAllInserts(AcDbObjectIdArray& ids);
    // A symbol has a mark and a number, in the short or the long attribute.
    static bool readSymbolKey(AcDbObjectId id, CString& mark, CString& number);
    bool editTableSettings();
    void applyTableSettings(const dlgTateguListSet& dialog);

    // The two wall lines of one fitting.
    struct WallPair;

private:
    bool openWallPair(const AcDbObjectIdArray& wallIds, WallPair& walls) const;
    bool askParentWidth();
    void addLine(const AcGePoint3d& from, const AcGePoint3d& to) const;
    void addArc(const AcGePoint3d& from, const AcGePoint3d& to, const AcGePoint3d& through) const;

    AreaLabelSettings m_tableSettings;
    FittingKind m_kind = FittingKind::SingleSwing;
    int m_createType = 0;
    CString m_fittingLayer;
    double m_width = 0;
    bool m_envelopeFlag = true;
    CString m_wallLayer;
    bool m_parentWidthPreset = false;
    CString m_symbolMark;
    CString m_symbolNumber;
    CString m_symbolPerformance;
    CString m_symbolTextStyle;
    double m_symbolSize = 0;
    bool m_symbolMarkOnTop = true;
    AcDbObjectId m_symbolTextStyleId;
    bool m_offsetFlag = false;
    double m_offset = 0;
    double m_parentWidth = 0;
};
