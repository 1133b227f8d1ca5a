/*
 * Checks how commands run when typed, called through acedCommand or posted, mostly against CHAIN,
 * a small resumable command that the fixture registers in its constructor. Arguments after a
 * callback in run() are the user's answers, taken in order by the prompts that open. The tests
 * then compare the drawn lines, the transcript and the misfit text. Commands made to fail show
 * that what they drew is taken back.
 */
#include "editor/CommandLine.h"
#include "editor/CommandStack.h"
#include "editor/Conversation.h"
#include "editor/Host.h"
#include "support/Drawing.h"
#include "support/HostTest.h"

#include <algorithm>
#include <host/Application.h>
#include <host/Commands.h>
#include <limits>
#include <new>

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

host::Task<host::Reply> askForVertex()
{
    co_return co_await host::Question(host::PromptKind::Point, L"\nvertex");
}

/// Draws lines from point to point until Enter.
host::Task<> chain()
{
    host::Reply from = co_await askForVertex();
    // std::exchange returns the old start and stores the new one, so (0,0), (1,0), (1,1), Enter
    // draws (0,0)-(1,0) and then (1,0)-(1,1).
    for (host::Reply to = co_await askForVertex(); !to.isEnter(); to = co_await askForVertex())
        add(Line{std::exchange(from, to).point, to.point});
}

class CommandLine : public HostTest {
protected:
    CommandLine() { host::commandStack().add({L"CHAIN", host::Command::Resumable(chain)}); }
};

int send(const ACHAR* text)
{
    return acedCommand(RTSTR, text, RTNONE);
}

// Matches only the end of the list, because the command that runs the callback is named first. The
// quote mark keeps a longer name that ends in CHAIN from matching.
bool isChainActive()
{
    return host::activeCommandNames().ends_with(L"'CHAIN");
}

TEST_F(CommandLine, OneBodyServesTypingArgumentsAndPauses)
{
    play("chain", Point{0, 0}, Point{1, 0}, enter);
    run(
        [] {
            // The relative "@2,0" counts from (0,5) and gives (2,5), PAUSE takes the user's (2,9),
            // and the empty string is the Enter that ends CHAIN.
            EXPECT_EQ(acedCommand(RTSTR, L"._Chain", RT3DPOINT, AcGePoint3d(0, 5, 0), RTSTR, L"@2,0", RTSTR, PAUSE,
                                  RTSTR, L"", RTNONE),
                      RTNORM);
        },
        Point{2, 9});
    EXPECT_THAT(lines(), ElementsAre(Line{{0, 0}, {1, 0}}, Line{{0, 5}, {2, 5}}, Line{{2, 5}, {2, 9}}));
    EXPECT_THAT(prompts(), ElementsAre("\nvertex"));
}

TEST_F(CommandLine, ACommandStaysActiveAcrossCalls)
{
    int pauses = 0;
    run(
        [&] {
            // Each PAUSE passes on one answer: three points and the Enter make four, and the Enter
            // ends CHAIN and so the loop.
            for (send(L"CHAIN"); isChainActive(); ++pauses)
                ASSERT_EQ(send(PAUSE), RTNORM);
        },
        Point{0, 0}, Point{1, 0}, Point{1, 1}, enter);
    EXPECT_EQ(pauses, 4);
    EXPECT_EQ(lines().size(), 2U);
}

TEST_F(CommandLine, AFailedCallLeavesNoCommandActive)
{
    run(
        [] {
            EXPECT_EQ(send(L"NOSUCH"), RTERROR);
            // PAUSE meets the user's Escape and gives RTCAN, while "word" is no point and gives
            // RTERROR. Either way CHAIN must be gone, although the empty call before it leaves
            // CHAIN waiting.
            for (const auto& [answer, status] : {std::pair{PAUSE, RTCAN}, {L"word", RTERROR}}) {
                send(L"CHAIN");
                EXPECT_EQ(acedCommand(RTNONE), RTNORM);
                EXPECT_TRUE(isChainActive());
                EXPECT_EQ(send(answer), status);
                EXPECT_FALSE(isChainActive());
            }
        },
        escape);
}

TEST_F(CommandLine, TheUserFinishesWhatIsLeftActiveUnlessEscapeWasPosted)
{
    run([] { send(L"CHAIN"); }, Point{0, 0}, Point{1, 0}, enter);
    EXPECT_EQ(lines().size(), 1U);
    run(
        [] {
            // Posted Escapes end CHAIN before the user's answers are read, so "U" runs as a
            // command and takes back the line from the first run instead of answering the vertex
            // prompt.
            send(L"CHAIN");
            acedPostCommand(L"\x1b\x1b");
        },
        "U");
    EXPECT_THAT(lines(), IsEmpty());
}

TEST_F(CommandLine, PostedTextRunsAfterTheCallbackAndIsNoStep)
{
    run(
        [] {
            // The posted text waits until the callback returns, so acedGetPoint takes (9,9) and
            // CHAIN gets only the points after it. The unknown name is merely reported here, but
            // is a misfit when played as a step.
            acedPostCommand(L"_NOSUCH\r_.chain\r");
            ads_point point;
            EXPECT_EQ(acedGetPoint(nullptr, nullptr, point), RTNORM);
        },
        Point{9, 9}, Point{0, 0}, Point{1, 0}, enter);
    EXPECT_THAT(lines(), ElementsAre(Line{{0, 0}, {1, 0}}));
    EXPECT_THAT(transcript(), HasSubstr("NOSUCH"));
    EXPECT_THAT(misfitOf("NOSUCH"), HasSubstr("NOSUCH"));
}

