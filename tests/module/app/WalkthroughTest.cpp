#include "Walkthrough.h"
#include "support/DoubledInk.h"
#include "support/ModuleTest.h"
#include "wrap/CVykUtil.h"
#include "wrap/entities/CVykEntity.h"

#include "system/Encoding.h"

#include <filesystem>
#include <map>
#include <optional>

namespace {

using namespace support;
using namespace testing;

std::wstring variable(const std::string& name)
{
    const std::wstring wideName = host::fromUtf8(name);
    CString text;
    if (int number = 0; succeeded(CVykUtil::getSysVarInt(wideName.c_str(), number)))
        return std::to_wstring(number);
    CVykUtil::getSysVarString(wideName.c_str(), text);
    return text.str();
}

// The named blocks, and each entity by its kind and place.
std::set<std::string> contents()
{
    std::set<std::string> found;
    for (const std::string& name : blockNames()) {
        if (!name.starts_with('*'))
            found.insert("block " + name);
    }
    for (const AcDbObjectId id : entities()) {
        AcDbExtents box;
        CVykEntity(id).getExtents(box);
        found.insert(host::toUtf8(host::format(L"%s %.1f,%.1f %.1f,%.1f", CVykEntity(id).getDxfName(), box.minPoint().x,
                                               box.minPoint().y, box.maxPoint().x, box.maxPoint().y)));
    }
    return found;
}

struct Walkthroughs : ModuleTest, WithParamInterface<std::string> {
    const Walkthrough walk{GetParam(), tempPath("temp")};

    void playLines(const std::vector<std::string>& lines, std::size_t count, const Steps& after = {})
    {
        Steps steps;
        for (std::size_t i = 0; i < count; ++i)
            steps = {steps, lines[i]};
        play(steps, after);
    }

    void startAsANewUser()
    {
        std::filesystem::remove_all(tempPath("Brenlow"));
        startAgain();
    }

    /// As the same user would, with the settings that the runs before left, but none of the files that they made.
    void startAgainWithTheSettings()
    {
        for (const auto& entry : std::filesystem::directory_iterator(tempPath("Brenlow/QVN26/Support"))) {
            if (entry.path().filename() != "INI")
                std::filesystem::remove_all(entry.path());
        }
        startAgain();
    }

    void startAgain()
    {
        std::filesystem::remove_all(tempPath("temp"));
        std::filesystem::create_directory(tempPath("temp"));
        newDrawing();
        reloadModule();
        play("VORNOPENTEMPLATE", "VORNNEWDWG", ok);
        walk.layOut();
        playLines(walk.preparation, walk.preparation.size());

        // Values that no command would set by itself.
        CVykUtil::setSysVarString(L"CECOLOR", L"5");
        CVykUtil::setSysVarInt(L"OSMODE", 35);
    }

    std::map<std::string, std::wstring> variables() const
    {
        std::map<std::string, std::wstring> values;
        for (const char* name : {"CLAYER", "CECOLOR", "CELTYPE", "CELWEIGHT", "CMDECHO", "OSMODE", "ORTHOMODE"}) {
            if (!walk.variablesSet.contains(name))
                values[name] = variable(name);
        }
        return values;
    }

