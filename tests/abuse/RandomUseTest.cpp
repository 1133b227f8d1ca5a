// Every command of the module, started at random on the example house and answered by a RandomUser. After each one
// nothing is left open, every coordinate is finite, and undo brings back the drawing exactly; at the end the drawing
// saves and reads back the same.
//
// The normal run plays a few fixed seeds. QUORVIN_RANDOM_COMMANDS=N (and QUORVIN_RANDOM_SEED, 1 by default) plays N
// commands in one drawing instead. QUORVIN_RANDOM_TRACE=1 prints each command's number and name as it starts and its
// time after, and QUORVIN_RANDOM_FROM=K every question and answer from the K-th on, to follow one that crashes or
// hangs:
//
//     QUORVIN_RANDOM_COMMANDS=2000 QUORVIN_RANDOM_SEED=7 build/bin/abuse_tests --gtest_filter='*LongRun'
#include "RandomUser.h"

#include "database/DatabaseParts.h"
#include "database/DrawingRange.h"
#include "editor/CommandStack.h"
#include "editor/Drawing.h"
#include "editor/Host.h"
#include "support/ModuleTest.h"
#include "support/Places.h"
#include "system/Encoding.h"
#include "system/Frontend.h"

#include <host/Database.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

using namespace support;

/// More than this from one command can only come from a size too small for the drawing.
constexpr std::size_t kMostNewEntities = 200000;
/// Copies of copies would grow a drawing without end, and the commands on it would slow down: beyond this many entities
/// the user starts again from the plan.
constexpr std::size_t kLargestDrawing = 5000;
/// A command that runs longer than this on a house hangs.
constexpr auto kLongestCommand = std::chrono::seconds(20);
/// The share of the commands that are undone at once, in percent; the others stay and build up the drawing.
constexpr int kUndonePercent = 40;
// Of those undone, the commands that are done again and undone once more.
constexpr int kRedonePercent = 50;
/// Picks aim at so many entities at most.
constexpr std::size_t kMostAimedAt = 300;

/// Whether the group code holds a real that is a coordinate, a distance, an angle or a scale.
bool holdsReal(int code)
{
    return (code >= 10 && code < 60) || (code >= 110 && code < 150) || (code >= 210 && code < 240) ||
           (code >= 1010 && code < 1060);
}

/// The lines of the first group in a DXF text whose real is not finite, or empty.
std::string firstNonFinite(const std::string& dxf)
{
    std::istringstream lines(dxf);
    std::string code;
    std::string value;
    while (std::getline(lines, code) && std::getline(lines, value)) {
        char* end = nullptr;
        const long number = std::strtol(code.c_str(), &end, 10);
        if (end == code.c_str() || !holdsReal(static_cast<int>(number)))
            continue;
        if (!std::isfinite(std::strtod(value.c_str(), nullptr)))
            return code.append(" / ").append(value);
    }
    return {};
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

/// Whether two lines hold the same, or reals that differ in the last place at most.
bool isSameLine(const std::string& a, const std::string& b, bool withinRounding)
{
    constexpr double kRounding = 1e-12;
    if (a == b)
        return true;
    char* endA = nullptr;
    char* endB = nullptr;
    const double x = std::strtod(a.c_str(), &endA);
    const double y = std::strtod(b.c_str(), &endB);
    return withinRounding && *endA == '\0' && *endB == '\0' && endA != a.c_str() && endB != b.c_str() &&
           std::abs(x - y) <= kRounding * std::max(1.0, std::abs(x));
}

/// Where two drawings as saved differ, with the start of the record; empty when they do not. `withinRounding` lets
/// reals differ in the last place: an angle is saved in degrees, and not every angle has degrees that read back as its
/// very radians.
std::string difference(const std::string& expected, const std::string& actual, bool withinRounding = false)
{
    const std::vector<std::string> left = linesOf(expected);
    const std::vector<std::string> right = linesOf(actual);
    std::size_t line = 0;
    while (line < left.size() && line < right.size() && isSameLine(left[line], right[line], withinRounding))
        ++line;
    if (line == left.size() && line == right.size())
        return {};
    std::size_t start = std::min(line, left.size()) / 2 * 2; // codes are on the even lines
    while (start >= 2 && (start >= left.size() || left[start] != "  0"))
        start -= 2;
    std::string shown = "line " + std::to_string(line + 1) + ":";
    for (std::size_t index = start; index < line; ++index)
        shown += " " + left[index];
    auto at = [&line](const std::vector<std::string>& lines) { return line < lines.size() ? lines[line] : "(end)"; };
    return shown + " ... expected " + at(left) + " but found " + at(right);
}

std::optional<int> fromEnvironment(const char* name)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return std::nullopt;
    return std::atoi(text);
}

