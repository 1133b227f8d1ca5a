/*
 * Registers two object classes and files the default entry's id as group 340, after everything the
 * plain dictionary files.
 */
#include "database/dictionaries/PlotStyles.h"

#include "database/GroupCodes.h"

HOST_DEFINE_CLASS(AcDbDictionaryWithDefault, AcDbDictionary, L"ACDBDICTIONARYWDFLT");
HOST_DEFINE_CLASS(AcDbPlaceHolder, AcDbObject, L"ACDBPLACEHOLDER");

void AcDbDictionaryWithDefault::describe(host::GroupFiler& filer)
{
    AcDbDictionary::describe(filer);
    filer.subclass(L"AcDbDictionaryWithDefault");
    filer.field(340, default_);
}
