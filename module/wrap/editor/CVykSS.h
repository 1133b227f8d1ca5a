// The module's selection set: an ordered list of ids in memory, in which an id may stand more than once.
#pragma once

#include "wrap/VykResultCode.h"

#include <host/Entity.h>
#include <host/Geometry.h>
#include <host/ObjectId.h>
#include <host/ResultBuffer.h>

#include <functional>
#include <memory>

class CVykEntity;

// An index out of range and an unbound wrapper give Failed and change nothing.
class CVykSS {
public:
    using KeepTest = bool (*)(AcDbObjectId id, void* pUser);
    using AcceptTest = std::function<bool(AcDbObjectId id, int index)>;

    CVykSS() = default;
    explicit CVykSS(const AcDbObjectIdArray& ids) : m_ids(ids) {}
    CVykSS(const CVykSS&) = default;
    CVykSS(CVykSS&&) = default;
    CVykSS& operator=(const CVykSS&) = default;
    CVykSS& operator=(CVykSS&&) = default;
    virtual ~CVykSS() = default;

    // ---- Filling

    void setIds(const AcDbObjectIdArray& ids) { m_ids = ids; }
    // Replaces the ids. The host's set stays the caller's.
    VykResultCode setFromAdsName(const ads_name set);
    // Appends what lies in the polygon, or in the whole drawing when there are no points. Failed when nothing does.
    VykResultCode selectPolygon(const AcGePoint3dArray& points, const resbuf* pFilter, bool crossing);
    VykResultCode appendId(AcDbObjectId id);
    VykResultCode appendIds(const AcDbObjectIdArray& ids);
    VykResultCode appendEntity(const CVykEntity& entity);
    VykResultCode appendSet(const CVykSS& other);
    // As appendSet, but NotFound for an empty set.
    VykResultCode mergeSet(const CVykSS& other);

    // ---- Reading

    int length() const { return m_ids.length(); }
    bool isEmpty() const { return m_ids.isEmpty(); }
    auto begin() const { return m_ids.begin(); }
    auto end() const { return m_ids.end(); }
    VykResultCode getId(int index, AcDbObjectId& id) const;
    VykResultCode getEntity(int index, CVykEntity& entity) const;
    CVykEntity entityAt(int index) const; // unbound when out of range
    AcDbObjectIdArray ids() const { return m_ids; }
    void getIds(AcDbObjectIdArray& ids) const { ids = m_ids; }
    void dumpHandles() const;

    // Failed when the set holds a null id: getExtents then writes nothing, the other two measure the rest.
    VykResultCode getExtents(AcGePoint3d& min, AcGePoint3d& max) const;
    VykResultCode computeExtents(AcDbExtents& extents) const; // adds to what `extents` holds
    AcDbExtents extents() const;

    // ---- The host's selection sets. A new one is the caller's to free: fill HostSelection::out().

    VykResultCode toAdsName(ads_name set) const;
    // Failed for no ids. Stops at the first id that the host refuses, and is Ok even then.
    static VykResultCode idsToAdsName(const AcDbObjectIdArray& ids, ads_name set);
    static VykResultCode adsNameToIds(const ads_name set, AcDbObjectIdArray& ids); // appends

    // ---- Removing ids; the entities stay

    VykResultCode removeId(AcDbObjectId id); // the first occurrence
    VykResultCode removeEntity(const CVykEntity& entity);
    VykResultCode removeAt(int index);
    void clear();
    // Asks from the last id to the first, and gives the new length.
    int filter(KeepTest keep, void* pUser);
    // Each id that stands more than once, in the order of ids.
    CVykSS duplicates() const;
    // Removes only the first occurrence of each of duplicates(), and gives those.
    CVykSS removeDuplicates();

    // ---- Acting on the entities. Each goes on after a failure and then answers Failed. The ids stay in the set.

    VykResultCode eraseAll() const;
    VykResultCode erase() const { return eraseAll(); }
    VykResultCode transformAll(const AcGeMatrix3d& matrix) const;
    VykResultCode setVisibilityAll(AcDb::Visibility visibility) const;
    VykResultCode moveAll(const AcGePoint3d& from, const AcGePoint3d& to) const; // NotFound for an empty set

    // ---- Watching for objects appended to the working drawing. Copies of a set share its watch.

    VykResultCode beginWatch();
    // Appends the recorded objects that `accept` takes; not all of them are entities.
    VykResultCode endWatch(const AcceptTest& accept);
    static bool isValidId(AcDbObjectId id);

private:
    class dbreactorSS;

    bool inRange(int index) const { return index >= 0 && index < length(); }

    AcDbObjectIdArray m_ids;
    std::shared_ptr<dbreactorSS> m_pWatcher;
};
