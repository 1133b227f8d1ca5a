/*
 * Ties the fields of both settings records to their keys in the settings file, and checks that the
 * layers and text styles they name exist. keys() refers to the fields themselves, so loading
 * through it changes the record in place. check() clears the message, treats an empty layer name
 * as settings never made, and otherwise looks up each name through one shared helper.
 */
#include "areas/poly/PolyAreaSettings.h"

#include "wrap/database/CVykLayer.h"
#include "wrap/database/CVykTextStyle.h"

#include <initializer_list>

namespace {

struct Lookup {
    // A reference, so the string has to outlive the lookup; the callers pass members of the record
    // being checked.
    const CString& name;
    bool isLayer;
};

// Names every missing one, in the order given; the message ends with what the user is to do.
bool checkNames(std::initializer_list<Lookup> lookups, const wchar_t* review, CString& message)
{
    bool allFound = true;
    const CVykLayer layers;
    for (const Lookup& lookup : lookups) {
        AcDbObjectId id;
        const VykResultCode found =
            lookup.isLayer ? layers.getIdByName(lookup.name, id) : CVykTextStyle::getIdByName(lookup.name, id);
        // A null id counts as missing too, even if the lookup itself reported success.
        if (failed(found) || id.isNull()) {
            message += L"[" + lookup.name + L"]が見つかりません\n";
            allFound = false;
        }
    }
    // Added even if every name was found, so callers must go by the return value and not by an
    // empty message.
    message += CString(L"\n") + review + L"\n";
    return allFound;
}

} // namespace

SettingsKeys PolyAreaDefinitionSettings::keys()
{
    // The key strings are what the settings file is read by. Renaming one would cut the field off
    // from values already saved.
    return {DialogSettingsSection::PolyAreaDataSet,
            {{L"LineLayer", lineLayer},
             {L"TextLayer", textLayer},
             {L"TextStyle", textStyle},
             {L"TextHeight", textHeight},
             {L"KubunFlg", categoryFlag},
             {L"KigouFlg", symbolFlag},
             {L"AreaFlg", areaFlag},
             {L"Precision", precision},
             {L"RoundFlag", roundFlag},
             {L"AreaType", areaUnit},
             {L"CircumFlg", perimeterFlag},
             {L"CircumPrecision", perimeterPrecision},
             {L"CircumRoundFlag", perimeterRoundFlag},
             {L"LengthType", lengthUnit},
             {L"UnitFlg", unitFlag},
             {L"CircumUnitFlg", perimeterUnitFlag}}};
}

bool PolyAreaDefinitionSettings::check(CString& message) const
{
    message.Empty();
    if (lineLayer.IsEmpty()) {
        message = L"\nポリライン面積定義設定が未設定です。ポリライン面積定義設定を行ってください";
        return false;
    }
    return checkNames({{lineLayer, true}, {textLayer, true}, {textStyle, false}},
                      L"ポリライン面積定義設定を見直してください", message);
}

SettingsKeys PolyAreaTableSettings::keys()
{
    return {DialogSettingsSection::PolyAreaListSet,
            {{L"Layer", layer},
             {L"TextStyle", textStyle},
             {L"TextHeight", textHeight},
             {L"Precision", precision},
             {L"RoundFlag", roundFlag},
             {L"AreaType", areaUnit},
             {L"UnitFlg", unitFlag},
             {L"CircumPrecision", perimeterPrecision},
             {L"CircumRoundFlag", perimeterRoundFlag},
             {L"LengthType", lengthUnit},
             {L"CircumUnitFlg", perimeterUnitFlag},
             {L"PolyListType", listType}}};
}

bool PolyAreaTableSettings::check(CString& message) const
{
    message.Empty();
    if (layer.IsEmpty()) {
        message = L"\nポリライン面積表設定が未設定です。ポリライン面積表設定を行ってください";
        return false;
    }
    return checkNames({{layer, true}, {textStyle, false}}, L"ポリライン面積表定義設定を見直してください", message);
}
