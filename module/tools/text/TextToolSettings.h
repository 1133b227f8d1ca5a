// Placing and restyling single-line texts as the text tools do: from one set of settings, with an optional frame
// (文字枠) that is linked to its text by the text's handle, and as stamps.
#pragma once

#include "fittings/rooms/TextPlacementSettings.h"
#include "setup/DrawingSetupRecord.h"

#include <host/Geometry.h>
#include <host/ObjectId.h>
#include <host/Texts.h>

#include <string>
#include <unordered_map>
#include <vector>

class CVykEntity;
class CVykSS;
class CVykText;

// The extended data that links a frame to its text.
inline constexpr const wchar_t* kTextFrameApp = L"TEXT_APP";

class TextToolSettings {
public:
    // The modes of the text commands that choose another section than 文字設定.
    enum Mode { StampMode = 11, AttributeMode = 13 };

    // Reads the section of the command with that mode, and the drawing's scale; 1 without a set-up.
    bool load(int mode);

    void setPosition(const AcGePoint3d& position) { m_position = position; }
    void setText(const CString& text) { m_text = text; }
    void setHorizontalMode(int mode) { m_horizontalMode = mode; }
    void setVerticalMode(int mode) { m_verticalMode = mode; }
    void setOnAngle(bool on) { m_settings.AngleFlag = on; }
    void setOnFrame(bool on) { m_settings.FrameFlag = on; }
    bool isOnFrame() const { return m_settings.FrameFlag; }
    CString getLayerName() const { return m_settings.CreateLayer; }

    // Makes the text with its frame and angle. As a stamp, copies of them are placed where the user points instead;
    // each copy's frame is linked to the copy's own text. A size that overflows at the drawing's scale makes nothing.
    bool place(bool stamp);
    // The same text, with its frame and angle, left on the current layer for the caller to finish: its layer may be
    // locked, and then nothing more could be changed once it is there.
    bool makeText(CVykText& text, AcDbObjectId& frameId) const;
    // Onto the settings' layer, as the last change of all. A null frame is left out.
    void putOnLayer(CVykEntity& text, AcDbObjectId frameId) const;
    // Gives an existing single-line text the style, size, layer, angle and a new frame; its words and place stay.
    bool applyToText(const CVykEntity& entity);
    // A frame round the text as it lies unrotated, on the current layer.
    bool makeFrame(const CVykText& text, AcDbObjectId& frameId) const;

private:
    void useStyleOf(CVykText& text) const;
    void rotate(CVykText& text, AcDbObjectId frameId, const AcGePoint3d& center) const;
    double scaled(double paperSize) const { return paperSize * m_scale; }

    // A key that is missing leaves its value as it starts here: no frame, unlike the dialogs' first run.
    TextPlacementSettings m_settings{.FrameFlag = false};
    AcGePoint3d m_position;
    CString m_text;
    int m_horizontalMode = AcDb::kTextAlign;
    int m_verticalMode = AcDb::kTextBase;
    double m_scale = 1;
    DrawingSetupRecord m_setup; // puts the current layer back
};

// Links the frame to the text; false when the data cannot be written.
bool linkTextFrame(AcDbObjectId frameId, AcDbObjectId textId);

// The frames among the entities whose texts are among them too, each as the places of frame and text in the list.
struct TextFrameLink {
    int frame;
    int text;
};
std::vector<TextFrameLink> textFrameLinksAmong(const AcDbObjectIdArray& ids);
// Links each frame among copies of those entities, made in the same order, to the copy of its own text. Copies that
// are fewer or more than the entities are left as they are.
void linkCopiedTextFrames(const std::vector<TextFrameLink>& links, int originalCount, const AcDbObjectIdArray& copies);
// The drawing's text frames, as they are when this is made, by the texts that they are linked to.
class TextFrames {
public:
    TextFrames();
    AcDbObjectIdArray of(AcDbObjectId text) const;
    bool isEmpty() const { return m_byText.empty(); }

private:
    std::unordered_multimap<std::wstring, AcDbObjectId> m_byText; // by the handle that each names
};

// Erases every frame that is linked to one of the texts. False when there are no texts or no frames at all.
bool eraseTextFrames(const CVykSS& texts);
bool eraseTextFrames(const CVykSS& texts, const TextFrames& frames);
