// VORNIMPORTPOLYLINE makes a polyline of a file of coordinates; VORNEXPORTPOLY writes one's vertices to such a file.
#pragma once

#include "base/CZELCmd.h"
#include "tools/import/PolylineFiles.h"

class CcmdImport : public CZELCmd {
public:
    enum Mode { Import = 1, Export = 2 };

    bool execute(int mode) override;

    // The modes are ignored.
    bool importPolyline(int* pMode);
    bool exportPolyline(int* pMode);

private:
    PolylineImportSettings m_settings;
};
