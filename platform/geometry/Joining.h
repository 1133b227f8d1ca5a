// Putting loose chains end to end.
#pragma once

#include "geometry/Chain.h"

namespace host {

struct JoinedChain {
    struct Member {
        int index = 0; // among the pieces
        bool reversed = false;
    };

    Chain chain;                 // every segment of the members, collinear ones too; closed when its ends meet
    std::vector<Member> members; // in order along the chain
};

enum class Reversal { Allowed, Forbidden };

// Grows a chain from the first piece, which keeps its direction, at both ends until it closes or nothing more connects;
// then another from the first piece that is left, and so on. Where several pieces connect, the next in the list wins.
// Closed, empty and unbounded pieces stay alone.
std::vector<JoinedChain> joinChains(const std::vector<Chain>& pieces, Reversal reversal = Reversal::Allowed,
                                    double tolerance = kPointTolerance);

} // namespace host
