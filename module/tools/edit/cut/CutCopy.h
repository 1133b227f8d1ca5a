// What the window commands share beyond the cut itself.
#pragma once

#include <host/ObjectId.h>
#include <host/Strings.h>

// The temporary blocks, erased again before a command ends.
inline constexpr const ACHAR* kCutBackupBlock = L"ZEL_CUT_BEFORE_BASE_OBJ";
inline constexpr const ACHAR* kCutPieceBlock = L"ZEL_CUT_OBJ_BLK";
inline constexpr const ACHAR* kCutSourceBlock = L"ZEL_CUT_BEFORE_BASE_OBJ_IN_REC";
// The extended-data application that marks a window rectangle.
inline constexpr const ACHAR* kScopeMarkApp = L"xTrimScope";

// The user places the piece block, its base point following the cursor, and it is exploded where it lands; `placed`
// then holds the pieces, in the block's order. The host command's status; ESC places nothing.
int insertCutCopy(AcDbObjectIdArray& placed);
