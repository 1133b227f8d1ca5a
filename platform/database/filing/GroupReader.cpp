/*
 * Reads the groups of one record into an object, which describes itself to a filer that finds its
 * fields by code. The head goes first, with handle, owner and braces, then the fields section by
 * section, and last whatever nobody took is kept in the object's extras. All three steps share one
 * mark for each group: a taken group is not found again, so asking repeatedly for a code yields
 * its values one after another.
 */
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"
#include "database/ObjectExtras.h"
#include "database/filing/RecordHead.h"
#include "database/symbols/Spaces.h"

#include <array>
#include <span>
#include <vector>

namespace host {
namespace {

constexpr const wchar_t* kStandardTextStyle = L"Standard";

// A file may have a name, or anything else, where a handle belongs.
bool isUnreadReference(const Group& group)
{
    // An id's code with text in it means that the text was never resolved into an id.
    return std::holds_alternative<std::wstring>(group.value) && kindOfCode(group.code) == ValueKind::Id;
}

class GroupReader : public GroupFiler {
public:
    GroupReader(GroupList groups, AcDbDatabase& database, Medium medium)
        : GroupFiler(medium, &database, nullptr), groups_(groups),
          bodyEnd_(findCode(0, groups.size(), code::kApplication))
    {
        if (groups.size() > fewMarks_.size())
            moreMarks_.resize(groups.size());
        // The span may point into this very object, so a reader must not be copied or moved.
        marks_ = moreMarks_.empty() ? std::span(fewMarks_).first(groups.size()) : std::span(moreMarks_);
        lookIn(0, findCode(0, bodyEnd_, code::kSubclass));
    }

    RecordIdentity readHead(AcDbObject& object)
    {
        RecordIdentity identity;
        const int handleCode = handleCodeOf(object);
        // The first owner outside braces counts. Further groups with that code are only skipped,
        // and stay there for the fields or for the kept rest.
        while (const Group* group = peek()) {
            if (group->code == code::kBrace)
                readBrace(object);
            else if (group->code == code::kOwner && identity.owner.isNull())
                identity.owner = idOf(*next());
            else
                skip();
        }
        // Wherever it stands: some programs write it after a marker.
        if (const std::size_t handle = findCode(0, bodyEnd_, handleCode); handle < bodyEnd_)
            identity.handle = AcDbHandle(takeAt(handle)->text().c_str());
        // The handle may have stood beyond the head, and taking it moved the cursor there, while
        // the fields before the first marker are still to be read.
        rewind();
        return identity;
    }

    void keepRest(AcDbObject& object) const
    {
        // Without markers there is no telling where a group belongs, and the end is the safest place.
        int section = findCode(0, bodyEnd_, code::kSubclass) == bodyEnd_ ? section_ : 0;
        for (std::size_t index = 0; index < bodyEnd_; ++index) {
            // A section is numbered by the subclass call that matched its marker. A marker that no
            // call asked for starts none: it is kept itself, under the number of the section
            // before it, and so are its untaken groups.
            if (marks_[index].startsSection != 0)
                section = marks_[index].startsSection;
            if (marks_[index].isTaken)
                continue;
            if (isUnreadReference(groups_[index]))
                noteDropped();
            else
                object.editExtras().kept.push_back({section, groups_[index]});
        }
        // Extended data are never marked or searched; they go over whole and replace what the
        // object had.
        if (bodyEnd_ < groups_.size())
            object.editExtras().extendedData.assign(groups_.begin() + bodyEnd_, groups_.end());
    }

    void subclass(const wchar_t* name) override
    {
        // Counted even if the marker is missing, because the writer counts its subclass calls too
        // and puts kept groups back by that number.
        ++section_;
        const std::wstring_view wanted(name); // compared by its length first
        std::size_t marker = findCode(nextMarker_, bodyEnd_, code::kSubclass);
        // The search goes forward only, so two subclasses of the same name match two markers in
        // turn.
        while (marker < bodyEnd_ && groups_[marker].text() != wanted)
            marker = findCode(marker + 1, bodyEnd_, code::kSubclass);
        // nextMarker_ stays where it was, so a later subclass can still find its own marker.
        if (marker == bodyEnd_)
            return searchWholeRecord();
        marks_[marker] = {true, section_};
        nextMarker_ = marker + 1;
        lookIn(nextMarker_, findCode(nextMarker_, bodyEnd_, code::kSubclass));
    }

