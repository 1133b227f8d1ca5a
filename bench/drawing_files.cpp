// Opening and saving a drawing of 200,000 lines.
#include "support/UserFolder.h"
#include "system/Encoding.h"

#include <host/Database.h>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <random>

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

void openDrawing(benchmark::State& state, bool andSave)
{
    const support::UserFolder folder;
    writeLines(folder.path("lines.dxf"));
    const std::wstring original = host::fromUtf8(folder.path("lines.dxf"));
    const std::wstring saved = host::fromUtf8(folder.path("saved.dxf"));
    for ([[maybe_unused]] const auto round : state) {
        AcDbDatabase drawing(false);
        if (drawing.readDwgFile(original.c_str()) != Acad::eOk ||
            (andSave && drawing.saveAs(saved.c_str()) != Acad::eOk))
            state.SkipWithError(host::toUtf8(drawing.fileError()).c_str());
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(folder.path("lines.dxf"))) / 1e6;
    state.counters["peak_MiB"] = peakMebibytes();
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

BENCHMARK_CAPTURE(openDrawing, andSave, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(openDrawing, only, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(openUnknownSection)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
