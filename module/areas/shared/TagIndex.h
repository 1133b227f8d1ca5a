// The numbers of one application's tags in one drawing, kept up with the drawing from the first time they are asked
// for, so that the next free number costs the same among ten figures as among a hundred thousand.
#pragma once

#include <host/Database.h>
#include <host/Strings.h>

#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

class TagIndex : public AcDbDatabaseReactor {
public:
    // The index of the application's tags in the drawing, made the first time and kept until the drawing goes.
    static TagIndex& of(const CString& appName, AcDbDatabase& database);

    TagIndex(const CString& appName, AcDbDatabase& database);
    TagIndex(const TagIndex&) = delete;
    TagIndex& operator=(const TagIndex&) = delete;
    ~TagIndex() override;

    // The highest number among the tagged entities of the drawing's spaces that lie on a layer that is on and thawed;
    // none when there is no such entity.
    std::optional<int> highest();

    void objectAppended(const AcDbDatabase*, const AcDbObject* pObject) override;
    void objectErased(const AcDbDatabase*, const AcDbObject* pObject, bool) override { reread(*pObject); }
    void objectModified(const AcDbDatabase*, const AcDbObject* pObject) override { reread(*pObject); }
    void goodbye(const AcDbDatabase*) override;

private:
    // Where a tagged entity lies decides whether it counts: the block that owns it and its layer, both looked at only
    // when a number is asked for, since a layer may be switched off or a block be a definition.
    using Place = std::pair<AcDbObjectId, AcDbObjectId>;
    struct Tagged {
        Place place;
        int number = 0;
    };

    void reread(const AcDbObject& object);
    void forget(AcDbObjectId id);
    void readUnread();

    CString m_appName;
    AcDbDatabase* m_pDb;
    std::unordered_map<AcDbObjectId, Tagged> m_tagged;
    std::map<Place, std::multiset<int>> m_numbersByPlace;
    // To be read when a number is next asked for: at first every tagged entity, then those added since. Data given to
    // a new object before it is first closed comes with no notification of its own.
    std::vector<AcDbObjectId> m_unread;
};