class RandomUse : public ModuleTest {
protected:
    RandomUse() { std::filesystem::create_directories(tempPath("files")); }

    /// A grid, walls, columns, a door, a room's text and its floor area.
    void drawRoom()
    {
        play("VORNOPENTEMPLATE", "VORNNEWDWG", ok);
        play("VORNADDTORI", ok, Point{0, 0});
        play("VORNADDWALL", ok, Point{0, 0}, Point{3640, 0}, Point{3640, 2730}, Point{0, 2730}, Point{0, 0}, enter);
        play("VORNADDCOLUMN", ok, Point{0, 0}, Point{3640, 0}, Point{3640, 2730}, Point{0, 2730}, enter);
        play("VORNADDTATEGU", ok, Point{1000, 0}, Point{1820, 75}, Point{1820, -75}, enter, Point{900, 300},
             Point{1000, 300});
        play("VORNADDTXTM", Point{1820, 1365}, "居間");
        play("VORNDEFYUKAREC", Point{0, 0}, Point{3640, 0}, Point{3640, 2730}, enter);
    }

    /// The example house where the tree has it, else a small plan of one room; and a few shapes on a locked layer and
    /// on one that is off, and files for the file dialogs.
    void drawPlan()
    {
        if (const std::optional<std::string> house = readFile(places::sourceFolder() + "/examples/house.scr"))
            play(*house);
        else
            drawRoom();
        addLayer("固定", LayerState::Locked);
        add(Line{{-1000, -1000}, {5000, -1000}}, "固定");
        add(Circle{{5000, 1000}, 455}, "固定");
        addLayer("非表示", LayerState::Off);
        add(Polyline{{{-1000, 0}, {-1000, 2730}, {-500, 3000}}, false, {0.4}}, "非表示");
        add(Arc{{1820, 4000}, 900, 0, 3.14159});
        saveDrawing(tempPath("files/plan.dwg"));
        writeFile(tempPath("files/junk.dwg"), "  0\nSECTION\n  2\nENTITIES\n 10\n1e999\n");
        writeFile(tempPath("files/points.txt"), "0,0\n1e300,1e300\nabc\n\n910,910\n");
    }

    /// The drawing as saved, less its header and its views, which change without an undo step.
    std::string dump()
    {
        saveDrawing(tempPath("dump.dxf"));
        const std::string file = *readFile(tempPath("dump.dxf"));
        const std::size_t objects = file.find("\nOBJECTS\n");
        const std::size_t tables = file.find("\nLTYPE", file.find("\nTABLES"));
        return file.substr(tables, objects - tables) + inAnyOrder(file.substr(objects));
    }

    /// The objects of a drawing have no order that means anything.
    static std::string inAnyOrder(const std::string& objects)
    {
        std::vector<std::string> records;
        for (std::size_t start = 0; start < objects.size();) {
            std::size_t stop = objects.find("\n  0\n", start + 1);
            stop = stop == std::string::npos ? objects.size() : stop;
            records.push_back(objects.substr(start, stop - start));
            start = stop;
        }
        std::ranges::sort(records);
        std::string joined;
        for (const std::string& record : records)
            joined += record;
        return joined;
    }

