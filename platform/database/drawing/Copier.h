// Deep copying into one drawing, from itself or from another.
#pragma once

#include "database/SymbolKind.h"

#include <host/Database.h>

#include <unordered_map>
#include <vector>

namespace host {

// A copy's references lead to the other copies of the same call, and to copies of what the original owned. Those to the
// records and named objects of another drawing lead to their namesakes here, which are copied in when they are missing.
class Copier {
public:
    explicit Copier(AcDbDatabase& target) : target_(target) {}

    // Whether copyEntities may be given these.
    static Acad::ErrorStatus check(const std::vector<AcDbObjectId>& entities, AcDbObjectId block);
    // The copies, in the same order.
    std::vector<AcDbObjectId> copyEntities(const std::vector<AcDbObjectId>& entities, AcDbObjectId block);
    // The layers, linetypes, styles and named blocks, used or not.
    void importSymbols(const AcDbDatabase& source);

private:
    struct OwnedCopy {
        AcDbObjectId original;
        AcDbObjectId owner;
    };

    AcDbObjectId reserveCopyOf(AcDbObjectId original);
    void addCopy(const AcDbObject& original, std::unique_ptr<AcDbObject> copy, AcDbObjectId owner);
    void translate(AcDbObject& copy, const AcDbObject& original);
    void copyOwnedObjects();
    AcDbObjectId counterpartOf(AcDbObjectId id);
    AcDbObjectId importSymbol(const AcDbSymbolTableRecord& record);
    AcDbObjectId importNamedObject(const AcDbObject& object);

    AcDbDatabase& target_;
    std::unordered_map<AcDbObjectId, AcDbObjectId> counterparts_;
    std::vector<OwnedCopy> ownedToCopy_;
};

} // namespace host
