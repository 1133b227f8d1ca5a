// The set-up of a drawing (図面設定): its paper, scale, frame and layers. The drawing keeps it as twelve records.
#pragma once

#include "settings/SettingsKeys.h"
#include "wrap/database/CVykLayer.h"

#include <host/Strings.h>

class CVykBlockDef;

enum class FrameType { Rectangle = 2, None = 3, Drawing = 4 };
enum class LayoutMode { Model = 1, Layouts = 2 };

// When it ends, the layer that was current at its construction is current again.
class DrawingSetupRecord {
public:
    const CString& getPaperName() const { return paperName; }
    double getPaperWidth() const { return paperWidth; }
    double getPaperHeight() const { return paperHeight; }
    double getScale() const { return scale; }
    double getLtScale() const { return ltScale; }
    double getTextHeight() const { return textHeight; }
    FrameType getFrameType() const { return frameType; }
    const CString& getFramePath() const { return framePath; }
    LayoutMode getLayoutMode() const { return layoutMode; }
    const CString& getLayerSetName() const { return layerSetName; }
    int getLayerSetFlag() const { return layerSetFlag; }
    const CString& getLayerSetPath() const { return layerSetPath; }

    void setPaperName(const CString& value) { paperName = value; }
    void setPaperWidth(double value) { paperWidth = value; }
    void setPaperHeight(double value) { paperHeight = value; }
    void setScale(double value) { scale = value; }
    void setLtScale(double value) { ltScale = value; }
    void setTextHeight(double value) { textHeight = value; }
    void setFrameType(FrameType value) { frameType = value; }
    void setFramePath(const CString& value) { framePath = value; }
    void setLayoutMode(LayoutMode value) { layoutMode = value; }
    void setLayerSetName(const CString& value) { layerSetName = value; }
    void setLayerSetFlag(int value) { layerSetFlag = value; }
    void setLayerSetPath(const CString& value) { layerSetPath = value; }

    // The set-up that was confirmed last, as the settings file remembers it.
    void loadLastUsed();
    void saveLastUsed();

    // ---- The working drawing's records

    static bool hasDrawingSetup();
    // False, with the value left alone, when the drawing has no scale.
    static bool readDrawingScale(double& drawingScale);
    // False at the first record that is missing; the fields read until then keep their new values.
    bool readDrawingSetup();
    // Writes the records and applies them.
    bool writeDrawingSetup() const;

    // ---- Making the drawing follow the set-up

    // The linetype scale, the limits, and the sizes of the styles that have "QVN_" in their name.
    void applyDrawingSetup() const;
    bool applyLayerSet() const;
    // A frame drawing that cannot be read fails both, and leaves the old frames.
    bool insertDrawingFrame(bool keepOld) const;
    bool insertFrameInLayouts() const;
    static void eraseDrawingFrames();

private:
    SettingsKeys keys();

    template <class Setup, class Visit>
    static bool forEachRecord(Setup& setup, Visit visit);

    bool hasFrame() const { return frameType == FrameType::Rectangle || frameType == FrameType::Drawing; }
    bool prepareFrame(CVykBlockDef& frameBlock) const;
    bool placeFrame(const CVykBlockDef& frameBlock, const CString& layout) const;

    CString paperName;
    double paperWidth = 0; // in millimetres, like the height and the text height
    double paperHeight = 0;
    double scale = 1; // 100 for 1/100
    double ltScale = 1;
    double textHeight = 0;
    FrameType frameType{};
    CString framePath;
    LayoutMode layoutMode{};
    CString layerSetName;
    int layerSetFlag = 0; // 1 to create the layer set's layers
    CString layerSetPath; // the folder of layerSetName
    CVykLayer savedLayer;
};

// A size on paper as a size in the drawing; unchanged when the drawing has no set-up.
double applyDrawingScale(double paperSize);

// False, after telling the user to set it up, when the drawing has no set-up.
bool requireDrawingSetup();
void reportMissingDrawingSetup();
