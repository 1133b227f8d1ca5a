// Layers, linetypes and text styles.
#pragma once

#include <host/Entity.h>
#include <host/SymbolTables.h>

#include <string>
#include <vector>

// Starts on, thawed, unlocked, white and continuous. Layer 0, the current layer and a layer in use cannot be erased.
class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
    HOST_CLASS(AcDbLayerTableRecord)

    bool isOff() const { return off_; }
    Acad::ErrorStatus setIsOff(bool off) { return assign(off_, off); }
    bool isFrozen() const { return hasFlag(kFrozen); }
    // eInvalidInput for freezing the current layer.
    Acad::ErrorStatus setIsFrozen(bool frozen);
    bool isLocked() const { return hasFlag(kLocked); }
    Acad::ErrorStatus setIsLocked(bool locked) { return setFlag(kLocked, locked); }
    Acad::ErrorStatus setIsPlottable(bool plottable) { return assign(plottable_, plottable); }

    AcCmColor color() const { return color_; }
    // eInvalidInput for ByLayer and ByBlock.
    Acad::ErrorStatus setColor(const AcCmColor& color);
    AcDbObjectId linetypeObjectId() const { return linetype_; }
    Acad::ErrorStatus setLinetypeObjectId(AcDbObjectId linetype);
    AcDb::LineWeight lineWeight() const { return lineWeight_; }
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight) { return assign(lineWeight_, weight); }

    void describe(host::GroupFiler& filer) override;
    void didAppend() override;
    bool canBeErased() const override;

private:
    static constexpr int kFrozen = 1;
    static constexpr int kLocked = 4;

    AcCmColor color_ = AcCmColor::fromCodes(AcCmColor::kForegroundIndex);
    AcDbObjectId linetype_;
    AcDbObjectId plotStyle_;
    AcDb::LineWeight lineWeight_ = AcDb::kLnWtByLwDefault;
    bool off_ = false;
    bool plottable_ = true;
};

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
    HOST_CLASS(AcDbLinetypeTableRecord)

    // Lengths of dashes (positive), gaps (negative) and dots (zero); none for a continuous line.
    std::vector<double> dashes() const;
    Acad::ErrorStatus setDashes(const std::vector<double>& dashes);

    void describe(host::GroupFiler& filer) override;

private:
    std::wstring description_;
};

// The texts that the getters give stay the record's.
class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
    HOST_CLASS(AcDbTextStyleTableRecord)

    // An empty typeface for a style that has only a font file.
    Acad::ErrorStatus font(const ACHAR*& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;
    Acad::ErrorStatus setFont(const ACHAR* typeface, bool bold, bool italic, int charset, int pitchAndFamily);
    Acad::ErrorStatus fileName(const ACHAR*& name) const;
    Acad::ErrorStatus setFileName(const ACHAR* name);
    Acad::ErrorStatus bigFontFileName(const ACHAR*& name) const;
    Acad::ErrorStatus setBigFontFileName(const ACHAR* name);

    // 0 when texts choose their own height.
    double textSize() const { return textSize_; }
    Acad::ErrorStatus setTextSize(double size);
    double xScale() const { return xScale_; }
    Acad::ErrorStatus setXScale(double factor);
    double obliquingAngle() const { return obliquingAngle_; }
    Acad::ErrorStatus setObliquingAngle(double angle) { return assign(obliquingAngle_, angle); }
    // 2 backwards, 4 upside down.
    int flagBits() const { return generation_; }
    Acad::ErrorStatus setFlagBits(int bits) { return assign(generation_, bits); }
    bool isVertical() const { return hasFlag(kVertical); }
    Acad::ErrorStatus setIsVertical(bool vertical) { return setFlag(kVertical, vertical); }

    void describe(host::GroupFiler& filer) override;

private:
    static constexpr int kVertical = 4;

    std::wstring fileName_ = L"txt";
    std::wstring bigFontFileName_;
    double textSize_ = 0;
    double lastSize_ = 2.5;
    double xScale_ = 1;
    double obliquingAngle_ = 0;
    int generation_ = 0;
};
