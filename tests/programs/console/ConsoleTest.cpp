// Runs the real program, with the sample module installed in Quorvin's place.

#include "support/Places.h"
#include "support/UserFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace support;
using testing::HasSubstr;
using testing::Not;

namespace {

namespace fs = std::filesystem;

// Runs the program through a shell in a folder of its own. A test judges a run by its exit status
// and by the files that it leaves there, among them its redirected stdout and stderr.
class Console : public testing::Test {
protected:
    Console()
    {
        const fs::path bin = places::binFolder();
        // The program is a real copy, so that its own path leads to this folder and not to the bin
        // folder. Links do for the library and the module.
        fs::copy_file(bin / "quorvin-console", folder.path("quorvin-console"));
        fs::create_symlink(bin / "libquorvin-host.so", folder.path("libquorvin-host.so"));
        fs::create_symlink(bin / "Sample.brx", folder.path("VORN.brx"));
    }

    /// The script is both the standard input and the file "steps.txt". Returns the exit status.
    int run(const std::string& arguments, const std::string& script = {})
    {
        // Written anew for each run, so a run without a script gets an empty input and not that of
        // the run before.
        writeFile(folder.path("steps.txt"), script);
        // The arguments go to the shell unquoted, which splits them and lets a test pass '' for an
        // empty one. The redirections empty stdout and stderr first, so file() shows the latest
        // run. A program that hangs is ended after 60 seconds, with a status that no test expects.
        const std::string command =
            "cd '" + folder.path() + "' && timeout 60 ./quorvin-console " + arguments + " <steps.txt >stdout 2>stderr";
        const int status = std::system(command.c_str());
        return WEXITSTATUS(status);
    }

    // A file that is not there gives "(missing)", so a comparison fails with a readable text
    // instead of an exception.
    std::string file(const std::string& name) const { return readFile(folder.path(name)).value_or("(missing)"); }

    /// Each script stops with the status and says where, with the text, and writes nothing over the drawing given
    /// by --out.
    void expectEachStopsAt(const std::vector<std::pair<std::string, std::string>>& scriptsAndPlaces, int status,
                           const std::string& alsoSaid = {})
    {
        // Written once for all the scripts: a run that touched the drawing would show at its own
        // check.
        writeFile(folder.path("out.dxf"), "as it was");
        for (const auto& [script, place] : scriptsAndPlaces) {
            EXPECT_EQ(run("--script steps.txt --out out.dxf", script), status) << script;
            EXPECT_THAT(file("stderr"), HasSubstr(place));
            EXPECT_THAT(file("stderr"), HasSubstr(alsoSaid));
            EXPECT_EQ(file("out.dxf"), "as it was");
        }
    }

