// The module's door to the host's prompts. Outputs are written only with VykUiResult::Normal.
#pragma once

#include "wrap/VykUiResult.h"

#include <host/Geometry.h>
#include <host/ObjectId.h>
#include <host/ResultBuffer.h>
#include <host/Strings.h>

class CVykEntity;
class CVykSS;

// What the host's RTNORM, RTNONE, RTCAN and RTKWORD mean; every other status is an Error.
VykUiResult toUiResult(int hostStatus);

class CVykUI {
public:
    virtual ~CVykUI() = default;

    // Arms the next prompt with the RSG_ flags of <host/Input.h>. Keywords are separated by spaces.
    static VykUiResult initGet(int flags, const ACHAR* keywords);
    // The keyword or free text of the last prompt.
    static VykUiResult getInput(CString& text);

    // Refuses Enter, so the answer is Normal, Cancelled or Error. `keyword` is emptied first.
    static VykUiResult getKword(const ACHAR* prompt, const ACHAR* keywords, CString& keyword);
    // The same with flags of the caller's choice; Enter, where they allow it, is None.
    static VykUiResult getKwordWithFlags(const ACHAR* prompt, int flags, const ACHAR* keywords, CString& keyword);
    // A space ends the text. Enter alone is an empty text.
    static VykUiResult getString(const ACHAR* prompt, CString& text);
    static VykUiResult getInt(const ACHAR* prompt, int& value);
    static VykUiResult getReal(const ACHAR* prompt, double& value);
    static VykUiResult getPoint(const ACHAR* prompt, AcGePoint3d& point);
    static VykUiResult getPointWithBase(const AcGePoint3d& base, const ACHAR* prompt, AcGePoint3d& point);
    static VykUiResult getCorner(const AcGePoint3d& base, const ACHAR* prompt, AcGePoint3d& corner);

    // An empty selection is an Error, never None. The first appends, the second replaces, and the third leaves a
    // set for the caller to free: give it HostSelection::out().
    static VykUiResult selectWithPrompt(const ACHAR* prompt, AcDbObjectIdArray& ids, const resbuf* pFilter = nullptr);
    static VykUiResult selectWithPromptSS(const ACHAR* prompt, CVykSS& set, const resbuf* pFilter = nullptr);
    static VykUiResult selectWithPromptAdsName(const ACHAR* prompt, ads_name set, const resbuf* pFilter = nullptr);

    // One pick. A miss is an Error, and so is Enter: the host tells them apart only by ERRNO.
    static VykUiResult pickEntity(const ACHAR* prompt, CVykEntity& entity);
    static VykUiResult pickEntityWithPoint(const ACHAR* prompt, CVykEntity& entity, AcGePoint3d& point);
    static VykUiResult pickObjectId(const ACHAR* prompt, AcDbObjectId& id);
    static VykUiResult pickObjectIdWithPoint(const ACHAR* prompt, AcDbObjectId& id, AcGePoint3d& point);
    static VykUiResult pickAdsNameWithPoint(const ACHAR* prompt, ads_name entity, AcGePoint3d& point);

    // Appends the chosen drawings; Cancelled when the dialog is cancelled or fails.
    static VykUiResult getDwgFiles(const ACHAR* title, const ACHAR* defaultName, int flags, CStringArray& paths);

    // Drags an image of the entities, held at `base`, and gives the point where it was put. The entities themselves
    // do not move. Enter is an Error.
    static VykUiResult dragEntities(const ACHAR* prompt, const AcDbObjectIdArray& ids, const AcGePoint3d& base,
                                    AcGePoint3d& point);
};
