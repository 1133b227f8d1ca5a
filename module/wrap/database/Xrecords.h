// Records (xrecords) and sub-dictionaries in a dictionary: shared by the named-object records and the dictionary paths.
#pragma once

#include "wrap/ResbufPtr.h"
#include "wrap/database/Tables.h"

// The first two need the dictionary open for write.

// The dictionary under the key, open for write; it is made when the key is missing.
Opened<AcDbDictionary> openOrAddDictionary(AcDbDictionary& parent, const ACHAR* key);

// Replaces what the key held, unless the data are refused.
VykResultCode storeXrecord(AcDbDictionary& dictionary, const ACHAR* key, const resbuf& data);

// KeyNotFound for a missing key, Failed for an entry that is no record.
VykResultCode loadXrecord(AcDbObjectId dictionaryId, const ACHAR* key, ResbufPtr& pData);
