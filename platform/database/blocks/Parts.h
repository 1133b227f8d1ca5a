// The entities of which a reference, a dimension, a table or a hatch is drawn, and the anonymous blocks that hold them.
#pragma once

#include <host/Texts.h>

#include <vector>

namespace host {

using Parts = std::vector<std::unique_ptr<AcDbEntity>>;

/// Makes parts that look like the whole they belong to: on layer 0, and ByBlock unless given a colour.
class PartMaker {
public:
    /// The drawing may be null.
    explicit PartMaker(const AcDbDatabase* database) : database_(database) {}

    void add(std::unique_ptr<AcDbEntity> part, const AcCmColor& color = byBlock());
    void addLine(const AcGePoint2d& from, const AcGePoint2d& to, const AcCmColor& color = byBlock());
    AcDbMText& addText(const std::wstring& contents, const AcGePoint2d& location, int attachment, double height,
                       AcDbObjectId style, const AcCmColor& color = byBlock());
    /// Hands the parts over, through the matrix.
    Parts take(const AcGeMatrix3d& matrix = {});

    static AcCmColor byBlock() { return AcCmColor::fromCodes(AcCmColor::kByBlockIndex); }

private:
    const AcDbDatabase* database_;
    Parts parts_;
};

/// Appends transformed copies of the block's entities, even if it is erased. A reference that the matrix would skew
/// gives its own parts. False if some entity cannot be transformed; the others are still copied.
bool copyParts(AcDbObjectId block, const AcGeMatrix3d& matrix, Parts& parts);

/// Makes the parts all that the block holds. A null block is added first; a name like "*D" makes it anonymous.
void storeParts(AcDbDatabase& database, AcDbObjectId& block, const wchar_t* newName, Parts parts);

/// A block that belongs to one entity goes and comes back with it.
void setBlockErased(AcDbObjectId block, bool erased);

/// Gives the parts what they inherited from `whole`, so that they look the same without it.
Parts standingAlone(Parts parts, const AcDbEntity& whole);

/// Appends the parts to the result of an explode(), whose caller owns them.
Acad::ErrorStatus handOut(Parts parts, AcDbVoidPtrArray& pieces);

} // namespace host
