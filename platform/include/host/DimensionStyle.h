// The variables that say how a dimension looks, and the styles that hold them under a name.
#pragma once

#include <host/Color.h>
#include <host/SymbolTables.h>

#include <map>
#include <string>
#include <variant>

namespace host {

// The variables that the host draws by, as their group codes. Files keep the others.
enum class DimVar {
    Post = 3,    // suffix, or pattern round "<>"
    Scale = 40,  // multiplies all sizes
    Asz = 41,    // size of the heads
    Exo = 42,    // gap between origin and extension line
    Dli = 43,    // spacing of baseline dimensions
    Exe = 44,    // extension lines past the dimension line
    Rnd = 45,    // rounding step
    Dle = 46,    // dimension line past ticks and dots
    Fxl = 49,    // fixed length of extension lines
    Tih = 73,    // text is horizontal
    Toh = 74,    // the same outside the extension lines
    Se1 = 75,    // no first extension line
    Se2 = 76,    // no second one
    Tad = 77,    // text is above the line
    Zin = 78,    // zero suppression
    Txt = 140,   // text height, unless the text style fixes one
    Tsz = 142,   // size of ticks in place of heads
    Lfac = 144,  // multiplies the measurement
    Gap = 147,   // round the text
    Sah = 173,   // each end has its own head
    Clrd = 176,  // colour of the dimension line
    Clre = 177,  // of the extension lines
    Clrt = 178,  // of the text
    Dec = 271,   // decimals
    Dsep = 278,  // decimal separator
    Tmove = 279, // what other programs do when the text is moved
    Sd1 = 281,   // no first half of the dimension line
    Sd2 = 282,   // no second half
    Fxlon = 290, // Fxl applies
    Txsty = 340, // text style
    Blk = 342,   // block of both heads; null for filled arrows
    Blk1 = 343,  // of the first head
    Blk2 = 344,  // of the second
};

using DimValue = std::variant<int, double, std::wstring, AcDbObjectId>;

// The variables of a style, or of one dimension, where they override its style's.
class DimensionVariables {
public:
    virtual DimValue variable(DimVar which) const = 0;
    // eInvalidInput for a value of another type, a negative size, or an id of another kind.
    Acad::ErrorStatus setVariable(DimVar which, const DimValue& value);

    int integer(DimVar which) const { return std::get<int>(variable(which)); }
    double real(DimVar which) const { return std::get<double>(variable(which)); }
    AcDbObjectId record(DimVar which) const { return std::get<AcDbObjectId>(variable(which)); }

    double dimscale() const { return real(DimVar::Scale); }
    double dimlfac() const { return real(DimVar::Lfac); }
    double dimtxt() const { return real(DimVar::Txt); }
    int dimdec() const { return integer(DimVar::Dec); }
    int dimtmove() const { return integer(DimVar::Tmove); }
    AcDbObjectId dimtxsty() const { return record(DimVar::Txsty); }

    Acad::ErrorStatus setDimscale(double scale) { return setVariable(DimVar::Scale, scale); }
    Acad::ErrorStatus setDimlfac(double factor) { return setVariable(DimVar::Lfac, factor); }
    Acad::ErrorStatus setDimtxt(double height) { return setVariable(DimVar::Txt, height); }
    Acad::ErrorStatus setDimasz(double size) { return setVariable(DimVar::Asz, size); }
    Acad::ErrorStatus setDimexo(double gap) { return setVariable(DimVar::Exo, gap); }
    Acad::ErrorStatus setDimtmove(int rule) { return setVariable(DimVar::Tmove, rule); }
    Acad::ErrorStatus setDimtxsty(AcDbObjectId style) { return setVariable(DimVar::Txsty, style); }
    Acad::ErrorStatus setDimclrt(const AcCmColor& color) { return setVariable(DimVar::Clrt, int{color.colorIndex()}); }

    // A name is empty for filled arrows, or a block's (else eKeyNotFound). The blocks _DOT, _DOTSMALL, _DOTBLANK,
    // _OBLIQUE, _ARCHTICK, _OPEN, _OPEN30 and _NONE are added to the drawing when they are first asked for.
    Acad::ErrorStatus setDimblk(const ACHAR* name) { return setHead(DimVar::Blk, name); }
    Acad::ErrorStatus setDimblk1(const ACHAR* name) { return setHead(DimVar::Blk1, name); }
    Acad::ErrorStatus setDimblk2(const ACHAR* name) { return setHead(DimVar::Blk2, name); }
    Acad::ErrorStatus setDimblk(AcDbObjectId block) { return setVariable(DimVar::Blk, block); }
    Acad::ErrorStatus setDimblk1(AcDbObjectId block) { return setVariable(DimVar::Blk1, block); }
    Acad::ErrorStatus setDimblk2(AcDbObjectId block) { return setVariable(DimVar::Blk2, block); }

protected:
    DimensionVariables() = default;
    DimensionVariables(const DimensionVariables&) = default;
    DimensionVariables& operator=(const DimensionVariables&) = default;
    ~DimensionVariables() = default;

    virtual Acad::ErrorStatus storeVariable(DimVar which, const DimValue& value) = 0;
    virtual AcDbDatabase* homeDatabase() const = 0;

private:
    Acad::ErrorStatus setHead(DimVar which, const ACHAR* name);
};

} // namespace host

// A new style is metric: text 2.5 high above the line, arrows of 2.5, up to two decimals. Closing a changed style
// redraws its aligned and rotated dimensions.
class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord, public host::DimensionVariables {
    HOST_CLASS(AcDbDimStyleTableRecord)

    AcDbDimStyleTableRecord();

    host::DimValue variable(host::DimVar which) const override;

    void describe(host::GroupFiler& filer) override;
    void didAppend() override { looksDifferent_ = false; }
    void willClose() override;

protected:
    Acad::ErrorStatus storeVariable(host::DimVar which, const host::DimValue& value) override;
    AcDbDatabase* homeDatabase() const override;

private:
    std::map<host::DimVar, host::DimValue> values_; // a file leaves out those that have their default
    bool looksDifferent_ = false;
};
