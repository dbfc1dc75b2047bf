// The announcer's order of work, the play-by-play box with its pace, and the held phrase.
#include <gtest/gtest.h>

#include "league/GameCodes.h"
#include "league/League.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "playbyplay/CommentaryPanel.h"
#include "support/PbpFixture.h"

namespace {

using AnnouncerTest = PbpFixture;

// The log keeps growing, in drawing order, until ClearDrawLog, so a count taken here covers the
// lines said since the last clear. Without the colour test a shadow would count as a second line.
std::vector<CDrawRecord> TextDraws() {
    std::vector<CDrawRecord> texts;
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.color != 0) // the shadow is colour 0
            texts.push_back(record);
    return texts;
}

TEST_F(AnnouncerTest, PauseDrawsOnlyItsYellowLineAndLogsNothing) {
    CTempFolder folder;
    const std::string path = folder.Path() + "log.txt";
    // A real file, logging switched on and the heading marked as written: with these the empty
    // file at the end shows that the pause itself writes nothing, not that logging was off.
    Game().m_logFile = std::fopen(path.c_str(), "w");
    g_league->m_generateGameLogs = 1;
    Game().m_batter->m_logHeadingWritten = 1;
    Game().m_commentaryShown = true;
    const uint32_t before = GetTickCount();
    const uint64_t presents = headless::PresentCount();

    Announcer().Announce(Game(), EVENT_PAUSE);

    const std::vector<CDrawRecord> texts = TextDraws();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Press a key or mouse button to continue....");
    EXPECT_EQ(texts[0].left, 340);
    // The pause line sits below the fourteenth row of the box, which is at 728.
    EXPECT_EQ(texts[0].top, 743);
    EXPECT_EQ(texts[0].color, 6);
    EXPECT_EQ(headless::PresentCount(), presents + 1);
    EXPECT_EQ(GetTickCount(), before) << "the engine waits, not the announcer";
    EXPECT_TRUE(Ranges().empty());
    // Closing flushes what is still buffered, so it has to come before the file is read; clearing
    // the pointer keeps the game from holding a closed handle.
    std::fclose(Game().m_logFile);
    Game().m_logFile = nullptr;
    EXPECT_EQ(folder.ReadFile("log.txt"), "");
}

TEST_F(AnnouncerTest, LinesStepDownTheBoxAndScrollFromTheFourteenth) {
    // Up to the thirteenth line a call draws just its own line, so thirteen calls leave thirteen
    // texts. The rows run from 507 (490 + 17 * 1) to 711 (490 + 17 * 13).
    for (int n = 1; n <= 13; ++n)
        Announcer().SayLine("line " + std::to_string(n));
    std::vector<CDrawRecord> texts = TextDraws();
    ASSERT_EQ(texts.size(), 13u);
    for (int n = 1; n <= 13; ++n) {
        EXPECT_EQ(texts[static_cast<std::size_t>(n - 1)].top, 490 + 17 * n);
        EXPECT_EQ(texts[static_cast<std::size_t>(n - 1)].left, 340);
    }

    headless::ClearDrawLog();
    Announcer().SayLine("line 14");
    texts = TextDraws();
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(texts.front().text, "line 1");
    EXPECT_EQ(texts.front().top, 507);
    EXPECT_EQ(texts.back().text, "line 14");
    EXPECT_EQ(texts.back().top, 728);

    headless::ClearDrawLog();
    CommentaryPanel().SetTextColor(7); // a question keeps its colour; the older lines are white
    Announcer().SayLine("line 15");
    texts = TextDraws();
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(texts.front().text, "line 2");
    EXPECT_EQ(texts.front().color, 100);
    EXPECT_EQ(texts.back().text, "line 15");
    EXPECT_EQ(texts.back().color, 7);
    EXPECT_EQ(CommentaryPanel().TextColor(), 100);
    // The count runs on past the fourteen visible rows and stands one above the fifteen lines
    // said.
    EXPECT_EQ(Game().m_pbpLineCount, 16);
}

TEST_F(AnnouncerTest, ARowCountBeyondTheLinesHeldDrawsOnlyTheLinesHeld) {
    // A count of 20 with a single line held: the redraw has to stop at the lines that exist, and
    // the line lands on the first row, not at 490 + 17 * 20.
    Game().m_pbpLineCount = 20;
    Announcer().SayLine("alone");
    const std::vector<CDrawRecord> texts = TextDraws();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "alone");
    EXPECT_EQ(texts[0].top, 507);
}

TEST_F(AnnouncerTest, EachLineWaitsByTheLeaguesSpeed) {
    struct Case {
        int stored;
        uint32_t wait;
    };
    // The wait is 1200 - 200 * speed for speeds 1 to 5, so 1 waits 1000 and 5 waits 200. Values
    // outside that range wait 600, as speed 3 does.
    for (const Case& k :
         {Case{5, 200}, Case{1, 1000}, Case{3, 600}, Case{0, 600}, Case{-7, 600}, Case{99, 600}}) {
        SCOPED_TRACE(k.stored);
        g_league->m_pbpSpeed = k.stored;
        const uint32_t before = GetTickCount();
        Announcer().SayLine("a line");
        EXPECT_EQ(GetTickCount() - before, k.wait);
        EXPECT_EQ(g_league->m_pbpSpeed, k.stored) << "the stored speed stays";
    }
}

