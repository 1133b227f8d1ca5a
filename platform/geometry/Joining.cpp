/*
 * Strings pieces whose ends meet into longer chains and records which pieces went into each, and
 * which way round. Each unused piece in turn becomes a seed, which grows at its end until it
 * closes or finds no neighbour, and then at its start. The shared list of used pieces keeps a
 * piece from being taken twice, so the result depends on the order of the input.
 */
#include "geometry/Joining.h"

#include <deque>

namespace host {
namespace {

class Joiner {
public:
    Joiner(const std::vector<Chain>& pieces, Reversal reversal, double tolerance)
        : pieces_(pieces), reversal_(reversal), tolerance_(tolerance), used_(pieces.size())
    {}

    std::vector<JoinedChain> joinAll()
    {
        std::vector<JoinedChain> results;
        for (int index = 0; index < count(); ++index) {
            if (!used_[index])
                results.push_back(growFrom(index));
        }
        return results;
    }

private:
    using Member = JoinedChain::Member;

    int count() const { return static_cast<int>(pieces_.size()); }
    bool meet(const AcGePoint3d& a, const AcGePoint3d& b) const
    {
        return a.distanceTo(b) <= tolerance_ + roundingAt(a);
    }
    AcGePoint3d startOf(Member m) const { return m.reversed ? pieces_[m.index].end() : pieces_[m.index].start(); }
    // The end of a member is the start of the same piece turned round.
    AcGePoint3d endOf(Member m) const { return startOf({m.index, !m.reversed}); }

    // Closed, empty and unlimited pieces cannot be joined, and each becomes a result of its own.
    bool hasLooseEnds(int index) const
    {
        const Chain& piece = pieces_[index];
        return !piece.closed && !piece.isEmpty() && piece.isBounded();
    }

    // Takes the piece that follows, or precedes, the member.
    std::optional<Member> takeNeighbour(Member member, bool following)
    {
        for (int step = 1; step < count(); ++step) {
            // Searches outward in list order and wraps round. From index 1 of 5, the piece that
            // follows is sought at 2, 3, 4, 0 and the one that precedes at 0, 4, 3, 2.
            const int index = (member.index + (following ? step : count() - step)) % count();
            if (used_[index] || !hasLooseEnds(index))
                continue;
            // The piece's own direction is tried first, so it is reversed only if it does not fit
            // as it stands.
            for (const Member other : {Member{index, false}, Member{index, true}}) {
                if (other.reversed && reversal_ == Reversal::Forbidden)
                    continue;
                if (following ? meet(endOf(member), startOf(other)) : meet(endOf(other), startOf(member))) {
                    used_[index] = true;
                    return other;
                }
            }
        }
        return std::nullopt;
    }

    JoinedChain growFrom(int seed)
    {
        used_[seed] = true;
        if (!hasLooseEnds(seed))
            return {pieces_[seed], {{seed, false}}};

        std::deque<Member> run{{seed, false}};
        // Also true for a single piece whose own ends meet, which then takes no neighbours.
        const auto isClosed = [&] { return meet(startOf(run.front()), endOf(run.back())); };
        while (!isClosed()) {
            if (const auto next = takeNeighbour(run.back(), true))
                run.push_back(*next);
            else
                break;
        }
        // Does nothing if the run has closed already. Otherwise it makes up for a seed from the
        // middle of a run.
        while (!isClosed()) {
            if (const auto previous = takeNeighbour(run.front(), false))
                run.push_front(*previous);
            else
                break;
        }

        // Segments are strung together unchanged, so gaps within the tolerance remain between
        // them.
        JoinedChain joined{{{}, isClosed()}, {run.begin(), run.end()}};
        for (const Member member : run) {
            const Chain piece = member.reversed ? pieces_[member.index].reversed() : pieces_[member.index];
            joined.chain.segments.insert(joined.chain.segments.end(), piece.segments.begin(), piece.segments.end());
        }
        return joined;
    }

    // Held by reference, so the pieces must outlive the joiner.
    const std::vector<Chain>& pieces_;
    Reversal reversal_;
    double tolerance_;
    std::vector<bool> used_;
};

} // namespace

std::vector<JoinedChain> joinChains(const std::vector<Chain>& pieces, Reversal reversal, double tolerance)
{
    return Joiner(pieces, reversal, tolerance).joinAll();
}

} // namespace host
