// What the fitting dialog keeps between runs: the fitting on its first page, the two layers on its second.
#pragma once

#include "fittings/tategu/FittingList.h"
#include "settings/SettingsKeys.h"

struct FittingPageSettings {
    FittingKind kind = FittingKind::SingleSwing;
    CString name;
    double width = 0;
    double parentWidth = 0;
    int createType = 0; // a FittingBase; any other number counts as the end
    bool offsetFlag = true;
    double offset = 0;
    bool envelopeFlag = true;

    bool isCentred() const { return createType == static_cast<int>(FittingBase::Centre); }
    FittingRecord record() const { return {width, parentWidth, createType, offsetFlag, offset, envelopeFlag}; }
    void take(const FittingRecord& record);

    SettingsKeys keys();
};

struct FittingLayerSettings {
    CString fittingLayer;
    CString wallLayer; // the wall command's, which this dialog only reads
};

// The kind whose button, among the buttons in the order of the kinds, has that id; the first for no such button.
FittingKind kindOfButton(UINT id, const int (&buttons)[kFittingKindCount]);

// Asks about the fitting with the name in place of %s; true for Yes.
bool askAboutFitting(const wchar_t* format, const CString& name);

// The picture of a kind's button, with the base point at the centre or at one end; 0 for a number that is no kind.
UINT kindPicture(FittingKind kind, bool centred);
