// Which copy was made of which entity.
#pragma once

#include <host/ObjectId.h>

#include <vector>

class AcDbIdPair {
public:
    AcDbIdPair() = default;
    AcDbIdPair(AcDbObjectId original, AcDbObjectId copy) : key_(original), value_(copy) {}

    AcDbObjectId key() const { return key_; }
    AcDbObjectId value() const { return value_; }

private:
    AcDbObjectId key_;
    AcDbObjectId value_;
};

// Holds the entities that were asked for, in that order. Their attributes, vertices and dictionaries are copied with
// them but are not listed, so transforming every copy moves everything once.
class AcDbIdMapping {
public:
    void assign(const AcDbIdPair& pair) { pairs_.push_back(pair); }
    const std::vector<AcDbIdPair>& pairs() const { return pairs_; }

private:
    std::vector<AcDbIdPair> pairs_;
};

class AcDbIdMappingIter {
public:
    explicit AcDbIdMappingIter(const AcDbIdMapping& mapping) : pairs_(mapping.pairs()) {}

    void start() { position_ = 0; }
    bool done() const { return position_ >= pairs_.size(); }
    void next() { ++position_; }
    bool getMap(AcDbIdPair& pair) const
    {
        if (!done())
            pair = pairs_[position_];
        return !done();
    }

private:
    const std::vector<AcDbIdPair>& pairs_;
    std::size_t position_ = 0;
};
