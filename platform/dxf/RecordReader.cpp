/*
 * Reads a DXF file on one thread and serves its records to the caller on another. parse() fills a
 * batch of records, hand() queues it in parsed_, and advance() walks the current batch, turning
 * handles into ids before the caller sees a record; used batches go back through spare_ to
 * emptyBatch(). The two queues, batchCount_ and the stop and failure fields are guarded by mutex_,
 * while the scanner, the decoder and the state of half-read texts and points belong to the parser
 * once it runs. advance() must come before any record accessor, as current_ is null until then.
 */
#include "dxf/RecordReader.h"

#include "database/Loader.h"
#include "system/Text.h"

#include <host/Format.h>

#include <algorithm>
#include <utility>

namespace host::dxf {
namespace {

// A type is compared by its length first.
using namespace std::string_view_literals;

constexpr int kLastText = 1;
constexpr int kLeadingText = 3;
/// A few programs write all x before all y. No record has more points than this to mix in that way.
constexpr std::size_t kFarthestCoordinate = 8;
/// Enough for the parser to stay ahead of the loader, and few enough that they take no memory to speak of.
constexpr std::size_t kRecordsPerBatch = 128;
constexpr std::size_t kBatches = 4;

} // namespace

bool isParsedSection(std::wstring_view name)
{
    constexpr std::wstring_view kParsed[] = {L"HEADER", L"CLASSES", L"TABLES", L"BLOCKS", L"ENTITIES", L"OBJECTS"};
    return std::find(std::begin(kParsed), std::end(kParsed), name) != std::end(kParsed);
}

// The thread starts as the last step, since parse() at once uses the members set up before it and
// the reservations touch both queues without the lock.
RecordReader::RecordReader(const Input& file, Loader& loader, const AcDbDatabase& database)
    : loader_(loader), decoder_(file), scanner_(file), keptOutput_([this](std::string_view bytes) {
          if (!bytes.empty())
              keptTarget_->append(bytes);
      }),
      keptWriter_(database, keptOutput_)
{
    // There are never more batches than this, so that handing one over needs no memory, not even after it ran out.
    parsed_.reserve(kBatches);
    spare_.reserve(kBatches);
    parser_ = std::thread([this] { parse(); });
}

RecordReader::~RecordReader()
{
    {
        // The flag changes under the mutex so that the parser cannot test it, miss the
        // notification and then sleep for good. Only emptyBatch() looks at it, so the join lasts
        // until the batch in progress is full or the file ends.
        const std::lock_guard lock(mutex_);
        isStopping_ = true;
    }
    changed_.notify_all();
    parser_.join();
}

void RecordReader::advance()
{
    if (!current_ || index_ + 1 >= current_->count)
        takeNextBatch();
    else
        ++index_;
    // Emptied, not given up: the parser fills the same storage again.
    Record& record = current_->records[index_];
    // The parser stored each handle as a signed integer, and the cast back restores the same 64
    // bits.
    for (const std::size_t index : record.references) {
        Group& group = record.groups[index];
        group.value = loader_.idOf(AcDbHandle(static_cast<std::uint64_t>(std::get<std::int64_t>(group.value))));
    }
    record.references.clear();
    for (const std::uint64_t handle : record.keptHandles)
        loader_.idOf(AcDbHandle(handle));
    record.keptHandles.clear();
}

void RecordReader::takeNextBatch()
{
    // Every call after the last record ends here. A faulty file throws the same exception each
    // time, once the records before the fault have been served.
    if (current_ && current_->isLast) {
        if (current_->failure)
            std::rethrow_exception(current_->failure);
        return; // the EOF record stays
    }
    std::unique_lock lock(mutex_);
    if (current_)
        spare_.push_back(std::move(current_));
    changed_.notify_all();
    // Queued batches win over failure_, so records that were parsed before the parser gave up are
    // still delivered first.
    changed_.wait(lock, [this] { return !parsed_.empty() || failure_; });
    if (parsed_.empty())
        std::rethrow_exception(failure_);
    current_ = std::move(parsed_.front());
    parsed_.erase(parsed_.begin());
    lock.unlock();
    index_ = 0;
    // A batch is handed over without records only when its first one failed, so failure is set
    // here.
    if (current_->count == 0)
        std::rethrow_exception(current_->failure);
}

void RecordReader::parse()
{
    std::unique_ptr<Batch> batch;
    try {
        scanner_.advance();
        if (scanner_.code() != code::kType)
            scanner_.fail(L"DXF ファイルではありません: セクションで始まっていません");
        for (;;) {
            if (!batch && !(batch = emptyBatch()))
                return;
            // A reused batch still has its old records beyond count, so it grows only until it has
            // held 128. The reference below must be taken after the growth, which can move the
            // elements.
            if (batch->count == batch->records.size())
                batch->records.emplace_back();
            Record& record = batch->records[batch->count];
            parseRecord(record);
            ++batch->count;
            if (record.type == L"EOF"sv) {
                batch->isLast = true;
                return hand(std::move(batch));
            }
            if (batch->count == kRecordsPerBatch)
                hand(std::exchange(batch, nullptr));
        }
    } catch (...) {
        // The record that threw is not counted, because count rises only after parseRecord(). With
        // a fault in the third record of a batch, count is 2: two calls of advance() succeed and
        // the next one throws.
        if (batch) {
            batch->failure = std::current_exception();
            batch->isLast = true;
            hand(std::move(batch));
            return;
        }
        {
            const std::lock_guard lock(mutex_);
            failure_ = std::current_exception();
        }
        changed_.notify_all();
    }
}

// Expects the scanner on a type and leaves it on the next one, except at EOF, behind which nothing
// is read. The record may be a used one: its groups stay as storage, and only those below count
// are valid.
void RecordReader::parseRecord(Record& record)
{
    decoder_.decode(scanner_.word(), record.type);
    record.line = scanner_.line();
    record.count = 0;
    record.references.clear();
    record.kept.clear();
    record.keptHandles.clear();
    if (record.type.empty())
        scanner_.fail(L"レコードに型がありません");
    if (record.type == L"EOF"sv)
        return;
    if (record.type == L"SECTION"sv || record.type == L"ENDSEC"sv)
        isKeeping_ = false;
    keptTarget_ = &record.kept;
    if (isKeeping_)
        keptWriter_.text(code::kType, record.type);
    for (scanner_.advance(); scanner_.code() != code::kType; scanner_.advance()) {
        if (isKeeping_) {
            keepGroup(record);
        } else {
            readGroup(record);
            // Holds for the first group alone, so a later group with the code of a name cannot
            // switch the mode. Once it is switched, the rest of this same record is already kept
            // as lines.
            if (record.count == 1 && record.groups[0].code == code::kName && record.type == L"SECTION"sv)
                isKeeping_ = !isParsedSection(upperCase(trimmed(std::get<std::wstring>(record.groups[0].value))));
        }
    }
    // What the writer still holds has to go out now, since the next record points keptTarget_ at
    // its own lines.
    if (isKeeping_)
        keptWriter_.flush();
    endLeadingText(record);
    if (pointsWithoutY_ != 0)
        throw Fault{record.line, format(L"この %s の点に y 座標がありません", record.type)};
}

void RecordReader::readGroup(Record& record)
{
    const int code = scanner_.code();
    // Only codes 3 and 1 can continue a long text. Any other group closes it first, which keeps
    // the groups in the order of the file.
    if (code != kLeadingText && code != kLastText)
        endLeadingText(record);
    switch (kindOfCode(code)) {
    case ValueKind::Point:
        append(record, code) = scanner_.real();
        ++pointsWithoutY_;
        break;
    case ValueKind::Real:
        readReal(record);
        break;
    case ValueKind::Int16: // counts outgrow 16 bits in large drawings
    case ValueKind::Int32:
        append(record, code) = scanner_.smallInteger();
        break;
    case ValueKind::Int64:
        append(record, code) = scanner_.integer();
        break;
    case ValueKind::Id:
        if (const std::optional<std::uint64_t> handle = scanner_.handle()) {
            append(record, code) = static_cast<std::int64_t>(*handle);
            // append() has already raised count, so the new group is the one at count - 1.
            record.references.push_back(record.count - 1);
        } else {
            readText(record); // the record's reader may find what it names, or else drops it
        }
        break;
    case ValueKind::Binary:
        append(record, code) = scanner_.binary();
        break;
    case ValueKind::Text:
    case ValueKind::None:
        readText(record);
        break;
    }
}

// As the writer will write it, which is what reading and writing the group would give.
void RecordReader::keepGroup(Record& record)
{
    const int code = scanner_.code();
    // Coordinates go out one by one here, without being paired into points. Numbers are still
    // checked, so a malformed one stops the reading in a kept section too.
    switch (kindOfCode(code)) {
    case ValueKind::Point:
    case ValueKind::Real:
        keptWriter_.real(code, scanner_.real());
        break;
    case ValueKind::Int16:
    case ValueKind::Int32:
        keptWriter_.integer(code, scanner_.smallInteger());
        break;
    case ValueKind::Int64:
        keptWriter_.integer(code, scanner_.integer());
        break;
    case ValueKind::Id:
        if (const std::optional<std::uint64_t> handle = scanner_.handle()) {
            keptWriter_.handle(code, AcDbHandle(*handle));
            record.keptHandles.push_back(*handle);
        } else {
            keepText(code);
        }
        break;
    case ValueKind::Binary:
        keptWriter_.bytes(code, scanner_.binary());
        break;
    case ValueKind::Text:
    case ValueKind::None:
        // A handle under this code is written as text like any other, but is also noted so that
        // advance() passes it to the loader.
        if (const std::optional<std::uint64_t> handle = code == code::kHandle ? scanner_.handle() : std::nullopt)
            record.keptHandles.push_back(*handle);
        keepText(code);
        break;
    }
}

void RecordReader::keepText(int code)
{
    decoder_.decode(scanner_.text(), keptText_);
    keptWriter_.text(code, keptText_);
}

// An MTEXT's long text is cut by bytes, at times inside a character or an escape, so it is decoded as a whole.
void RecordReader::readText(Record& record)
{
    // In an MTEXT, the groups 3 "AB", 3 "CD" and 1 "E" become a single group 1 "ABCDE". In other
    // types leadingText_ stays empty, and a code 3 is a group of its own.
    if (scanner_.code() == kLeadingText && record.type == L"MTEXT"sv)
        leadingText_ += scanner_.text();
    else if (leadingText_.empty())
        appendText(record, scanner_.code(), scanner_.text());
    else
        appendText(record, kLastText, std::exchange(leadingText_, {}).append(scanner_.text()));
}

// Pieces that no code 1 follows become one group of code 3, so that they are neither lost nor
// carried into the next record.
void RecordReader::endLeadingText(Record& record)
{
    if (!leadingText_.empty())
        appendText(record, kLeadingText, std::exchange(leadingText_, {}));
}

void RecordReader::appendText(Record& record, int code, std::string_view bytes)
{
    // A reused group may hold any kind of value. A string is left in place so that decoding can
    // use its storage again.
    Group::Value& value = append(record, code);
    if (!std::holds_alternative<std::wstring>(value))
        value.emplace<std::wstring>();
    decoder_.decode(bytes, std::get<std::wstring>(value));
}

void RecordReader::readReal(Record& record)
{
    const double number = scanner_.real();
    if (!completePoint(record, scanner_.code(), number))
        append(record, scanner_.code()) = number;
}

// Looks back from the newest group for the point that a coordinate belongs to. With the codes 10,
// 11, 20, 21, the 20 passes over 11 and turns the x under 10 into a 2D point; a 30 would then make
// that 3D, since 10 + 2 * 10 = 30. The change of type marks the coordinate as taken. False means
// that the number is a plain real.
bool RecordReader::completePoint(Record& record, int code, double coordinate)
{
    for (std::size_t back = 1; back <= std::min(record.count, kFarthestCoordinate); ++back) {
        Group& group = record.groups[record.count - back];
        const double* x = std::get_if<double>(&group.value);
        if (x && code == group.code + kNextCoordinate && kindOfCode(group.code) == ValueKind::Point) {
            group.value = AcGePoint2d(*x, coordinate);
            --pointsWithoutY_;
            return true;
        }
        const AcGePoint2d* flat = std::get_if<AcGePoint2d>(&group.value);
        if (flat && code == group.code + 2 * kNextCoordinate) {
            group.value = AcGePoint3d(flat->x, flat->y, coordinate);
            return true;
        }
    }
    return false;
}

// The value may be left over from an earlier record, so the caller must overwrite it. The
// reference lasts only until the next append, which can move the groups.
Group::Value& RecordReader::append(Record& record, int code)
{
    if (record.count == record.groups.size())
        record.groups.emplace_back();
    Group& group = record.groups[record.count++];
    group.code = code;
    return group.value;
}

std::unique_ptr<RecordReader::Batch> RecordReader::emptyBatch()
{
    std::unique_lock lock(mutex_);
    // Four batches of 128 limit the records in memory to 512, the caller's current batch included.
    // Past that the parser waits until takeNextBatch() gives one back.
    changed_.wait(lock, [this] { return isStopping_ || !spare_.empty() || batchCount_ < kBatches; });
    if (isStopping_)
        return nullptr;
    std::unique_ptr<Batch> batch;
    if (spare_.empty()) {
        ++batchCount_;
        batch = std::make_unique<Batch>();
    } else {
        batch = std::move(spare_.back());
        spare_.pop_back();
    }
    batch->count = 0;
    batch->failure = nullptr;
    batch->isLast = false;
    return batch;
}

void RecordReader::hand(std::unique_ptr<Batch> batch)
{
    {
        const std::lock_guard lock(mutex_);
        parsed_.push_back(std::move(batch));
    }
    changed_.notify_all();
}

} // namespace host::dxf
