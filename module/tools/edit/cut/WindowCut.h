// Cutting the drawing along a rectangular window: what crosses the outline is taken apart and cut there, and what lies
// inside is erased or handed to the caller.
#pragma once

#include <host/Geometry.h>
#include <host/ObjectId.h>

#include <unordered_map>

// The rectangle that two corners span, in XY.
AcDbExtents windowOf(const AcGePoint3d& corner1, const AcGePoint3d& corner2);

// Where a point lies against the window's outline. The edges are tried in this order, within 0.1.
enum class WindowPlace { Outside = 0, Inside = 1, OnLeft = 2, OnTop = 3, OnRight = 4, OnBottom = 5 };
WindowPlace classifyPointInWindow(const AcDbExtents& window, const AcGePoint3d& point);

// Splits a curve at the rectangle of the two corners, keeps the pieces on one side (their ids appended) and erases
// the others. A curve that only touches the rectangle is kept or dropped whole, by its middle. The entity itself stays
// for the caller to erase. False for an entity that is no curve.
bool trimCurveByWindow(AcDbObjectId entityId, const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                       AcDbObjectIdArray& keptIds, bool keepOutside);

// Multiplies the linetype scale of the curves among the ids.
void scaleLinetypes(const AcDbObjectIdArray& ids, double factor);

// The entities that the window commands may change: in model space, on a layer that is on, thawed and unlocked.
class EditableEntities {
public:
    EditableEntities();
    bool contains(AcDbObjectId id) const;
    AcDbObjectIdArray filtered(const AcDbObjectIdArray& ids) const;
    // False when there is none at all.
    bool any() const;

private:
    AcDbObjectId m_modelSpace;
    std::unordered_map<AcDbObjectId, bool> m_layerEditable;
};

// What a cut did to the drawing, so that it can be taken back with every untouched entity keeping its handle.
class CutRecord {
public:
    CutRecord();
    CutRecord(const CutRecord&) = delete;
    CutRecord& operator=(const CutRecord&) = delete;
    ~CutRecord();

    void noteErased(AcDbObjectId id) { m_erased.append(id); }
    // Erases what the cut made and brings back what it erased.
    void undo();

private:
    bool m_marked = false;
    AcDbObjectIdArray m_erased;
};

enum class CutResult { Done = 0, NothingVisible = 1, Ended = 2 };

// Asks the two corners, unless they are given, and cuts. `insideIds` receives what lies inside unless `deleteInside`.
// With a record, everything that the cut erases is noted in it.
CutResult cutAlongWindow(AcDbObjectIdArray& insideIds, AcGePoint3d& firstCorner, bool deleteInside,
                         CutRecord* pRecord = nullptr, const AcGePoint3d* pCorners = nullptr);

// The same on a window given by the first and third point of a rectangle's vertices; 1 for fewer than four points.
int cutAlongGivenWindow(AcDbObjectIdArray& insideIds, bool deleteInside, const AcGePoint3dArray& points,
                        CutRecord* pRecord = nullptr);

// The two corner prompts of the window commands. False for Enter or ESC at either.
bool askCutWindow(AcGePoint3d& corner1, AcGePoint3d& corner2);
