// The user's list of registered fittings: named sizes of each kind, with their placement options, in the profile file
// TateguList.txt of the per-user DEF folder. Every use reads the file afresh.
#pragma once

#include <host/Strings.h>

#include <memory>

class CclsIniIO;

enum class FittingKind {
    SingleSwing = 0,
    DoubleSwing = 1,
    UnequalDoubleSwing = 2,
    Sliding = 3,
    Fixed = 4,
    Opening = 5,
};
inline constexpr int kFittingKindCount = 6;

// Where the insertion base point lies on the fitting.
enum class FittingBase { Centre = 0, End = 1 };

struct FittingRecord {
    double width = 0;       // of the opening, in drawing units
    double parentWidth = 0; // of the parent leaf of an unequal double swing door; 0 for the others
    int createType = 0;     // a FittingBase, kept as the file has it
    bool offsetFlag = true; // placed at an offset from a picked base point
    double offset = 0;
    bool envelopeFlag = true; // the wall lines are cut inside the opening
};

// Empty for a number that is no kind.
CString fittingKindSection(FittingKind kind);

// A name becomes a key of the file, so it must not be able to start a section or a comment, or end the key early.
bool isValidFittingName(const CString& name);

class FittingListFile {
public:
    FittingListFile();
    ~FittingListFile();
    FittingListFile(const FittingListFile&) = delete;
    FittingListFile& operator=(const FittingListFile&) = delete;

    // In the file's order; false, with `names` empty, when the kind has none.
    bool names(FittingKind kind, CStringArray& names) const;
    // Minds the case.
    bool contains(FittingKind kind, const CString& name) const;
    // The stored name that differs from `name` at most in case, which the file does not tell apart; empty for none.
    CString sameNameAs(FittingKind kind, const CString& name) const;
    // False for a value that is not one of the two forms; the record may then hold part of it.
    bool read(FittingKind kind, const CString& name, FittingRecord& record) const;
    // Both say whether the file could be written.
    bool write(FittingKind kind, const CString& name, const FittingRecord& record) const;
    bool remove(FittingKind kind, const CString& name) const;

private:
    std::unique_ptr<CclsIniIO> m_pFile;
};
