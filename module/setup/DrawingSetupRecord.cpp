#include "setup/DrawingSetupRecord.h"

#include "wrap/database/CVykDatabase.h"
#include "wrap/database/CVykXList.h"

#include <host/MessageBox.h>

#include <cstdint>

namespace {

constexpr const wchar_t* kDictionary = L"BRNW_DICT_DWG_INF";
constexpr const wchar_t* kScaleRecord = L"BRNW_REC_SCALE";
// Drawings of early versions lack this one.
constexpr const wchar_t* kLayerSetPathRecord = L"BRNW_REC_LAYPATH";

// A value of the wrong kind leaves a text or a real as it was, and makes an integer 0.
template <class Field>
bool readRecord(const wchar_t* name, Field& field)
{
    CVykXRecordList list;
    if (failed(CVykDatabase().readRecord(kDictionary, name, list)))
        return false;
    if constexpr (std::is_same_v<Field, CString>) {
        list.getString(0, field);
    } else if constexpr (std::is_same_v<Field, double>) {
        list.getReal(0, field);
    } else {
        int number = 0;
        list.getInt16(0, number);
        field = static_cast<Field>(number);
    }
    return true;
}

template <class Field>
bool writeRecord(const wchar_t* name, const Field& field)
{
    CVykXRecordList list;
    if constexpr (std::is_same_v<Field, CString>)
        list.addString(field);
    else if constexpr (std::is_same_v<Field, double>)
        list.addReal(field);
    else
        list.addInt16(static_cast<int>(field));
    return succeeded(CVykDatabase().writeRecord(kDictionary, name, list));
}

} // namespace

// Calls `visit(name, field)` for one record after the other, for as long as it answers true.
template <class Setup, class Visit>
bool DrawingSetupRecord::forEachRecord(Setup& setup, Visit visit)
{
    return visit(L"BRNW_REC_YOSI", setup.paperName) && visit(L"BRNW_REC_HOR", setup.paperWidth) &&
           visit(L"BRNW_REC_VER", setup.paperHeight) && visit(kScaleRecord, setup.scale) &&
           visit(L"BRNW_REC_TXTHEIGHT", setup.textHeight) && visit(L"BRNW_REC_LTSCALE", setup.ltScale) &&
           visit(L"BRNW_REC_WAKUTYPE", setup.frameType) && visit(L"BRNW_REC_PATH", setup.framePath) &&
           visit(L"BRNW_REC_LAYOUT", setup.layoutMode) && visit(L"BRNW_REC_LAYSET", setup.layerSetName) &&
           visit(kLayerSetPathRecord, setup.layerSetPath) && visit(L"BRNW_REC_LAYSETCHK", setup.layerSetFlag);
}

SettingsKeys DrawingSetupRecord::keys()
{
    return {DialogSettingsSection::DrawSet,
            {{L"BRNW_REC_YOSI", paperName},
             {L"BRNW_REC_HOR", paperWidth},
             {L"BRNW_REC_VER", paperHeight},
             {kScaleRecord, scale},
             {L"BRNW_REC_LTSCALE", ltScale},
             {L"BRNW_REC_TXTHEIGHT", textHeight},
             {L"BRNW_REC_WAKUTYPE", frameType},
             {L"BRNW_REC_LAYOUT", layoutMode},
             {L"BRNW_REC_PATH", framePath},
             {L"BRNW_REC_LAYSET", layerSetName},
             {L"BRNW_REC_LAYSETCHK", layerSetFlag},
             {kLayerSetPathRecord, layerSetPath}}};
}

void DrawingSetupRecord::loadLastUsed()
{
    keys().load();
    // The drawing keeps these as 16-bit numbers: the file's number means what it will mean there.
    const auto lowBits = [](auto value) { return static_cast<decltype(value)>(static_cast<std::int16_t>(value)); };
    frameType = lowBits(frameType);
    layoutMode = lowBits(layoutMode);
    layerSetFlag = lowBits(layerSetFlag);
}

void DrawingSetupRecord::saveLastUsed()
{
    keys().save();
}

bool DrawingSetupRecord::hasDrawingSetup()
{
    const DrawingSetupRecord any;
    return forEachRecord(any, [](const CString& name, const auto&) {
        return name == kLayerSetPathRecord || succeeded(CVykDatabase().hasRecord(kDictionary, name));
    });
}

bool DrawingSetupRecord::readDrawingScale(double& drawingScale)
{
    return readRecord(kScaleRecord, drawingScale);
}

bool DrawingSetupRecord::readDrawingSetup()
{
    return hasDrawingSetup() &&
           forEachRecord(*this, [](const wchar_t* name, auto& field) { return readRecord(name, field); });
}

bool DrawingSetupRecord::writeDrawingSetup() const
{
    if (!forEachRecord(*this, [](const wchar_t* name, const auto& field) { return writeRecord(name, field); }))
        return false;
    applyDrawingSetup();
    return true;
}

double applyDrawingScale(double paperSize)
{
    double scale = 1;
    DrawingSetupRecord::readDrawingScale(scale);
    return paperSize * scale;
}

bool requireDrawingSetup()
{
    if (DrawingSetupRecord::hasDrawingSetup())
        return true;
    reportMissingDrawingSetup();
    return false;
}

void reportMissingDrawingSetup()
{
    AfxMessageBox(L"図面設定が未設定です。図面設定を行ってください");
}
