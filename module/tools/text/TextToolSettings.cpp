/*
 * Turns one set of stored text settings into single-line texts with optional frames, and keeps
 * track of which frame belongs to which text. Loading fetches the settings and the drawing scale;
 * each text is then built, framed while level, turned together with its frame, and only then moved
 * onto its layer. The link is the text's handle, written as extended data on the frame, so the
 * frame knows its text but not the other way round. Finding a text's frames therefore means
 * searching the frames, and copied frames have to be linked anew.
 */
#include "tools/text/TextToolSettings.h"

#include "fittings/rooms/BlockCopies.h"
#include "wrap/CVykUtil.h"
#include "wrap/annotation/CVykText.h"
#include "wrap/curves/CVykPolyline.h"
#include "wrap/database/CVykTextStyle.h"
#include "wrap/database/CVykXList.h"
#include "wrap/editor/CVykSS.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <unordered_map>

namespace {

constexpr const wchar_t* kStampBlock = L"VORNSTAMPBLK";

// Only 13 and 11 have sections of their own; every other mode, such as 6 for a middle placement,
// shares SetTxt.
DialogSettingsSection sectionOf(int mode)
{
    switch (mode) {
    case TextToolSettings::AttributeMode:
        return DialogSettingsSection::EditAttText;
    case TextToolSettings::StampMode:
        return DialogSettingsSection::StampSet;
    default:
        return DialogSettingsSection::SetTxt;
    }
}

double radiansOf(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// The handle text that a frame names, if it is one.
std::optional<std::wstring> linkedHandleOf(AcDbObjectId id)
{
    CVykXDataList link;
    CString handle;
    if (failed(CVykEntity(id).getXData(kTextFrameApp, link)) || failed(link.getString(0, handle)))
        return std::nullopt;
    return std::wstring(static_cast<const wchar_t*>(handle));
}

} // namespace

bool TextToolSettings::load(int mode)
{
    // The scale is read apart from the section because sizes are stored as paper sizes: a height
    // of 3 at scale 100 is drawn 300 high.
    m_settings.textToolKeys(sectionOf(mode)).load();
    return DrawingSetupRecord::readDrawingScale(m_scale);
}

void TextToolSettings::useStyleOf(CVykText& text) const
{
    text.setCachedStyle(textStyleOrCurrent(m_settings.TextStyle));
}

bool TextToolSettings::makeText(CVykText& text, AcDbObjectId& frameId) const
{
    // Checked before anything is created, so an overflowing height leaves nothing behind in the
    // drawing.
    if (!std::isfinite(scaled(m_settings.TextHeight)))
        return false;
    useStyleOf(text);
    text.setCachedHeight(scaled(m_settings.TextHeight));
    text.setCachedPosition(m_position);
    text.setCachedModes(m_horizontalMode, m_verticalMode);
    text.setCachedText(m_text);
    if (failed(text.create()))
        return false;
    text.setWidthFactor(m_settings.TextWidth);

    // The frame is drawn before the turn because it is built from the text's extents, which fit
    // closely only while the text is level. frameId is written only when a frame is drawn, so pass
    // a null one in.
    if (m_settings.FrameFlag && !makeFrame(text, frameId)) {
        text.erase();
        return false;
    }
    if (m_settings.AngleFlag)
        rotate(text, frameId, m_position);
    return true;
}

bool TextToolSettings::place(bool stamp)
{
    CVykText text;
    AcDbObjectId frameId;
    if (!makeText(text, frameId))
        return false;
    if (!stamp) {
        putOnLayer(text, frameId);
        return true;
    }

    AcDbObjectIdArray ids;
    if (!frameId.isNull())
        ids.append(frameId);
    // The frame goes in ahead of its text, so a framed stamp gives the single link {0, 1}. The
    // callback uses those places to find the frame and text among the parts of each copy.
    ids.append(text.id());
    const std::vector<TextFrameLink> links = textFrameLinksAmong(ids);
    placeExplodedCopies(kStampBlock, ids, m_position, m_settings.CreateLayer,
                        [&](const AcDbObjectIdArray& parts) { linkCopiedTextFrames(links, ids.length(), parts); });
    return true;
}

void TextToolSettings::putOnLayer(CVykEntity& text, AcDbObjectId frameId) const
{
    text.setLayer(m_settings.CreateLayer);
    if (!frameId.isNull())
        CVykEntity(frameId).setLayer(m_settings.CreateLayer);
}

void TextToolSettings::rotate(CVykText& text, AcDbObjectId frameId, const AcGePoint3d& center) const
{
    // The text is set to the angle while the frame is turned by it, so the two agree only if the
    // text stood at 0 and the frame was drawn level. The centre must be the point about which the
    // text itself turns.
    const double angle = radiansOf(m_settings.Angle);
    text.setRotation(angle);
    if (!frameId.isNull())
        CVykEntity(frameId).rotate(angle, center, AcGeVector3d::kZAxis);
}

bool TextToolSettings::applyToText(const CVykEntity& entity)
{
    CVykText text;
    if (!std::isfinite(scaled(m_settings.TextHeight)) || failed(text.attach(entity.id())))
        return false;
    text.setTextStyle(textStyleOrCurrent(m_settings.TextStyle));
    text.setHeight(scaled(m_settings.TextHeight));
    text.setWidthFactor(m_settings.TextWidth);
    // Levelled first, so that the new frame is measured square to the axes and the later turn
    // starts from 0.
    text.setRotation(0);

    AcDbObjectId frameId;
    if (m_settings.FrameFlag && !makeFrame(text, frameId)) {
        // Without a frame the text still gets its layer, and the style and size already set stay;
        // only the angle is left out.
        text.setLayer(m_settings.CreateLayer);
        return false;
    }
    if (m_settings.AngleFlag) {
        // A text on its left baseline turns about its start; any other about its alignment point.
        int horizontal = 0, vertical = 0;
        text.getCachedModes(horizontal, vertical);
        const bool fromStart = horizontal == AcDb::kTextLeft && vertical == AcDb::kTextBase;
        rotate(text, frameId, fromStart ? text.getCachedPosition() : text.getCachedAlignmentPoint());
    }
    putOnLayer(text, frameId);
    return true;
}

bool TextToolSettings::makeFrame(const CVykText& text, AcDbObjectId& frameId) const
{
    AcGePoint3d maxPoint, minPoint;
    // A text that cannot be measured gets a square about its position, with sides of twice the
    // offset.
    if (failed(text.getExtentPoints(maxPoint, minPoint)))
        maxPoint = minPoint = text.getCachedPosition();
    const double m = scaled(m_settings.FrameOffset);
    if (!std::isfinite(m))
        return false;
    // The offset is scaled like the height. Extents from (0,0) to (30,3) with a scaled offset of 1
    // give a frame from (-1,-1) to (31,4).
    const AcGePoint3d corner(minPoint.x - m, minPoint.y - m, 0);
    const AcGePoint3d opposite(maxPoint.x + m, maxPoint.y + m, 0);

    CVykPolyline frame;
    // The first corner is repeated at the end, since the polyline is created as open and would
    // otherwise lack its fourth side.
    frame.setVertices({corner, {opposite.x, corner.y, 0}, opposite, {corner.x, opposite.y, 0}, corner});
    constexpr bool kOpen = true;
    if (failed(frame.createPolyline(kOpen, CVykEntity::kByLayer)))
        return false;
    frameId = frame.id();
    return linkTextFrame(frameId, text.id());
}

bool linkTextFrame(AcDbObjectId frameId, AcDbObjectId textId)
{
    CVykXDataList link;
    link.setAppName(kTextFrameApp);
    link.addString(CVykEntity(textId).getHandleText());
    return succeeded(CVykEntity(frameId).setXData(link));
}

std::vector<TextFrameLink> textFrameLinksAmong(const AcDbObjectIdArray& ids)
{
    // All texts are collected before any frame is looked up, because a frame may stand ahead of
    // its text in the list. The exact class test keeps out classes derived from AcDbText, such as
    // attributes.
    std::unordered_map<std::wstring, int> textAt;
    for (int i = 0; i < ids.length(); ++i) {
        if (CVykEntity(ids[i]).isExactly<AcDbText>())
            textAt.emplace(static_cast<const wchar_t*>(CVykEntity(ids[i]).getHandleText()), i);
    }
    std::vector<TextFrameLink> links;
    for (int i = 0; i < ids.length(); ++i) {
        if (const std::optional<std::wstring> handle = linkedHandleOf(ids[i])) {
            if (const auto found = textAt.find(*handle); found != textAt.end())
                links.push_back({i, found->second});
        }
    }
    return links;
}

void linkCopiedTextFrames(const std::vector<TextFrameLink>& links, int originalCount, const AcDbObjectIdArray& copies)
{
    // Links are places in the list, so they mean nothing once the counts differ. With equal
    // counts, link {0, 1} joins copies[0] to copies[1].
    if (copies.length() != originalCount)
        return;
    for (const auto [frame, text] : links)
        linkTextFrame(copies[frame], copies[text]);
}

TextFrames::TextFrames()
{
    CVykSS frames;
    if (failed(CVykUtil::selectAll(frames, CVykUtil::buildXDataAppFilter(kTextFrameApp).get())))
        return;
    for (const AcDbObjectId id : frames) {
        // Several frames may name the same text, hence a multimap: each of them is kept and later
        // found.
        if (const std::optional<std::wstring> handle = linkedHandleOf(id))
            m_byText.emplace(*handle, id);
    }
}

AcDbObjectIdArray TextFrames::of(AcDbObjectId text) const
{
    AcDbObjectIdArray found;
    const auto [first, last] = m_byText.equal_range(static_cast<const wchar_t*>(CVykEntity(text).getHandleText()));
    for (auto frame = first; frame != last; ++frame)
        found.append(frame->second);
    return found;
}

bool eraseTextFrames(const CVykSS& texts)
{
    return eraseTextFrames(texts, TextFrames());
}

bool eraseTextFrames(const CVykSS& texts, const TextFrames& frames)
{
    // True means that there was something to search, not that a frame was erased: texts without
    // frames of their own still give true.
    if (texts.isEmpty() || frames.isEmpty())
        return false;
    AcDbObjectIdArray linked;
    for (const AcDbObjectId id : texts)
        linked.append(frames.of(id));
    CVykUtil::eraseIds(linked);
    return true;
}
