// The layers of the working drawing, by name; at the same time a scope guard for the current layer.
#pragma once

#include "wrap/database/CVykDatabase.h"

#include <map>

class AcCmColor;

struct LayerStatus {
    bool locked = false;
    bool frozen = false;
    bool off = false;

    bool operator==(const LayerStatus&) const = default;
};

using LayerStatusMap = std::map<CString, LayerStatus>;

// The layer that was current at construction is made current again at destruction, whoever changed it meanwhile.
// So a change of the current layer that is meant to last must be made after every CVykLayer in scope has ended.
class CVykLayer {
public:
    CVykLayer();
    CVykLayer(const CVykLayer&) = delete;
    CVykLayer& operator=(const CVykLayer&) = delete;
    virtual ~CVykLayer();

    // What the destructor does, ahead of time.
    void restoreCurrent() const;

    VykResultCode exists(const ACHAR* name) const; // Ok or NotFound
    // A new layer is CONTINUOUS. One that exists is left as it is, and is Ok.
    VykResultCode create(const ACHAR* name) const;
    VykResultCode getCount(int& count) const;
    VykResultCode getNames(CStringArray& names) const; // appends, in table order

    // Keeps the entries that the map already has.
    VykResultCode saveAllStatus(LayerStatusMap& states) const;
    // Leaves the layers alone that the map does not name.
    VykResultCode restoreAllStatus(const LayerStatusMap& states) const;

    // ---- A missing layer gives Failed

    VykResultCode getCurrentName(CString& name) const;
    VykResultCode setCurrent(const ACHAR* name) const;
    VykResultCode getIdByName(const ACHAR* name, AcDbObjectId& id) const;
    VykResultCode getNameById(AcDbObjectId id, CString& name) const;

    VykResultCode isLocked(const ACHAR* name, bool& locked) const;
    VykResultCode setLocked(const ACHAR* name, bool locked) const;
    VykResultCode isFrozen(const ACHAR* name, bool& frozen) const;
    VykResultCode setFrozen(const ACHAR* name, bool frozen) const;
    VykResultCode isOff(const ACHAR* name, bool& off) const;
    VykResultCode setOff(const ACHAR* name, bool off) const;
    VykResultCode getFlags(const ACHAR* name, bool& off, bool& frozen, bool& locked) const;
    VykResultCode setFlags(const ACHAR* name, bool off, bool frozen, bool locked) const;
    VykResultCode getStatus(const ACHAR* name, LayerStatus& status) const;
    VykResultCode setStatus(const ACHAR* name, const LayerStatus& status) const;

    // ---- A missing layer or linetype gives KeyNotFound

    VykResultCode erase(const ACHAR* name) const;
    VykResultCode getColorIndex(const ACHAR* name, int& colorIndex) const;
    VykResultCode setColorIndex(const ACHAR* name, int colorIndex) const;
    // Failed for a colour that is neither true nor indexed.
    VykResultCode getColorRGB(const ACHAR* name, int& red, int& green, int& blue) const;
    VykResultCode setColorRGB(const ACHAR* name, unsigned char red, unsigned char green, unsigned char blue) const;
    VykResultCode getColor(const ACHAR* name, AcCmColor& color) const;
    VykResultCode setColor(const ACHAR* name, const AcCmColor& color) const;
    VykResultCode getLinetypeName(const ACHAR* name, CString& linetype) const;
    VykResultCode setLinetype(const ACHAR* name, const ACHAR* linetype) const;
    VykResultCode setPlottable(const ACHAR* name, bool plottable) const;
    VykResultCode getLineWeight(const ACHAR* name, int& lineWeight) const;

private:
    CVykDatabase m_db;
    CString m_savedCurrentLayer;
};