TEST_F(CommandLine, ACommandThatThrowsIsReportedAndUndone)
{
    allowFailingCommands();
    const Steps broken = commandFor([] {
        add(Line{{5, 5}, {6, 6}});
        // Leaves CHAIN open inside the failing command, so the later "CHAIN" step also shows that
        // no nested command survived the exception.
        send(L"CHAIN");
        throw std::runtime_error("out of walls");
    });
    play(broken, "CHAIN", Point{0, 0}, Point{1, 0}, enter);
    EXPECT_THAT(transcript(), HasSubstr("out of walls"));
    EXPECT_THAT(lines(), ElementsAre(Line{{0, 0}, {1, 0}}));
}

// The script is given up there, as one whose file cannot be read: what follows may rely on what the command was to do.
TEST_F(CommandLine, ACommandThatRunsOutOfMemoryIsUndoneAndEndsTheScript)
{
    allowFailingCommands();
    const Steps hoarding = commandFor([] {
        add(Line{{5, 5}, {6, 6}});
        send(L"CHAIN");
        throw std::bad_alloc();
    });
    // The failing command is the fifth step, hence ":5:" in the message. The steps after it are
    // not played, so no line (2,2)-(3,3) appears.
    const std::string failure =
        misfitOf("CHAIN", Point{0, 0}, Point{1, 0}, enter, hoarding, "CHAIN", Point{2, 2}, Point{3, 3}, enter);
    EXPECT_THAT(failure, HasSubstr(":5: メモリが足りません: コマンド TEST1 を取り消しました"));
    EXPECT_THAT(transcript(), HasSubstr("メモリが足りません: コマンド TEST1 を取り消しました"));
    EXPECT_THAT(lines(), ElementsAre(Line{{0, 0}, {1, 0}}));
}

TEST_F(CommandLine, ACommandThatWouldSpoilTheDrawingIsReportedAndUndone)
{
    allowFailingCommands();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Exactly 1e20 still counts as inside the range; 1e21 and -1e25 exceed it on either side.
    const struct {
        Line drawn;
        const char* fault; // empty when the line stays
    } cases[] = {
        {{{-1e20, 5}, {1e20, 5}}, ""},
        {{{0, 0}, {1e21, 0}}, "図面の範囲 (±1e+20) を超えます"},
        {{{0, -1e25}, {0, 0}}, "図面の範囲 (±1e+20) を超えます"},
        {{{0, 0}, {nan, 0}}, "図形の数値が有限ではありません"},
    };
    for (const auto& each : cases) {
        play(commandFor([&] {
            // A valid line comes first, to show that a fault in the second takes back the whole
            // command and not just the bad line.
            add(Line{{0, 0}, {1, 0}});
            add(each.drawn);
        }));
        if (const char* fault = each.fault; *fault == '\0') {
            EXPECT_EQ(lines().size(), 2U);
        } else {
            EXPECT_THAT(transcript(), HasSubstr(fault));
            EXPECT_THAT(lines(), IsEmpty());
        }
        // Empties the drawing so that the next case counts its lines from zero.
        play("ERASE", "ALL", enter);
    }
}

TEST_F(CommandLine, ACommandThatAsksForEverIsAbandoned)
{
    const auto stubborn = [] {
        // No answers are supplied, so this loop can't end by itself; the test relies on the host
        // to break it off.
        for (ads_point point; acedGetPoint(nullptr, nullptr, point) != RTNORM;)
            add(Line{{0, 0}, {1, 0}});
    };
    EXPECT_NE(misfitOf(commandFor(stubborn)), "");
    EXPECT_THAT(lines(), IsEmpty());
}

TEST_F(CommandLine, AnApplicationsCommandsLastFromInitToUnload)
{
    struct Application : AcRxArxApp {
        void RegisterServerComponents() override {}
    } application;
    int calls = 0;
    const AcRxCommandEntry entry(L"GROUP", L"COUNT", L"COUNT", ACRX_CMD_TRANSPARENT, [&] { ++calls; });

    application.dispatch(AcRx::kInitAppMsg, nullptr);
    play("count");
    EXPECT_EQ(application.dispatch(static_cast<AcRx::AppMsgCode>(99), nullptr), AcRx::kRetOK);
    // The entry object is still in scope here, so it is the unload message that removes COUNT, and
    // the second "count" finds no command.
    application.dispatch(AcRx::kUnloadAppMsg, nullptr);
    EXPECT_NE(misfitOf("count"), "");
    EXPECT_EQ(calls, 1);
}

TEST_F(CommandLine, WhatIsNoModuleIsNotLoaded)
{
    EXPECT_THROW(theHost().loadModule(L"/nowhere/absent.brx"), host::HostError);
    EXPECT_THROW(theHost().loadModule(L"libm.so.6"), host::HostError);
}

TEST_F(CommandLine, NamesTheCommandsInUpperCaseOnce)
{
    // The fixture has already added CHAIN, so this second entry differs only in case and must not
    // add a name.
    host::commandStack().add({L"chain", host::Command::Resumable(chain)});
    const std::vector<std::wstring> names = host::commandStack().names();
    EXPECT_EQ(std::ranges::count(names, L"CHAIN"), 1);
    EXPECT_TRUE(std::ranges::is_sorted(names));
    EXPECT_EQ(names.size(), host::commandStack().size());
}

} // namespace
