// One cell of a bulk fill of a table. Its text is always set; a property only when its flag is on.
#pragma once

#include <host/Color.h>
#include <host/Strings.h>
#include <host/Table.h>

struct TableCellRecord {
    CString text;
    int row = 0;
    int column = 0;
    double textHeight = 0;
    bool hasTextHeight = false;
    bool hasColour = false;
    bool hasAlignment = false;
    bool hasTextStyle = false;
    CString textStyleName; // of a style of the working drawing
    AcCmColor colour;
    AcDb::CellAlignment alignment = AcDb::kTopLeft;

    void setText(const CString& sText) { text = sText; }
    CString getText() const { return text; }
    void setRow(int value) { row = value; }
    void setColumn(int value) { column = value; }
    void setTextHeight(double value) { textHeight = value; }
    void setHasTextHeight(bool on) { hasTextHeight = on; }
    void setHasAlignment(bool on) { hasAlignment = on; }
    void setHasTextStyle(bool on) { hasTextStyle = on; }
    void setAlignment(AcDb::CellAlignment value) { alignment = value; }
    void setTextStyleName(const CString& sName) { textStyleName = sName; }
};