    UserFolder folder;
};

TEST_F(Console, PrintsEachAnswerAfterItsPrompt)
{
    const std::string script = "\xEF\xBB\xBF; marks and CR LF\r\n\r\n^C\r\npoints\r\n10,20\r\n:move 1,1\r\n@5<90\r\n";
    // The same script once from standard input and once by name has to give the same output.
    for (const char* arguments : {"", "--script steps.txt"}) {
        EXPECT_EQ(run(arguments, script), 0) << file("stderr");
        // @5<90 is 5 units at 90 degrees from the last point, (10 20), hence (10 25). The :move
        // between them does not shift that base, and steps that begin with a colon are not echoed
        // as answers.
        EXPECT_THAT(file("stdout"), HasSubstr("points\n点:10,20\n(10 20)\n点:@5<90\n(10 25)\n点:\n"));
    }
}

TEST_F(Console, ReportsDialogsAndMessages)
{
    // :dump comes before :ok, so it shows the state that the steps left: 201 with its new text,
    // 207 checked, 212 pressed and disabled. The message follows :ok, with its line break shown as
    // \n on the one line.
    EXPECT_EQ(run("", "DIALOG\n:click 212\n:set 201 a b\n:check 207 1\n:dump\n:ok\n"), 0) << file("stderr");
    EXPECT_THAT(file("stdout"), HasSubstr("DIALOG\n"
                                          "[dialog] 頁\n"
                                          "[control] 217 enabled - \n"
                                          "[control] 1 enabled - OK\n"
                                          "[control] -1 enabled - 名前\n"
                                          "[control] 201 enabled - a b\n"
                                          "[control] 205 enabled - \n"
                                          "[item] 205 A\n"
                                          "[item] 205 B 2\n"
                                          "[control] 207 enabled checked 包絡\n"
                                          "[control] 212 disabled pressed 適用\n"
                                          "[message] 名前:\\na b\n"));
}

TEST_F(Console, CancelsWhatIsOpenAtTheEndAndWritesADrawingThatItCanOpen)
{
    EXPECT_EQ(run("--out first.dxf", "DIALOG\n"), 0) << file("stderr");
    // The message belongs to an accepted dialog, so its absence shows that the end of input
    // cancelled the dialog.
    EXPECT_THAT(file("stdout"), Not(HasSubstr("[message]")));
    // The drawing just written is the input of the second run, which proves that it can be read
    // back.
    EXPECT_EQ(run("first.dxf --out second.dxf"), 0) << file("stderr");
    EXPECT_THAT(file("second.dxf"), HasSubstr("AC1032"));
}

TEST_F(Console, ABlockThatTheModuleMadeOutlivesTheModule)
{
    EXPECT_EQ(run("--out block.dxf", "BLOCK\n"), 0) << file("stderr");
    EXPECT_THAT(file("block.dxf"), HasSubstr("SAMPLE"));
}

TEST_F(Console, AStepThatFitsNothingIsStatusTwoAndWritesNothing)
{
    expectEachStopsAt({{"; first\nNOSUCH\nPOINTS\n", "steps.txt:2:"},
                       {"POINTS\n1,1\nword\n", "steps.txt:3:"},
                       {"POINTS\nnan,0\n", "steps.txt:2:"},
                       {"POINTS\n:pick 0,0\n", "steps.txt:2:"},
                       {":move 1\n", "steps.txt:1:"},
                       {":ok\n", "steps.txt:1:"},
                       {"DIALOG\n:click 213\n", "steps.txt:2:"},
                       {"NAG\n1,1\n", "steps.txt:2: 入力が終わった後もコマンドが入力を求め続けました"}},
                      2);
}

// A bad line may be as long as the file: the message quotes its start. A null character is shown, not taken as its
// end.
TEST_F(Console, AMessageShowsALongLineInPartAndANullCharacter)
{
    const std::string longLine(10'000, 'x');
    // The null character is added as a string of its own, since a literal turned into a string
    // would end there.
    const struct {
        std::string script;
        std::string said;
    } cases[] = {
        {"POINTS\n0,0" + std::string(1, '\0') + "junk\n", "0,0\\0junk"},
        {"POINTS\n" + longLine + "\n", "xxxxxxxx…"},
        {longLine + "\n", "xxxxxxxx…"},
        {":set 1 " + longLine + "\n", "xxxxxxxx…"},
    };
    for (const auto& [script, said] : cases) {
        EXPECT_EQ(run("--script steps.txt", script), 2);
        EXPECT_THAT(file("stderr"), HasSubstr(said));
        // The bad line alone has 10,000 characters, so a message that quoted it whole would go
        // over this.
        EXPECT_LT(file("stderr").size(), 1'000u);
    }
}

TEST_F(Console, AFileThatCannotBeReadOrWrittenIsStatusOne)
{
    writeFile(folder.path("broken.dxf"), "no drawing");
    writeFile(folder.path("cp932.txt"), "\n\x95\xC7\n");
    const std::pair<const char*, const char*> cases[] = {
        {"missing.dxf", "missing.dxf"},
        {"broken.dxf", "broken.dxf"},
        {"--script missing.txt", "missing.txt"},
        {"--script cp932.txt", "cp932.txt:2"},
        {"--script /tmp", "/tmp"},
        {"--out missing/out.dxf", "out.dxf"},
        {"--out ''", "--out \"\" にファイル名がありません"},
        {"--out out.dxf/", "\"out.dxf/\" はフォルダーを指しています"},
    };
    for (const auto& [arguments, culprit] : cases) {
        // Status 1 stands for a file that fails, 2 for a step or an option that fits nothing.
        EXPECT_EQ(run(arguments), 1) << arguments;
        EXPECT_THAT(file("stderr"), HasSubstr(culprit));
    }
    // The trailing slash must not be dropped and a file written under the name that remains.
    EXPECT_FALSE(fs::exists(folder.path("out.dxf")));

    fs::remove(folder.path("VORN.brx"));
    EXPECT_EQ(run(""), 1);
    EXPECT_THAT(file("stderr"), HasSubstr("VORN.brx"));
}

TEST_F(Console, ReadsADrawingFromAPipe)
{
    writeFile(folder.path("circle.dxf"),
              "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n10\n1\n20\n2\n40\n7\n0\nENDSEC\n0\nEOF\n");
    writeFile(folder.path("steps.txt"), "");
    // Standard input carries the drawing here, so the steps have to come from a named file, an
    // empty one. A pipe cannot be rewound or asked for its size, so reading has to do without
    // both.
    const std::string command = "cd '" + folder.path() +
                                "' && cat circle.dxf | timeout 60 ./quorvin-console /dev/stdin --script steps.txt "
                                "--out out.dxf >stdout 2>stderr";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0) << file("stderr");
    EXPECT_THAT(file("out.dxf"), HasSubstr("CIRCLE"));
}

TEST_F(Console, SaysWhatOpeningADrawingMended)
{
    // The second ENDSEC closes nothing, as the section has already ended. It is the one record
    // that the message counts, and the point before it has to survive.
    writeFile(folder.path("stray.dxf"),
              "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n20\n2\n0\nENDSEC\n0\nENDSEC\n0\nEOF\n");
    EXPECT_EQ(run("stray.dxf --out out.dxf"), 0);
    EXPECT_THAT(file("stdout"),
                HasSubstr("stray.dxf を読み込み、次を修正しました: 所属のないレコードの読み飛ばし 1 件"));
    EXPECT_THAT(file("out.dxf"), HasSubstr("POINT"));
}

TEST_F(Console, WritesTheDrawingWhenItsReaderStopsEarly)
{
    std::string script = "POINTS\n";
    for (int point = 0; point < 20'000; ++point) // far more than a pipe holds
        script += "1,1\n";
    writeFile(folder.path("steps.txt"), script);
    // head leaves after one byte, and writing to the closed pipe then fails or raises SIGPIPE. The
    // program must still save and report success. Its status goes to a file because the pipeline
    // itself returns that of head.
    const std::string command = "cd '" + folder.path() +
                                "' && { timeout 60 ./quorvin-console --out out.dxf <steps.txt; echo $? >status; } | "
                                "head -c 1 >/dev/null";
    std::system(command.c_str());
    EXPECT_EQ(file("status"), "0\n");
    EXPECT_THAT(file("out.dxf"), HasSubstr("AC1032"));
}

// The old drawing stays as it was, and no temporary file is left beside it.
TEST_F(Console, ADrawingBeyondTheFileSizeLimitFailsAsOnAFullDisk)
{
    writeFile(folder.path("out.dxf"), "as it was");
    // The limit holds for this shell and what it starts, not for the test program. Going over it
    // raises SIGXFSZ, which by default kills the process, so status 1 also shows that the program
    // lives on to give its message.
    const std::string command =
        "cd '" + folder.path() + "' && ulimit -f 1 && ./quorvin-console --out out.dxf </dev/null >/dev/null 2>stderr";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);
    EXPECT_THAT(file("stderr"), HasSubstr("out.dxf: 書き込めません: ファイルが大きすぎます"));
    EXPECT_EQ(file("out.dxf"), "as it was");
    for (const auto& entry : fs::directory_iterator(folder.path()))
        EXPECT_THAT(entry.path().filename().string(), Not(testing::StartsWith(".saving")));
}

// The script stops there, as at a step that fits nothing, since what follows may rely on the file.
TEST_F(Console, AFileThatAStepCannotWriteOrReadIsStatusOne)
{
    for (const char* command : {"SAVE\n:file missing/plan.dxf\n", "OPEN\n:file missing.dxf\n"}) {
        // The place is the :file line, not that of the command. Status 1 sets a file that fails
        // apart from a step that does not fit.
        expectEachStopsAt({{std::string(command) + "POINTS\n", "steps.txt:2: "}}, 1, "missing");
        // POINTS would ask for a point, so the missing prompt shows that nothing after the failed
        // step ran.
        EXPECT_THAT(file("stdout"), Not(HasSubstr("点:"))) << command;
    }
}

// In a mount namespace of its own, a child puts a read-only file system in the folder and saves over a drawing there.
TEST_F(Console, ASaveOnAReadOnlyFileSystemSaysSo)
{
    // The child's way of saying that it could not set the stage, which must not be taken for a
    // status of the console.
    constexpr int kCannotMount = 77;
    const std::string mounted = folder.path("mounted");
    fs::create_directory(mounted);
    writeFile(folder.path("steps.txt"), "SAVE\n:file mounted/plan.dxf\n");
    const pid_t child = fork();
    if (child == 0) {
        // Without the private flag, the mount could spread from the new namespace back to the one
        // that the parent lives in.
        const bool writable = unshare(CLONE_NEWNS) == 0 &&
                              mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                              mount("tmpfs", mounted.c_str(), "tmpfs", 0, "size=64k") == 0;
        if (!writable)
            _exit(kCannotMount);
        // The old drawing has to be there before the remount, since nothing can be written
        // afterwards.
        writeFile(mounted + "/plan.dxf", "as it was");
        if (mount(nullptr, mounted.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            _exit(kCannotMount);
        // stdout and stderr go to the folder around the mount, which stays writable and which the
        // parent can read.
        const std::string command =
            "cd '" + folder.path() + "' && ./quorvin-console --script steps.txt </dev/null >stdout 2>stderr";
        _exit(WEXITSTATUS(std::system(command.c_str())));
    }
    int status = -1;
    waitpid(child, &status, 0);
    // Skipping is left to the parent, since a skip recorded in the child would be lost with it.
    if (WEXITSTATUS(status) == kCannotMount)
        GTEST_SKIP() << "no mount namespace to be had";
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(file("stderr"), HasSubstr("steps.txt:2: "));
    EXPECT_THAT(file("stderr"), HasSubstr("mounted/plan.dxf: 書き込めません: 読み取り専用のファイルシステムです"));
}

// A command that takes all memory is undone; a drawing or a script line without end is refused. Each ends the console
// with status 1 and says what it was doing, and --out stays as it was. The sanitizers reserve more address space
// than any limit that would leave room for the rest.
TEST_F(Console, MemoryThatRunsOutIsStatusOneAndSaysWhatItWasDoing)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address space is the sanitizer's";
#endif
    writeFile(folder.path("hoard.txt"), "POINTS\n1,1\n\nHOARD\nBLOCK\n");
    // After the command come two inputs without end: a drawing that repeats one line, and a script
    // whose first line never closes.
    const std::pair<const char*, const char*> cases[] = {
        {"./quorvin-console --script hoard.txt", "hoard.txt:4: メモリが足りません: コマンド HOARD を取り消しました"},
        {"yes '  0' | ./quorvin-console /dev/stdin --script hoard.txt",
         "/dev/stdin: 読み込めません: メモリが足りません"},
        {"tr '\\0' x </dev/zero | ./quorvin-console", "<stdin>:1: 読み込めません: メモリが足りません"},
    };
    writeFile(folder.path("out.dxf"), "as it was");
    for (const auto& [command, said] : cases) {
        // --out lands at the end of the command and so belongs to the console, the last part of
        // the pipeline. The limit is in KiB, about 400 MB for each process, and echo keeps the
        // status that the shell would otherwise replace with its own.
        const std::string limited = "cd '" + folder.path() + "' && ulimit -v 400000 && { timeout 60 " + command +
                                    " --out out.dxf >stdout 2>stderr; echo $? >status; }";
        std::system(limited.c_str());
        EXPECT_EQ(file("status"), "1\n") << command << "\n" << file("stderr");
        EXPECT_THAT(file("stderr"), HasSubstr(said));
        EXPECT_EQ(file("out.dxf"), "as it was");
    }
    EXPECT_THAT(file("stdout"), Not(HasSubstr("terminate")));
}

TEST_F(Console, ExplainsItself)
{
    EXPECT_EQ(run("--help"), 0);
    EXPECT_THAT(file("stdout"), HasSubstr("--script"));
    EXPECT_EQ(run("--version"), 0);
    // The pattern has to match the whole output, so nothing else may be printed.
    EXPECT_THAT(file("stdout"), testing::MatchesRegex("quorvin-console [0-9.]+\n"));
    EXPECT_EQ(run("--frobnicate"), 2);
}

} // namespace
