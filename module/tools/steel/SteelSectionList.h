// The registered sizes of one kind of steel section: a profile file with one section "DATA_LIST", where each key is a
// name and each value "W,H,t1,t2,R".
#pragma once

#include "settings/CclsIniIO.h"
#include "settings/DialogSettingsSection.h"

#include <array>

using SectionSizes = std::array<double, 5>; // W, H, t1, t2, R

class SteelSectionList {
public:
    // CrtHKo for H-sections, CrtAngle for angles. A missing file is provisioned from the installed ones.
    explicit SteelSectionList(DialogSettingsSection kind);

    // In file order; false when there are none.
    bool names(CStringArray& names) const;
    bool contains(const CString& name) const; // minding case
    bool remove(const CString& name) const;
    // True only for exactly five complete numbers. Each value is stored as its piece is read, so a bad piece leaves
    // the ones before it, and its own partial number; a wrong count stores nothing.
    bool read(const CString& name, SectionSizes& sizes) const;
    bool write(const CString& name, const SectionSizes& sizes) const;
    void close() {}

private:
    CclsIniIO m_file;
};