    // As saved, less the header and the views, which change with every command.
    std::string savedDrawing()
    {
        saveDrawing(tempPath("drawing.dxf"));
        const std::string file = *readFile(tempPath("drawing.dxf"));
        return file.substr(file.find("\nLAYER", file.find("\nTABLES")));
    }
};

TEST_P(Walkthroughs, DoTheirJobTwiceAndLeaveNothingBehindWhenCancelled)
{
    startAsANewUser();
    const auto variablesBefore = variables();
    const std::string drawingBefore = savedDrawing();
    std::set<std::string> legitimate = contents();

    playLines(walk.steps, walk.steps.size(),
              {then([] { EXPECT_EQ(variable("CMDNAMES"), L"") << "the command is still asking"; }), escape});
    EXPECT_EQ(messages(), walk.messages);
    EXPECT_EQ(savedDrawing() == drawingBefore, walk.drawsNothing) << transcript();
    EXPECT_EQ(variables(), variablesBefore);
    const std::set<std::string> drawn = contents();
    legitimate.merge(contents());

    startAgainWithTheSettings();
    playLines(walk.steps, walk.steps.size());
    EXPECT_EQ(messages(), walk.messages) << "played again";
    EXPECT_EQ(contents(), drawn) << "played again";

    for (std::size_t count = 1; count < walk.steps.size(); ++count) {
        SCOPED_TRACE("cancelled in place of step " + std::to_string(count) + ": " + walk.steps[count]);
        startAsANewUser();
        playLines(walk.steps, count);
        EXPECT_EQ(variables(), variablesBefore);
        for (const std::string& thing : contents()) {
            const bool excused = walk.keepsUnfinishedWork && !thing.starts_with("block ");
            EXPECT_TRUE(excused || legitimate.contains(thing)) << "left behind: " << thing;
        }
    }
}

// A command that meets an object it may not change leaves it, and what is tied to it, alone, or changes nothing: it
// never adds the new and keeps the old. What was drawn twice before it ran is none of its doing. Its objects are locked
// all at once, and then each alone on a layer of its own, which is weighed against the same layer unlocked.
TEST_P(Walkthroughs, LeaveObjectsOnLockedLayersWithoutDrawingThemTwice)
{
    constexpr const char* kOwnLayer = "ロック";
    std::size_t objects = 0;
    const auto playAndFindDoubles = [&](bool locked, std::optional<std::size_t> alone = std::nullopt) {
        startAsANewUser();
        const std::vector<AcDbObjectId> before = entities();
        objects = before.size();
        if (alone) {
            addLayer(kOwnLayer);
            run([&] { CVykEntity(before[*alone]).setLayer(AnyText(kOwnLayer).wide.c_str()); });
            if (locked)
                addLayer(kOwnLayer, LayerState::Locked);
        } else if (locked) {
            for (const AcDbObjectId id : before)
                addLayer(layerOf(id), LayerState::Locked);
        }
        // A command that refuses may end before its steps do.
        Steps steps;
        for (const std::string& line : walk.steps)
            steps = {steps, line};
        const std::set<std::string> doubledBefore = doubledInk();
        misfitOf(steps, escape);
        std::set<std::string> doubled = doubledInk();
        std::erase_if(doubled, [&](const std::string& place) { return doubledBefore.contains(place); });
        return doubled;
    };
    const std::set<std::string> unlocked = playAndFindDoubles(false);
    for (const std::string& doubled : playAndFindDoubles(true))
        EXPECT_TRUE(unlocked.contains(doubled)) << "drawn twice: " << doubled << "\n" << transcript();
    for (std::size_t alone = 0, count = objects; alone < count; ++alone) {
        const std::set<std::string> apart = playAndFindDoubles(false, alone);
        for (const std::string& doubled : playAndFindDoubles(true, alone))
            EXPECT_TRUE(apart.contains(doubled))
                << "with object " << alone << " locked, drawn twice: " << doubled << "\n"
                << transcript();
    }
}

// A command draws onto its own layers when they are locked just as when they are not: each object gets everything it
// needs before it goes there, and is then left as it is. The layers of the objects that the command is given, and the
// current one, stay open.
TEST_P(Walkthroughs, DrawTheSameOntoLockedLayers)
{
    const auto playWithEmptyLayers = [&](LayerState state) {
        startAsANewUser();
        for (const std::string& layer : layerNames()) {
            if (layer != currentLayer() && entities(layer).empty())
                addLayer(layer, state);
        }
        Steps steps;
        for (const std::string& line : walk.steps)
            steps = {steps, line};
        misfitOf(steps, escape);
        return contents();
    };
    const std::set<std::string> open = playWithEmptyLayers(LayerState::Normal);
    EXPECT_EQ(playWithEmptyLayers(LayerState::Locked), open) << transcript();
}

INSTANTIATE_TEST_SUITE_P(Of, Walkthroughs, ValuesIn(Walkthrough::commands()),
                         [](const auto& command) { return command.param; });

} // namespace
