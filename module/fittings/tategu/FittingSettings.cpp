/*
 * Supports the fitting page: it moves a registered fitting into the page's values, ties those
 * values to their stored names, and turns kinds into pictures and buttons into kinds. The tables
 * and button arrays are indexed by the number of the kind, so their order must follow FittingKind.
 */
#include "fittings/tategu/FittingSettings.h"

#include "resources/tategu/resource.h"

#include <host/MessageBox.h>

// Copies only what a record holds; the page's kind and name stay as they are, so the caller has to
// set them itself.
void FittingPageSettings::take(const FittingRecord& record)
{
    width = record.width;
    parentWidth = record.parentWidth;
    createType = record.createType;
    offsetFlag = record.offsetFlag;
    offset = record.offset;
    envelopeFlag = record.envelopeFlag;
}

// These names identify the stored values, so renaming one would lose touch with what was saved
// under it.
SettingsKeys FittingPageSettings::keys()
{
    return {DialogSettingsSection::ChTategu,
            {{L"TateguType", kind},
             {L"TateguName", name},
             {L"TateguWidth", width},
             {L"TateguOyaWidth", parentWidth},
             {L"TateguCrtType", createType},
             {L"TateguOffsetFlag", offsetFlag},
             {L"TateguOffset", offset},
             {L"TateguEnvelopeFlag", envelopeFlag}}};
}

UINT kindPicture(FittingKind kind, bool centred)
{
    // Both tables need an entry for each kind in enum order; one left out would still compile and
    // yield 0.
    static constexpr UINT kCentred[kFittingKindCount] = {IDB_TATEGU_SINGLE_CENTRE,  IDB_TATEGU_DOUBLE_CENTRE,
                                                         IDB_TATEGU_UNEQUAL_CENTRE, IDB_TATEGU_SLIDING_CENTRE,
                                                         IDB_TATEGU_FIXED_CENTRE,   IDB_TATEGU_OPENING_CENTRE};
    static constexpr UINT kAtEnd[kFittingKindCount] = {IDB_TATEGU_SINGLE_END,  IDB_TATEGU_DOUBLE_END,
                                                       IDB_TATEGU_UNEQUAL_END, IDB_TATEGU_SLIDING_END,
                                                       IDB_TATEGU_FIXED_END,   IDB_TATEGU_OPENING_END};
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= kFittingKindCount)
        return 0;
    return centred ? kCentred[index] : kAtEnd[index];
}

// The position in the array is the kind, so the id at index 3 gives Sliding; an id not in the
// array falls back to SingleSwing.
FittingKind kindOfButton(UINT id, const int (&buttons)[kFittingKindCount])
{
    for (int kind = 0; kind < kFittingKindCount; ++kind) {
        if (buttons[kind] == static_cast<int>(id))
            return static_cast<FittingKind>(kind);
    }
    return FittingKind::SingleSwing;
}

// The format needs exactly one %s, which receives the name.
bool askAboutFitting(const wchar_t* format, const CString& name)
{
    CString question;
    question.Format(format, name.GetString());
    return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}
