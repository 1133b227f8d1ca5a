// Fills the current space of the working drawing, and reads it back in the order of creation.
//
// Adding takes a layer's name, and makes that layer if need be; without one the entity goes on the current layer.
// Reading takes one too, and then gives only what is on that layer.
#pragma once

#include "support/AnyText.h"
#include "support/Shapes.h"

#include <host/ObjectId.h>

#include <memory>

class AcDbEntity;

namespace support {

enum class LayerState { Normal, Off, Frozen, Locked };

/// Makes the layer unless it exists, and gives it that state.
AcDbObjectId addLayer(const AnyText& name, LayerState state = LayerState::Normal);
void setCurrentLayer(const AnyText& name);
std::string currentLayer();
std::vector<std::string> layerNames();
/// Those of the block definitions, anonymous ones included.
std::vector<std::string> blockNames();

AcDbObjectId add(std::unique_ptr<AcDbEntity> entity, const AnyText& layer = {});
AcDbObjectId add(const Line& line, const AnyText& layer = {});
AcDbObjectId add(const Arc& arc, const AnyText& layer = {});
AcDbObjectId add(const Circle& circle, const AnyText& layer = {});
AcDbObjectId add(const Polyline& polyline, const AnyText& layer = {});
/// A single-line text that starts at its place.
AcDbObjectId add(const Text& text, const AnyText& layer = {});
std::vector<AcDbObjectId> add(const std::vector<Line>& lines, const AnyText& layer = {});

std::vector<AcDbObjectId> entities(const AnyText& layer = {});
/// Their names in files: "LINE", "INSERT".
std::vector<std::string> entityKinds(const AnyText& layer = {});
/// Null in an empty space.
AcDbObjectId lastEntity();

/// The entities of a class: `entitiesOf(AcDbHatch::desc())`. Look into them with host::peek (database/Access.h).
std::vector<AcDbObjectId> entitiesOf(const AcRxClass* kind, const AnyText& layer = {});

std::vector<Line> lines(const AnyText& layer = {});
std::vector<Arc> arcs(const AnyText& layer = {});
std::vector<Circle> circles(const AnyText& layer = {});
std::vector<Polyline> polylines(const AnyText& layer = {});
/// Single-line and multiline ones.
std::vector<Text> texts(const AnyText& layer = {});
std::vector<std::string> textContents(const AnyText& layer = {});

using TableCells = std::vector<std::vector<std::string>>;
/// The texts of a table, row by row; by default of the last table made.
TableCells tableCells(AcDbObjectId table = {});

// These throw when the id is no live entity of that kind.

Line lineOf(AcDbObjectId id);
Arc arcOf(AcDbObjectId id);
Circle circleOf(AcDbObjectId id);
Polyline polylineOf(AcDbObjectId id);
Text textOf(AcDbObjectId id);
std::string layerOf(AcDbObjectId id);
Box extentsOf(AcDbObjectId id);

} // namespace support
