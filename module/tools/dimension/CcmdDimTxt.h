// Moves the colliding texts of a chain of linear dimensions apart, leaving the dimensions themselves as they are.
#pragma once

#include "base/CZELCmd.h"
#include "common/drawing/DimTextInfo.h"

#include <host/Array.h>

#include <optional>
#include <vector>

class CcmdDimTxt : public CZELCmd {
public:
    enum Mode { OutwardThenFlip = 0, Flip = 1, Outward = 2 };

    bool execute(int mode) override;
};

enum class ChainEnd { Start, End };

// One record for each aligned or rotated dimension among the ids.
void collectDimTexts(const AcDbObjectIdArray& ids, std::vector<DimTextInfo>& records);
// The chain in order along its texts. An overall dimension on a line of its own is set aside: true then.
bool findCollinearChain(const std::vector<DimTextInfo>& records, std::vector<DimTextInfo>& chain,
                        std::optional<DimTextInfo>& setAside);
// Every second colliding text goes to the other side of its dimension line. False when the set-aside text refuses.
bool flipOverlappingTexts(std::vector<DimTextInfo>& chain, std::optional<DimTextInfo>& setAside);
// The first and last texts go beyond their outer extension lines: always, or when they collide.
bool moveEndTextsOutward(std::vector<DimTextInfo>& chain, bool always);

bool textsOverlap(const DimTextInfo& a, const DimTextInfo& b);
AcGePoint3d mirroredTextPosition(const DimTextInfo& record);
AcGePoint3d outwardTextPosition(const DimTextInfo& record, ChainEnd side);
void sortChainByTextPosition(std::vector<DimTextInfo>& chain);
void sortByMeasuredLength(std::vector<DimTextInfo>& records); // longest first
