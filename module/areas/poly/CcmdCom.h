// The polyline areas. VORNMAKELOOP builds the outline of an area from construction lines, or from its corners, and
// tags it; VORNPOLYLIST lists the tagged areas in a table with subtotals by category; VORNSETPOLYAREA and
// VORNSETPOLYLIST set what those two do.
#pragma once

#include "areas/poly/PolyAreaSettings.h"
#include "areas/poly/loop/LoopSegment.h"
#include "base/CZELCmd.h"

#include <host/ObjectId.h>

#include <optional>
#include <vector>

struct PolyAreaTableRow;

class CcmdCom : public CZELCmd {
public:
    enum Mode { MakeLoop = 1, MakeAreaTable = 3, SetDefinition = 4, SetTable = 5 };

    // What a step of the loop builder came to.
    enum class StepResult { Made = 0, Error = 1, Refused = 2, Finish = 3, Cancelled = 4 };
    // What the loop, or the area information of a polyline, came to.
    enum class Outcome { Done = 0, Failed = 1, Cancelled = 4 };

    static constexpr std::size_t kMaxSegments = 512;

    // Reads both settings, which then stay with the object until a settings dialog is confirmed.
    CcmdCom();

    bool execute(int mode) override;

    void setDefinitionSettings(const PolyAreaDefinitionSettings& settings) { m_definition = settings; }
    void setTableSettings(const PolyAreaTableSettings& settings) { m_table = settings; }
    bool checkDefinitionSettings(CString& message) const { return m_definition.check(message); }
    bool checkTableSettings(CString& message) const { return m_table.check(message); }

    // An area in mm² and a length in mm as the labels and the tables print them. Negative ones keep their sign.
    static CString formatArea(double area, AreaUnit unit, bool roundFlag, int precision);
    static CString formatPerimeter(double length, LengthUnit unit, bool roundFlag, int precision);

    // The line-input mode that the loop builder offers; it lasts as long as the module.
    static CString lastLineInputMode;

private:
    // The construction segments of one run, in the order of the outline.
    struct LoopRun {
        std::vector<LoopSegment> segments;
        bool manualOffset = false;
        double offset = 0;
    };

    Outcome makeLoop();
    Outcome buildLoop(const CString& prefix);
    StepResult inputStep(wchar_t key, const CString& prefix, LoopRun& run, LoopSegment& segment);
    std::optional<Outcome> switchToVertices(const CString& prefix, LoopRun& run);
    std::optional<Outcome> takeStep(LoopRun& run, StepResult result, const LoopSegment& segment);
    StepResult addSegment(LoopRun& run, LoopSegment segment);
    StepResult closeLoop(LoopRun& run);
    Outcome finishLoop(LoopRun& run);
    Outcome cancelLoop(LoopRun& run);

    StepResult inputThroughPoints(const CString& prefix, LoopSegment& segment) const;
    StepResult inputPointBisector(const CString& prefix, LoopSegment& segment) const;
    StepResult inputDirect(const CString& prefix, LoopSegment& segment) const;
    StepResult inputCentreLineOfPair(const CString& prefix, LoopSegment& segment) const;
    StepResult inputCentreLineOfRange(LoopSegment& segment) const;
    StepResult inputOffset(const CString& prefix, LoopRun& run, LoopSegment& segment) const;
    StepResult inputVertices(const CString& prefix, std::vector<LoopSegment>& segments) const;

    Outcome attachAreaInfo(AcDbObjectId id) const;
    bool askCategoryAndSymbol(CString& category, CString& symbol) const;
    void placeLabel(AcDbObjectId id, const CString& contents) const;

    bool makeAreaTable() const;
    int selectTaggedAreas(AcDbObjectIdArray& areaIds, AcDbObjectIdArray& subtractIds) const;
    std::vector<PolyAreaTableRow> measureRows(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& subtractIds) const;

    PolyAreaDefinitionSettings m_definition;
    PolyAreaTableSettings m_table;
};