TEST_F(AnnouncerTest, AFirstEventWithoutCommentaryOnlyClearsTheBox) {
    // An old line is put in first, so that the empty list below shows the clearing.
    Game().m_pbpLines.push_back(std::make_unique<CPlayByPlayLine>(CPlayByPlayLine{"old"}));
    Announcer().Announce(Game(), MakeEventCode(EV_PINCH_RUNNER, 0, 0, 0, 1));
    EXPECT_TRUE(TextDraws().empty());
    EXPECT_FALSE(headless::DrawLog().empty()) << "the empty box is drawn";
    EXPECT_TRUE(Game().m_pbpLines.empty());
    EXPECT_TRUE(Game().m_commentaryShown);
    EXPECT_TRUE(Game().m_boxFaded);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(AnnouncerTest, AQuickGameDrawsNothingDrawsNoNumberAndNeverWaits) {
    Game().m_quickSim = true;
    Game().m_calledThirdStrike = 1;
    const uint32_t before = GetTickCount();
    const uint64_t presents = headless::PresentCount();
    for (int code : {0, MakeEventCode(EV_NEXT_PITCH), EVENT_PAUSE, MakeEventCode(EV_PINCH_RUNNER)})
        Announcer().Announce(Game(), code);
    Announcer().SayLine("never shown");
    // An extra draw here would shift the random sequence for whatever draws next.
    EXPECT_TRUE(Ranges().empty());
    EXPECT_TRUE(headless::DrawLog().empty());
    EXPECT_EQ(headless::PresentCount(), presents);
    EXPECT_EQ(GetTickCount(), before);
    EXPECT_TRUE(Game().m_pbpLines.empty());
}

TEST_F(AnnouncerTest, AHeldPhraseSharesALineOnlyBelowFiftyCharacters) {
    const std::string kind = std::string(29, 'k') + "..."; // held as 29 and a blank
    const std::string held = std::string(29, 'k') + " ";
    struct Case {
        std::string direction;
        std::vector<std::string> lines;
    };
    // The held phrase is 30 characters with its blank. With 19 more the line has 49 and is joined;
    // with 20 more it would have 50, so the held phrase is closed with dots and said on its own
    // line first.
    const Case cases[] = {
        {std::string(19, 'd'), {held + std::string(19, 'd')}},
        {std::string(20, 'd'), {held + "...", std::string(20, 'd')}},
    };
    for (const Case& k : cases) {
        Script({1});                                                        // the coin holds it
        Announcer().ShowCommentary(Game(), MakeEventCode(EV_PINCH_RUNNER)); // clears the held flags
        Announcer().HoldOrSayKindPhrase(kind, false);
        EXPECT_TRUE(Lines().empty());
        EXPECT_EQ(g_heldPhrase.size() + k.direction.size(), k.lines.size() == 1 ? 49u : 50u);
        Announcer().SayWithHeldPhrase(k.direction);
        EXPECT_EQ(Lines(), k.lines);
        // The coin for holding is the one draw; joining or splitting draws nothing.
        EXPECT_EQ(Ranges(), std::vector<int>{2});
    }
}

TEST_F(AnnouncerTest, KindPhraseRulesOfHoldingAndCutting) {
    struct Case {
        const char* name;
        std::string phrase;
        bool cutShort;
        bool noHold;
        int coin;
        std::vector<std::string> said;
        std::string held; // when held
    };
    const Case cases[] = {
        {"no-hold says it at once, the coin drawn",
         "hot grounder...",
         false,
         true,
         1,
         {"hot grounder..."},
         ""},
        {"a false coin says it", "hot grounder...", false, false, 2, {"hot grounder..."}, ""},
        {"a short phrase is held whole", "...", false, false, 1, {}, "... "},
        {"or cut to nothing", "...", true, false, 1, {}, " "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Announcer().ShowCommentary(Game(), MakeEventCode(EV_PINCH_RUNNER));
        // Set after ShowCommentary, which drops the flags left by the case before.
        g_noHoldPhrase = k.noHold;
        Script({k.coin});
        Announcer().HoldOrSayKindPhrase(k.phrase, k.cutShort);
        EXPECT_EQ(Ranges(), std::vector<int>{2});
        EXPECT_EQ(Lines(), k.said);
        EXPECT_EQ(g_heldPhraseSet, !k.held.empty());
        if (!k.held.empty()) {
            EXPECT_EQ(g_heldPhrase, k.held);
        }
    }
    // The last case left a single blank held. Had it survived, the next line would start with that
    // blank.
    Announcer().ShowCommentary(Game(), MakeEventCode(EV_PINCH_RUNNER));
    Announcer().SayWithHeldPhrase("to left");
    EXPECT_EQ(Lines(), std::vector<std::string>{"to left"}) << "a new event drops what was held";
}

TEST(PbpSpeedTest, DamagedSpeedsCountAsNormal) {
    for (int stored = -2; stored <= 8; ++stored)
        EXPECT_EQ(GetEffectivePbpSpeed(stored), stored >= 1 && stored <= 5 ? stored : 3) << stored;
}

} // namespace
