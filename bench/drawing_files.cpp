// Opening and saving a drawing of 200,000 lines, and one of 200,000 entities of five kinds, against the floor of
// reading every group of the file and writing it back with no drawing in between, and against the host's parser alone.
// Aim: within 1.5x of the floor, and under 500 bytes of memory an entity.
#include "database/Access.h"
#include "database/Loader.h"
#include "database/SymbolKind.h"
#include "database/hatch/HatchPattern.h"
#include "dxf/GroupWriter.h"
#include "dxf/RecordReader.h"
#include "dxf/Scanner.h"
#include "dxf/TextCoding.h"
#include "geometry/Chain.h"
#include "support/UserFolder.h"
#include "system/Encoding.h"
#include "system/FileIo.h"

#include <host/BlockReference.h>
#include <host/Blocks.h>
#include <host/Curves.h>
#include <host/Database.h>
#include <host/Hatch.h>
#include <host/Polylines.h>
#include <host/Texts.h>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <random>
#include <stdexcept>
#include <tuple>

namespace {

constexpr int kLines = 200'000;

// Written directly, so that no drawing but the opened one counts towards the peak of memory.
void writeLines(const std::string& path)
{
    constexpr int kFirstHandle = 0x100;
    std::mt19937 random(1);
    std::uniform_real_distribution<double> coordinate(0, 100'000);
    std::ofstream file(path);
    file << std::setprecision(16)
         << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1032\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    for (int line = 0; line < kLines; ++line) {
        file << "  0\nLINE\n  5\n"
             << std::hex << kFirstHandle + line << std::dec << "\n330\n17\n100\nAcDbEntity\n  8\nWALL\n100\nAcDbLine\n";
        for (const int end : {0, 1}) {
            file << " 1" << end << '\n'
                 << coordinate(random) << "\n 2" << end << '\n'
                 << coordinate(random) << "\n 3" << end << "\n0.0\n";
        }
    }
    file << "0\nENDSEC\n0\nEOF\n";
}

double peakMebibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double residentMebibytes()
{
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Forty thousand each of texts, arcs, closed polylines, pattern hatches and references to twenty blocks, spread over a
// plan of 100 m, in a child process, so that no drawing but the opened one counts towards the peak of memory.
constexpr int kOfEachKind = 40'000;
constexpr int kKinds = 5;
constexpr int kBlocks = 20;

void buildMixed(const std::string& path)
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> coordinate(0, 100'000);
    std::uniform_real_distribution<double> size(100, 2'000);
    std::uniform_real_distribution<double> angle(0, 6.283185307179586);
    AcDbDatabase drawing;
    std::vector<AcDbObjectId> blocks;
    for (int index = 0; index < kBlocks; ++index) {
        auto block = std::make_unique<AcDbBlockTableRecord>();
        block->setName((L"建具" + std::to_wstring(index)).c_str());
        blocks.push_back(host::addSymbol(drawing, host::SymbolKind::Block, std::move(block)));
        const double width = 600 + 50 * index;
        host::appendEntity(blocks.back(), std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(width, 0, 0)));
        host::appendEntity(blocks.back(),
                           std::make_unique<AcDbArc>(AcGePoint3d(0, 0, 0), width, 0, 1.5707963267948966));
    }
    const host::HatchPattern cross{{.angle = 0.7853981633974483, .offset = {-0.7071067811865476, 0.7071067811865476}},
                                   {.angle = 2.356194490192345, .offset = {-0.7071067811865476, -0.7071067811865476}}};
    const AcDbObjectId space = drawing.modelSpaceId();
    for (int index = 0; index < kOfEachKind; ++index) {
        const AcGePoint3d at(coordinate(random), coordinate(random), 0);
        const double across = size(random);
        host::appendEntity(space, std::make_unique<AcDbText>(at, (L"居室 " + std::to_wstring(index)).c_str(),
                                                             AcDbObjectId(), 250, angle(random)));
        host::appendEntity(space, std::make_unique<AcDbArc>(at, across, angle(random), angle(random)));
        auto outline = std::make_unique<AcDbPolyline>();
        for (const auto& [corner, x, y] :
             {std::tuple{0, 0.0, 0.0}, {1, across, 0.0}, {2, across, across / 2}, {3, 0.0, across / 2}})
            outline->addVertexAt(corner, AcGePoint2d(at.x + x, at.y + y));
        outline->setClosed(true);
        host::appendEntity(space, std::move(outline));
        auto hatch = std::make_unique<AcDbHatch>();
        const AcGePoint3d corners[] = {at, at + AcGeVector3d(across, 0, 0), at + AcGeVector3d(across, across, 0),
                                       at + AcGeVector3d(0, across, 0)};
        hatch->appendLoop({{host::Segment::line(corners[0], corners[1]), host::Segment::line(corners[1], corners[2]),
                            host::Segment::line(corners[2], corners[3]), host::Segment::line(corners[3], corners[0])},
                           true});
        hatch->setPattern(L"CROSS", cross, 100, 0);
        host::appendEntity(space, std::move(hatch));
        auto reference = std::make_unique<AcDbBlockReference>(at, blocks[static_cast<std::size_t>(index % kBlocks)]);
        reference->setRotation(angle(random));
        host::appendEntity(space, std::move(reference));
    }
    if (drawing.saveAs(host::fromUtf8(path).c_str()) != Acad::eOk)
        throw std::runtime_error(host::toUtf8(drawing.fileError()));
}

bool writeMixed(const std::string& path)
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            buildMixed(path);
            _exit(0);
        } catch (...) {
            _exit(1);
        }
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The least that opening and saving must do: every group of the file read and converted by its kind, and, when it is
// saved, written back as the writer writes it, with no drawing in between.
void readAndWriteGroups(const std::string& from, const std::string& to, bool andWrite)
{
    host::FileReader reader(from);
    const host::dxf::Input input = [&](std::uint64_t offset, std::span<char> room) {
        return reader.read(offset, room);
    };
    const host::dxf::TextDecoder decoder(input);
    host::dxf::Scanner scanner(input);
    host::FileReplacement replacement(to);
    const host::dxf::Output output = [&](std::string_view bytes) { replacement.write(bytes); };
    const AcDbDatabase none(false);
    std::optional<host::dxf::GroupWriter> writer;
    if (andWrite)
        writer.emplace(none, output);
    std::wstring text;
    for (bool isEnd = false; !isEnd;) {
        scanner.advance();
        const int code = scanner.code();
        switch (host::kindOfCode(code)) {
        case host::ValueKind::Point:
        case host::ValueKind::Real:
            if (const double value = scanner.real(); writer)
                writer->real(code, value);
            break;
        case host::ValueKind::Int16:
        case host::ValueKind::Int32:
            if (const std::int64_t value = scanner.smallInteger(); writer)
                writer->integer(code, value);
            break;
        case host::ValueKind::Int64:
            if (const std::int64_t value = scanner.integer(); writer)
                writer->integer(code, value);
            break;
        case host::ValueKind::Id:
            if (const auto value = scanner.handle(); writer)
                writer->handle(code, AcDbHandle(value.value_or(0)));
            break;
        case host::ValueKind::Binary:
            if (const host::Bytes value = scanner.binary(); writer)
                writer->bytes(code, value);
            break;
        case host::ValueKind::Text:
        case host::ValueKind::None:
            decoder.decode(scanner.text(), text);
            if (writer)
                writer->text(code, text);
            isEnd = code == 0 && text == L"EOF";
            break;
        }
    }
    if (writer) {
        writer->flush();
        if (replacement.commit())
            throw std::runtime_error("the floor's file could not be written");
    }
}

// A second yardstick: the host's own parser, which makes every record's groups and turns its handles into ids, ahead
// on a thread of its own, and, when it is saved, every record's groups written back; no object is made.
void readAndWriteRecords(const std::string& from, const std::string& to, bool andWrite)
{
    host::FileReader reader(from);
    const host::dxf::Input input = [&](std::uint64_t offset, std::span<char> room) {
        return reader.read(offset, room);
    };
    AcDbDatabase drawing(false);
    host::Loader loader(drawing);
    host::dxf::RecordReader records(input, loader, drawing);
    host::FileReplacement replacement(to);
    const host::dxf::Output output = [&](std::string_view bytes) { replacement.write(bytes); };
    host::dxf::GroupWriter writer(drawing, output);
    for (records.advance(); !records.is(L"EOF"); records.advance()) {
        if (andWrite) {
            writer.text(host::code::kType, records.type());
            writer.putAll(records.groups());
        }
    }
    if (andWrite) {
        writer.flush();
        if (replacement.commit())
            throw std::runtime_error("the floor's file could not be written");
    }
}

using WriteDrawing = bool (*)(const std::string& path);

bool writeLinesFile(const std::string& path)
{
    writeLines(path);
    return true;
}

/// Before any drawing is made or opened.
const double kStartMebibytes = residentMebibytes();

/// Each drawing is made once for all the rounds and repetitions that open it. Empty when it cannot be made.
const std::string& fileOf(WriteDrawing writeDrawing)
{
    static const support::UserFolder folder;
    static std::map<WriteDrawing, std::string> files;
    if (const auto made = files.find(writeDrawing); made != files.end())
        return made->second;
    std::string path = folder.path(std::to_string(files.size()) + ".dxf");
    return files[writeDrawing] = writeDrawing(path) ? path : std::string();
}

// The peak of memory is the whole process's: run one case alone (--benchmark_filter) for its figure of memory.
enum class Reading { Drawing, Groups, Records };

void openDrawing(benchmark::State& state, WriteDrawing writeDrawing, bool andSave, Reading reading)
{
    const std::string& file = fileOf(writeDrawing);
    if (file.empty())
        return state.SkipWithError("the drawing could not be made");
    const std::wstring original = host::fromUtf8(file);
    const std::string saved = file + ".saved";
    std::size_t entities = 0;
    for ([[maybe_unused]] const auto round : state) {
        if (reading == Reading::Groups) {
            readAndWriteGroups(file, saved, andSave);
            continue;
        }
        if (reading == Reading::Records) {
            readAndWriteRecords(file, saved, andSave);
            continue;
        }
        AcDbDatabase drawing(false);
        if (drawing.readDwgFile(original.c_str()) != Acad::eOk ||
            (andSave && drawing.saveAs(host::fromUtf8(saved).c_str()) != Acad::eOk))
            state.SkipWithError(host::toUtf8(drawing.fileError()).c_str());
        entities = host::peek<AcDbBlockTableRecord>(drawing.modelSpaceId())->entityIds().size();
    }
    const double fileBytes = static_cast<double>(std::filesystem::file_size(file));
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["peak_MiB"] = peakMebibytes();
    if (entities != 0) {
        state.counters["file_B_an_entity"] = fileBytes / static_cast<double>(entities);
        state.counters["B_an_entity"] =
            (peakMebibytes() - kStartMebibytes) * 1024 * 1024 / static_cast<double>(entities);
    }
}

// A section of another program's, which the host keeps without understanding it. Run it alone (--benchmark_filter):
// the peak of memory is the whole process's.
void openUnknownSection(benchmark::State& state)
{
    constexpr std::size_t kSectionBytes = std::size_t{50} * 1000 * 1000;
    const support::UserFolder folder;
    {
        std::ofstream file(folder.path("kept.dxf"));
        file << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1032\n0\nENDSEC\n0\nSECTION\n2\nOTHERDATA\n";
        for (std::size_t item = 0, written = 0; written < kSectionBytes; ++item) {
            const std::string group = "  1\nroom " + std::to_string(item) + " of the other program\n";
            file << group;
            written += group.size();
        }
        file << "0\nENDSEC\n0\nEOF\n";
    }
    const std::wstring path = host::fromUtf8(folder.path("kept.dxf"));
    for ([[maybe_unused]] const auto round : state) {
        AcDbDatabase drawing(false);
        if (drawing.readDwgFile(path.c_str()) != Acad::eOk)
            state.SkipWithError(host::toUtf8(drawing.fileError()).c_str());
    }
    state.counters["section_MB"] = static_cast<double>(kSectionBytes) / 1e6;
    state.counters["peak_MiB"] = peakMebibytes();
}

// Each drawing opened, and opened and saved, and its two yardsticks.
const bool kRegistered = [] {
    struct Case {
        const char* name;
        WriteDrawing writeDrawing;
        Reading reading;
    };
    for (const auto& [name, writeDrawing, reading] : {Case{"lines", writeLinesFile, Reading::Drawing},
                                                      {"linesFloor", writeLinesFile, Reading::Groups},
                                                      {"linesRecords", writeLinesFile, Reading::Records},
                                                      {"mixed", writeMixed, Reading::Drawing},
                                                      {"mixedFloor", writeMixed, Reading::Groups},
                                                      {"mixedRecords", writeMixed, Reading::Records}}) {
        for (const bool andSave : {true, false}) {
            const std::string label = std::string("openDrawing/") + name + (andSave ? "AndSave" : "Only");
            benchmark::RegisterBenchmark(label.c_str(), openDrawing, writeDrawing, andSave, reading)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    return true;
}();

BENCHMARK(openUnknownSection)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