    static std::vector<AcGePoint3d> landmarks()
    {
        std::vector<AcGePoint3d> points;
        const std::vector<AcDbObjectId> all = entities();
        for (std::size_t index = all.size() > kMostAimedAt ? all.size() - kMostAimedAt : 0; index < all.size();
             ++index) {
            try {
                const Box box = extentsOf(all[index]);
                points.insert(points.end(), {Point{box.left, box.bottom}, Point{box.right, box.top},
                                             Point{(box.left + box.right) / 2, (box.bottom + box.top) / 2}});
            } catch (const std::exception&) {
                // an entity without extents gives no place to aim at
            }
        }
        for (const Line& line : lines())
            points.insert(points.end(), {line.from, line.to});
        return points;
    }

    static std::vector<std::wstring> moduleCommands()
    {
        std::vector<std::wstring> names;
        for (std::wstring& name : host::commandStack().names()) {
            if (name.starts_with(L"VORN"))
                names.push_back(std::move(name));
        }
        return names;
    }

    /// Runs what the user types at the command prompt; false when it kept asking after the input had ended.
    bool runOne(abuse::RandomUser& user, const std::wstring& name)
    {
        user.startCommand(name, landmarks());
        const Holdings before = holdings();
        m_failure.clear();
        const bool ended = theHost().run() != host::Host::End::Abandoned;
        expectNothingLeftSince(before, host::toUtf8(name));
        return ended;
    }

    /// The drawing as saved; nothing, and a failure, when it cannot be saved.
    std::optional<std::string> savedForm(const std::string& log)
    {
        try {
            std::string saved = dump();
            EXPECT_EQ(firstNonFinite(saved), "") << log;
            return saved;
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << "\n" << log;
            return std::nullopt;
        }
    }

    /// Checks what one command did. Returns the drawing as it is now.
    std::string playCommand(abuse::RandomUser& user, const std::wstring& name, const std::string& before)
    {
        const AcDbDatabase* const drawing = acdbHostApplicationServices()->workingDatabase();
        const std::size_t entityCount = entities().size();
        const std::size_t undoSteps = host::drawing().parts().undo.stepCount();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(runOne(user, name)) << "it kept asking after ESC\n" << user.log();
        EXPECT_LT(std::chrono::steady_clock::now() - start, kLongestCommand) << user.log();
        // Refusing to take the drawing beyond its range is what the host should do with absurd sizes.
        if (!m_failure.ends_with(host::outOfRangeFault())) {
            EXPECT_EQ(m_failure, L"") << user.log();
        }
        EXPECT_LT(entities().size(), entityCount + kMostNewEntities) << user.log();

        const std::string log = user.log();
        const std::optional<std::string> after = savedForm(log);
        if (acdbHostApplicationServices()->workingDatabase() != drawing) {
            openDrawing(tempPath("files/plan.dwg")); // it opened another drawing: back to the plan
            return dump();
        }
        // A change that left no step could be neither undone nor asked about before closing.
        if (after && host::drawing().parts().undo.stepCount() == undoSteps) {
            EXPECT_EQ(difference(before, *after), "") << "a command that left no undo step changed the drawing\n"
                                                      << log;
        }
        if (after && (*after == before || !user.chance(kUndonePercent)))
            return *after;
        runOne(user, L"U"); // also when the drawing cannot be saved, to go on from a sound one
        const std::optional<std::string> undone = savedForm(log);
        if (!undone) {
            openDrawing(tempPath("files/plan.dwg"));
            return dump();
        }
        EXPECT_EQ(difference(before, *undone), "") << "undo did not restore the drawing\n" << log;
        if (!after || !user.chance(kRedonePercent))
            return *undone;

        runOne(user, L"REDO");
        const std::optional<std::string> redone = savedForm(log);
        EXPECT_EQ(redone ? difference(*after, *redone) : "", "") << "redo did not bring the command back\n" << log;
        runOne(user, L"U");
        const std::optional<std::string> again = savedForm(log);
        if (!again) {
            openDrawing(tempPath("files/plan.dwg"));
            return dump();
        }
        EXPECT_EQ(difference(before, *again), "") << "undo after redo did not restore the drawing\n" << log;
        return *again;
    }

