// The operations of DrawingSetupRecord that make the drawing follow it.
#include "setup/DrawingSetupRecord.h"

#include "base/FileUtil.h"
#include "common/geometry/PointLists.h"
#include "common/input/Selecting.h"
#include "setup/LayerSetList.h"
#include "wrap/CVykUtil.h"
#include "wrap/annotation/CVykDimStyleDef.h"
#include "wrap/blocks/CVykBlock.h"
#include "wrap/curves/CVykPolyline.h"
#include "wrap/database/CVykLayer.h"
#include "wrap/database/CVykLayout.h"
#include "wrap/database/CVykTextStyle.h"

namespace {

constexpr const wchar_t* kFrameLayer = L"QVN_ZUWAKU";
constexpr const wchar_t* kModelLayout = L"Model";

// Resizes each style of the module's own, and makes the main one current.
template <class Style, class Resize>
void adjustOwnStyles(const wchar_t* mainStyle, Resize resize)
{
    Style style;
    CStringArray names;
    style.getNames(names);
    for (const CString& name : names) {
        if (name.Find(L"QVN_") < 0 || failed(style.attachByName(name)))
            continue;
        resize(style);
        if (name == mainStyle)
            style.setCurrent();
    }
}

bool placeRectangle(double width, double height, const CString& layout)
{
    CVykPolyline rectangle;
    rectangle.setTargetSpace(layout);
    rectangle.setVertices(getRectangleCorners({}, {width, height, 0}, /*closed=*/false));
    if (failed(rectangle.createPolyline(/*open=*/false)))
        return false;
    rectangle.setLayer(kFrameLayer);
    return true;
}

bool placeBlock(const CVykBlockDef& definition, double scale, const CString& layout)
{
    CVykBlock block;
    block.setTargetSpace(layout);
    block.setBlockDef(definition);
    block.setScaleFactors(AcGeScale3d(scale));
    if (failed(block.insert()))
        return false;
    block.setLayer(kFrameLayer);
    return true;
}

} // namespace

void DrawingSetupRecord::applyDrawingSetup() const
{
    CVykUtil::setSysVarReal(L"LTSCALE", ltScale);
    CVykUtil::setSysVarPoint2d(L"LIMMIN", {0, 0});
    CVykUtil::setSysVarPoint2d(L"LIMMAX", {paperWidth * scale, paperHeight * scale});
    adjustOwnStyles<CVykTextStyle>(L"QVN_TXT_STYLE",
                                   [this](CVykTextStyle& style) { style.setTextSize(applyDrawingScale(textHeight)); });
    adjustOwnStyles<CVykDimStyleDef>(L"QVN_DIM_STYLE1", [this](CVykDimStyleDef& style) { style.setDimscale(scale); });
}

bool DrawingSetupRecord::applyLayerSet() const
{
    return LayerSetList{layerSetPath + L"\\" + layerSetName}.createLayerSetLayers();
}

bool DrawingSetupRecord::insertDrawingFrame(bool keepOld) const
{
    if (!hasFrame())
        return true;
    CVykBlockDef frameBlock;
    if (!prepareFrame(frameBlock))
        return false;
    if (!keepOld)
        eraseDrawingFrames();
    return placeFrame(frameBlock, kModelLayout);
}

bool DrawingSetupRecord::insertFrameInLayouts() const
{
    CVykBlockDef frameBlock;
    if (hasFrame() && !prepareFrame(frameBlock))
        return false;
    eraseDrawingFrames();
    if (!hasFrame())
        return true;

    const CVykLayout layouts;
    CString formerLayout;
    CStringArray names;
    layouts.getCurrentName(formerLayout);
    layouts.getNames(names);

    bool placedAll = true;
    for (const CString& name : names) {
        if (name != kModelLayout)
            placedAll &= succeeded(layouts.setCurrent(name)) && placeFrame(frameBlock, name);
    }
    layouts.setCurrent(formerLayout);
    return placedAll;
}

void DrawingSetupRecord::eraseDrawingFrames()
{
    eraseEntitiesOnLayer(kFrameLayer);
}

bool DrawingSetupRecord::prepareFrame(CVykBlockDef& frameBlock) const
{
    CVykLayer().create(kFrameLayer);
    return frameType != FrameType::Drawing ||
           succeeded(frameBlock.insertDrawing(getFileTitleFromPath(framePath), framePath));
}

bool DrawingSetupRecord::placeFrame(const CVykBlockDef& frameBlock, const CString& layout) const
{
    const bool placed = frameType == FrameType::Drawing
                            ? placeBlock(frameBlock, scale, layout)
                            : placeRectangle(paperWidth * scale, paperHeight * scale, layout);
    if (placed)
        CVykUtil::zoom(VykZoomMode::Extents);
    return placed;
}
