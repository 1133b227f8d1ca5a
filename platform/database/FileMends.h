// What reading a file had to mend in it, counted so that the user can be told what changed.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace host {

enum class FileMend {
    ReferenceByName,  // a name stood where a handle belongs, and the record of that name was found
    DroppedReference, // a handle that could not be read, so the reference was left unset
    StrayRecord,      // a record between or inside sections that belongs nowhere
    NamelessBlock,    // an empty block without a name, left out
    LooseObject,      // an object that an entity uses and no dictionary held, filed where it belongs
    InvalidValue,     // a transparency or a lineweight that no program accepts, set to the nearest one that is
    LayerName,        // a layer name with characters that names cannot hold, renamed
    Owner,            // an object whose owner did not hold it, given to the one that does
    DimensionBlock,   // a dimension without its block, given an empty one
    DroppedEntity,    // an entity whose groups make none that a drawing can hold, left out with what belongs to it
};

class FileMends {
public:
    void note(FileMend mend, std::size_t count = 1) { counts_[static_cast<std::size_t>(mend)] += count; }
    std::size_t count(FileMend mend) const { return counts_[static_cast<std::size_t>(mend)]; }
    bool empty() const;
    /// For a person: each kind of mend with its count, empty when nothing was mended.
    std::wstring summary() const;

private:
    std::array<std::size_t, static_cast<std::size_t>(FileMend::DroppedEntity) + 1> counts_{};
};

} // namespace host