    void symbol(int code, SymbolKind kind, AcDbObjectId& record) override
    {
        const Group* group = take(code);
        // A missing or empty name leaves the record as the caller had it, apart from the text
        // style below.
        if (!group || group->text().empty()) {
            // A file's text that names no style is in the standard one; a list leaves it to the drawing's current.
            if (kind == SymbolKind::TextStyle && medium() == Medium::File && record.isNull())
                record = ensureSymbol(*database(), kind, kStandardTextStyle);
            return;
        }
        const wchar_t* name = group->text().c_str();
        if (kind == SymbolKind::Block && isSpaceName(name))
            fail(L"空間はブロックとして挿入できません: " + group->text());
        // A file may name a record before defining it, so the record is made if need be. A list
        // may only name what the drawing has.
        record = medium() == Medium::File ? ensureSymbol(*database(), kind, name) : findSymbol(*database(), kind, name);
        if (record.isNull())
            fail(L"不明な名前です: " + group->text());
    }

    const Group* take(int code) override
    {
        // Passing the taken groups at the front once keeps lookups short when fields are asked for
        // in the order of the record.
        while (firstUntaken_ < end_ && marks_[firstUntaken_].isTaken)
            ++firstUntaken_;
        for (std::size_t index = firstUntaken_; index < end_; ++index) {
            // Taking a group also puts the cursor right behind it, so next() goes on from there,
            // as for the items that follow a count.
            if (groups_[index].code == code && !marks_[index].isTaken)
                return takeAt(index);
        }
        return nullptr;
    }

    const Group* peek() override
    {
        while (cursor_ < end_ && marks_[cursor_].isTaken)
            ++cursor_;
        return cursor_ < end_ ? &groups_[cursor_] : nullptr;
    }

    using GroupFiler::next;
    const Group* next() override { return peek() ? takeAt(cursor_) : nullptr; }
    // The right side is evaluated first, so peek has already passed the taken groups when the
    // cursor moves; at the end it stays put.
    void skip() override { cursor_ += peek() ? 1 : 0; }
    void rewind() override { cursor_ = firstUntaken_; }
    GroupList record() const override { return groups_; }
    void searchWholeRecord() override { lookIn(0, bodyEnd_); }

private:
    struct Mark {
        bool isTaken = false;
        std::uint8_t startsSection = 0;
    };

    void reference(int code, AcDbObjectId& id) override
    {
        if (const Group* group = take(code))
            id = idOf(*group);
    }

    AcDbObjectId idOf(const Group& group) const
    {
        // Text yields a null id here, and the loss is counted.
        if (isUnreadReference(group))
            noteDropped();
        return group.id();
    }

    void noteDropped() const
    {
        if (medium() == Medium::File)
            database()->parts().mends.note(FileMend::DroppedReference);
    }

    // `end` when there is none.
    std::size_t findCode(std::size_t index, std::size_t end, int code) const
    {
        while (index < end && groups_[index].code != code)
            ++index;
        return index;
    }

    // An embedded object repeats its host's codes with other meanings, so it is out of reach.
    void lookIn(std::size_t begin, std::size_t end)
    {
        firstUntaken_ = cursor_ = begin;
        end_ = findCode(begin, end, code::kEmbeddedObject);
    }

    const Group* takeAt(std::size_t index)
    {
        marks_[index].isTaken = true;
        cursor_ = index + 1;
        return &groups_[index];
    }

    // The braces of other applications stay kept.
    void readBrace(AcDbObject& object)
    {
        const std::wstring& name = peek()->text();
        if (name != kReactorsBrace && name != kDictionaryBrace) {
            // The opening and closing brace share a code, so the opening one is passed before the
            // test, and the last skip passes the closing one.
            do
                skip();
            while (peek() && peek()->code != code::kBrace);
            return skip();
        }
        next();
        while (const Group* reactor = next(code::kOwner)) {
            // An unreadable reactor is taken all the same, so keepRest does not count it a second
            // time.
            if (const AcDbObjectId id = idOf(*reactor); !isUnreadReference(*reactor))
                object.editExtras().reactors.push_back(id);
        }
        if (const Group* dictionary = next(code::kHardOwned))
            object.editExtras().extensionDictionary = idOf(*dictionary);
        next(code::kBrace);
    }

    GroupList groups_;
    // Most records are short: their marks need no memory of their own.
    std::array<Mark, 64> fewMarks_{};
    std::vector<Mark> moreMarks_;
    std::span<Mark> marks_;
    std::size_t bodyEnd_; // where the extended data start
    // Every group of the current section before this one is taken.
    std::size_t firstUntaken_ = 0;
    std::size_t end_ = 0;
    std::size_t cursor_ = 0;
    std::size_t nextMarker_ = 0;
    std::uint8_t section_ = 0;
};

} // namespace

RecordIdentity readGroups(AcDbObject& object, GroupList groups, AcDbDatabase& database, Medium medium)
{
    GroupReader reader(groups, database, medium);
    // The head must come before describe, which might otherwise take the handle or owner as a
    // field, and keepRest must come last, since it regards whatever is unmarked as unknown.
    const RecordIdentity identity = reader.readHead(object);
    object.describe(reader);
    reader.keepRest(object);
    return identity;
}

} // namespace host
