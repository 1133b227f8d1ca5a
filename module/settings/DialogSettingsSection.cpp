#include "settings/DialogSettingsSection.h"

#include <array>

namespace {

constexpr std::array<const wchar_t*, 64> kSectionNames{
    L"AutoLay",
    L"Chamfer",
    L"ChgTxt",
    L"HashiraSize", // 0
    L"HashiraYori",
    L"HashiraSet",
    L"KabeSet",
    L"KabeSize", // 4
    L"ChTategu",
    L"TateguSet",
    L"CurrebtDwgSet",
    L"DrawSet", // 8
    L"EditTxt",
    L"Hashira",
    L"Kabe",
    L"Laychg", // 12
    nullptr,
    nullptr,
    nullptr,
    L"PlurakTxtEdit", // 16
    L"SetAreaSansya",
    L"SetBlk",
    L"SetSansya",
    L"SetTxt", // 20
    L"StampRegDel",
    L"StampSet",
    L"Tategu",
    L"TateguChildHoraku", // 24
    L"TateguKigou",
    L"RoomKigou",
    L"RoomKigouSet",
    L"Grid", // 28
    L"GridKigou",
    L"YukaAreaSet",
    L"YukaAreaList",
    L"PolyAreaSet", // 32
    L"StampSet",
    L"PolyAreaDataSet",
    L"PolyAreaListSet",
    L"ImportPolyline", // 36
    L"SymbolReg",
    L"DWGOPERATE",
    L"LineTwo",
    L"LineThree", // 40
    L"Jimen",
    L"Ishi",
    L"Tatami",
    L"RoomKigouMain", // 44
    L"EditAttText",
    L"ExtOffset1",
    L"ExtOffset2",
    L"TateguListSet", // 48
    L"EnveSet",
    L"Grid2Pnt",
    L"TsuboFactor",
    L"Dannnetsuzai", // 52
    L"IshiEx",
    L"CrtHKo",
    L"CrtAngle",
    L"LineOffset", // 56
    L"TateguTouroku",
    L"ScopeCopy",
    L"ScopeCutCopy",
    L"EnveContinue", // 60
};

} // namespace

const wchar_t* nameOf(DialogSettingsSection section)
{
    const auto index = static_cast<std::size_t>(section);
    return index < kSectionNames.size() ? kSectionNames[index] : nullptr;
}
