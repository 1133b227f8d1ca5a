// VORNADDTORI draws a whole grid with its symbols and dimension chains, VORNADDTORIKIGO puts symbols on lines that are
// already drawn, and VORNADDTORI2PNT draws single grid lines beside picked ones.
#pragma once

#include "base/CZELCmd.h"
#include "walls/grid/GridPlan.h"

class CcmdGrid : public CZELCmd {
public:
    enum Mode { AddGrid = 1, AddSymbols = 2, AddTwoPointLines = 3 };

    bool execute(int mode) override;

    // Draws the lines and the dimension chains of the plan at the origin, and lists the symbols that they are to get.
    void buildGrid(GridSymbolRecords& records, int startX, int startY);
    void placeSymbols(const GridSymbolRecords& records);
    // A horizontal label, centred on the point.
    void placeSymbolLabel(const AcGePoint3d& centre, int number, bool isX);

    bool drawTwoPointGridLines();

private:
    bool addGrid();
    bool addSymbols();
    void drawDimensionChain(const AcGePoint3dArray& chain, const AcGeVector3d& outward, const AcGeMatrix3d& rotation);
    void keep(AcDbObjectId id);

    GridPlan m_plan;
    GridSymbolStyle m_symbols;
    int m_mode = AddGrid;
    AcDbObjectIdArray m_createdIds; // of a whole grid, which is placed at the end
};