    void useAtRandom(std::uint64_t seed, int commands)
    {
        abuse::RandomUser user(seed, tempPath("files"));
        const host::FrontendInUse inUse(user);
        theHost().afterEachCommand([this](const std::wstring&, const std::wstring& failure) { m_failure = failure; });
        const std::vector<std::wstring> names = moduleCommands();
        ASSERT_GT(names.size(), 50u);
        const bool traced = fromEnvironment("QUORVIN_RANDOM_TRACE").has_value();
        const int echoFrom = fromEnvironment("QUORVIN_RANDOM_FROM").value_or(commands + 1);

        std::string drawing = dump();
        for (int count = 1; count <= commands; ++count) {
            const std::wstring& name = names[user.below(names.size())];
            if (traced)
                std::fprintf(stderr, "%d %s\n", count, host::toUtf8(name).c_str());
            user.echo(count >= echoFrom);
            SCOPED_TRACE("seed " + std::to_string(seed) + ", command " + std::to_string(count) + ": " +
                         host::toUtf8(name));
            const auto start = std::chrono::steady_clock::now();
            drawing = playCommand(user, name, drawing);
            if (entities().size() > kLargestDrawing) {
                expectToReadBack(drawing);
                openDrawing(tempPath("files/plan.dwg"));
                drawing = dump();
            }
            if (traced)
                std::fprintf(stderr, "  %lld ms\n",
                             static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                        std::chrono::steady_clock::now() - start)
                                                        .count()));
        }

        expectToReadBack(drawing);
    }

    void expectToReadBack(const std::string& drawing)
    {
        saveDrawing(tempPath("result.dxf"));
        openDrawing(tempPath("result.dxf"));
        const std::string fault = difference(drawing, dump(), true);
        EXPECT_EQ(fault, "") << "the drawing did not read back as saved";
        if (const char* keep = std::getenv("QUORVIN_RANDOM_KEEP"); keep && !fault.empty())
            std::filesystem::copy_file(tempPath("result.dxf"), keep, std::filesystem::copy_options::overwrite_existing);
    }

private:
    std::wstring m_failure;
};

TEST(SavedDrawings, DifferInAnyLineButReadBackWithinRounding)
{
    const std::string saved = "  0\nLINE\n  8\n0\n 10\n0.1\n 50\n262.00336516601106\n";
    EXPECT_EQ(difference(saved, saved), "");
    EXPECT_EQ(difference(saved, "  0\nLINE\n  8\n0\n 10\n0.1\n 50\n262.0033651660111\n", true), "");
    EXPECT_EQ(difference(saved, "  0\nLINE\n  8\n0\n 10\n0.1\n 50\n262.0033651660111\n"),
              "line 8:   0 LINE   8 0  10 0.1  50 ... expected 262.00336516601106 but found 262.0033651660111");
    EXPECT_EQ(difference(saved, "  0\nLINE\n  8\n0\n 10\n0.10001\n", true),
              "line 6:   0 LINE   8 0  10 ... expected 0.1 but found 0.10001");
    EXPECT_EQ(difference(saved, "  0\nLINE\n  8\n0\n", true),
              "line 5:   0 LINE   8 0 ... expected  10 but found (end)");
    EXPECT_EQ(firstNonFinite(saved), "");
    EXPECT_EQ(firstNonFinite("  0\nLINE\n 20\n-inf\n"), " 20 / -inf");
}

TEST_F(RandomUse, LeavesASoundDrawingThatUndoRestores)
{
    drawPlan();
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        useAtRandom(seed, 25);
        openDrawing(tempPath("files/plan.dwg"));
    }
}

TEST_F(RandomUse, LongRun)
{
    const std::optional<int> commands = fromEnvironment("QUORVIN_RANDOM_COMMANDS");
    if (!commands)
        GTEST_SKIP() << "QUORVIN_RANDOM_COMMANDS is not set";
    drawPlan();
    useAtRandom(static_cast<std::uint64_t>(fromEnvironment("QUORVIN_RANDOM_SEED").value_or(1)), *commands);
}

} // namespace
