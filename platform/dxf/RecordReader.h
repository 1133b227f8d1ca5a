// A DXF file as a row of records, each a type and the groups up to the next type.
#pragma once

#include "database/Groups.h"
#include "database/KeptLines.h"
#include "dxf/GroupWriter.h"
#include "dxf/Scanner.h"
#include "dxf/TextCoding.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace host {
class Loader;
}

namespace host::dxf {

/// Whether the records of a section, by its name in capitals, are parsed into groups. Those of the others are kept as
/// the lines that the section will be saved as.
bool isParsedSection(std::wstring_view name);

/// Throws Fault. The file is parsed ahead on a thread of its own while the records before are loaded; only the loader
/// turns handles into ids, on the caller's thread. Storage is used again and again, so that a large file costs few
/// allocations.
class RecordReader {
public:
    /// The drawing is only named to write kept lines for it.
    RecordReader(const Input& file, Loader& loader, const AcDbDatabase& database);
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;
    ~RecordReader();

    /// Reads the next record. Nothing after an EOF record is looked at.
    void advance();

    const std::wstring& type() const { return record().type; }
    bool is(std::wstring_view type) const { return record().type == type; }
    GroupList groups() const { return {record().groups.data(), record().count}; }
    /// The line of the type.
    std::size_t line() const { return record().line; }
    /// In a section that is not parsed: the record as lines, its type included. For a SECTION, what follows its name.
    KeptLines takeKept() { return std::move(current_->records[index_].kept); }

private:
    struct Record {
        std::wstring type;
        std::size_t line = 0;
        Groups groups;
        std::size_t count = 0;
        /// The groups whose handles are still to become ids.
        std::vector<std::size_t> references;
        KeptLines kept;
        /// Those that the kept lines hold, which no new object may be given.
        std::vector<std::uint64_t> keptHandles;
    };

    /// Records in the order of the file. The last batch ends with the EOF record or with what went wrong.
    struct Batch {
        std::vector<Record> records;
        std::size_t count = 0;
        std::exception_ptr failure;
        bool isLast = false;
    };

    const Record& record() const { return current_->records[index_]; }
    void takeNextBatch();

    // Parsing, on its own thread.
    void parse();
    void parseRecord(Record& record);
    void readGroup(Record& record);
    void keepGroup(Record& record);
    void keepText(int code);
    void readText(Record& record);
    void appendText(Record& record, int code, std::string_view bytes);
    void endLeadingText(Record& record);
    void readReal(Record& record);
    bool completePoint(Record& record, int code, double coordinate);
    Group::Value& append(Record& record, int code);
    std::unique_ptr<Batch> emptyBatch();
    void hand(std::unique_ptr<Batch> batch);

    Loader& loader_;
    TextDecoder decoder_;
    Scanner scanner_;
    /// The pieces of a long text that have been read so far.
    std::string leadingText_;
    /// Until its y comes, a point is the real x.
    std::size_t pointsWithoutY_ = 0;
    /// Inside a section that is not parsed.
    bool isKeeping_ = false;
    KeptLines* keptTarget_ = nullptr;
    const Output keptOutput_;
    GroupWriter keptWriter_;
    std::wstring keptText_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::unique_ptr<Batch>> parsed_; // oldest first
    std::vector<std::unique_ptr<Batch>> spare_;
    std::size_t batchCount_ = 0;
    bool isStopping_ = false;
    /// Why the parser stopped when it had no batch to say so in, such as when memory ran out.
    std::exception_ptr failure_;

    std::unique_ptr<Batch> current_;
    std::size_t index_ = 0;
    std::thread parser_;
};

} // namespace host::dxf
