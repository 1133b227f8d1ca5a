// The fixture for tests of Quorvin's commands: a HostTest with the real VORN.brx loaded. It brings the drawing's
// helpers and the matchers with it.
//
//     using namespace support;
//     struct Walls : ModuleTest {};
//
//     TEST_F(Walls, AStraightWallIsItsOutline)
//     {
//         writeSetting("KabeSize", "Thickness", 150);
//         play("VORNADDWALL", tab(1), click(IDC_LEFT), ok, Point{0, 0}, Point{1000, 0}, enter);
//         EXPECT_THAT(lines(), OutlineOf(Box{0, -150, 1000, 0}));
//     }
#pragma once

#include "support/Drawing.h"
#include "support/HostTest.h"
#include "support/Matchers.h"

namespace support {

class ModuleTest : public HostTest {
protected:
    ModuleTest();

    /// As at the next start of the program: the commands that read their settings only once read them again.
    void reloadModule();

    /// Gives the drawing the set-up that many commands require, without a frame or a set of layers.
    void setUpDrawing(double scale = 100);

    void writeSetting(const AnyText& section, const AnyText& key, const AnyText& value);
    void removeSetting(const AnyText& section, const AnyText& key);
    /// Empty when it is missing.
    std::string setting(const AnyText& section, const AnyText& key) const;

    /// The system's path of a file in the user's Support folder, such as "DEF/TateguList.txt".
    std::string supportPath(const std::string& name) const { return tempPath("Brenlow/QVN26/Support/" + name); }

private:
    std::wstring settingsFile() const;
};

} // namespace support
