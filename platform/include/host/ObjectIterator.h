// A walk over the attributes of a block reference or the vertices of a polyline.
#pragma once

#include <host/ObjectId.h>

#include <vector>

// Visits those that were live when it was made. Whoever asked for it deletes it.
class AcDbObjectIterator {
public:
    explicit AcDbObjectIterator(std::vector<AcDbObjectId> ids) : ids_(std::move(ids)) {}

    void start() { next_ = 0; }
    bool done() const { return next_ >= ids_.size(); }
    void step() { ++next_; }
    AcDbObjectId objectId() const { return done() ? AcDbObjectId() : ids_[next_]; }

private:
    std::vector<AcDbObjectId> ids_;
    std::size_t next_ = 0;
};
