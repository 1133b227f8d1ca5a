// Groups kept as the lines that a file will hold, for what the host keeps without understanding it. They take about
// the room that they take in the file, where groups would take ten times as much.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

class KeptLines {
public:
    void append(std::string_view bytes) { appendTo(bytes, false); }

    /// Takes over the other's pieces, those of some size without copying them.
    void append(KeptLines&& more)
    {
        for (std::string& piece : more.pieces_) {
            if (piece.size() < kPiece / 2)
                appendTo(piece, true);
            else
                pieces_.push_back(std::move(piece));
        }
        more.pieces_.clear();
    }

    bool empty() const { return pieces_.empty(); }
    void clear() { pieces_.clear(); }
    const std::vector<std::string>& pieces() const { return pieces_; }

private:
    /// Large enough to cost few allocations, small enough that growing one never copies much.
    static constexpr std::size_t kPiece = std::size_t{256} * 1024;

    /// Storage for whole pieces is taken at once where many small ones will fill it.
    void appendTo(std::string_view bytes, bool isFilling)
    {
        if (pieces_.empty() || pieces_.back().size() >= kPiece) {
            pieces_.emplace_back();
            if (isFilling)
                pieces_.back().reserve(kPiece + kPiece / 2);
        }
        pieces_.back() += bytes;
    }

    std::vector<std::string> pieces_;
};

} // namespace host
