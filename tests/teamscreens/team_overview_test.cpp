// The team overview on a generated league: its header, roster and panel texts, the game panels
// from hand-written schedule days, the loop's exits, the right click, the control switch and
// challenge mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "league/League.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/drawlog.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "screens/PlayerListPanel.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/MenuScript.h"
#include "support/ReadabilityCheck.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "teamscreens/TeamOverviewScreen.h"
#include "ui/MainScreenTargets.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"
#include "ui/drawing.h"

namespace {

struct CSlot {
    int gameId, home, visitor;
    bool played = false;
    int homeRuns = 0, visitorRuns = 0, innings = 9, winner = 0, loser = 0;
};

const CDrawRecord* FindText(const std::string& text) {
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.text == text)
            return &record;
    return nullptr;
}

bool Drawn(const std::string& text) { return FindText(text) != nullptr; }

bool DrawnStartingWith(const std::string& prefix) {
    for (const std::string& text : headless::TextsDrawn())
        if (text.rfind(prefix, 0) == 0)
            return true;
    return false;
}

class TeamOverviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        spec.m_seed = 3;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        g_league->m_dayNumber = 130;
        m_team.Load(1);
        m_team.BuildOrganizationList();
    }
    void TearDown() override {
        g_mainScreenTargets.playerCard = nullptr;
        g_command = CMD_NONE;
    }

    // Day n of May with these games (day 121 is May 1).
    static void WriteDay(int dayNumber, const std::vector<CSlot>& slots) {
        CScheduleDay day;
        day.m_dayNumber = dayNumber;
        day.m_month = 5;
        day.m_dayOfMonth = dayNumber - 120;
        day.m_year = g_league->m_year;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            CScheduledGame& game = day.m_games[i];
            const CSlot& slot = slots[i];
            game.m_gameId = slot.gameId;
            game.m_homeTeam = static_cast<uint8_t>(slot.home);
            game.m_visitingTeam = static_cast<uint8_t>(slot.visitor);
            if (slot.played)
                game.RecordResult(slot.home, slot.visitor, slot.homeRuns, slot.visitorRuns, slot.innings,
                                  slot.winner, slot.loser);
        }
        CLayingOutLeague layingOut;
        ASSERT_TRUE(day.Save(dayNumber));
    }

    CPlayer& ActivePlayer(int index) {
        std::vector<CPlayer*> active;
        for (CPlayer* player : m_team.m_players)
            if (m_team.FindSlot(ACTIVE_ROSTER_SLOTS, player->m_id) >= 0)
                active.push_back(player);
        return *active.at(static_cast<std::size_t>(index));
    }

    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
    CTeam m_team;
};

} // namespace

TEST_F(TeamOverviewTest, HeaderRosterAndPanels) {
    m_team.m_wins = 12;
    m_team.m_losses = 8;
    m_team.m_winPct = 0.6;
    m_team.m_gamesBehind = 2.5;
    m_team.m_streak = -4;
    headless::ClearDrawLog();
    CTeamOverviewScreen screen(m_team);
    EXPECT_EQ(screen.Buttons().At(0)->m_caption, "Controlled by: Computer Manager");
    EXPECT_TRUE(Drawn(m_team.GetName() + " " + m_team.GetNickname()));
    EXPECT_TRUE(Drawn("Record: 12-8, .600 PCT"));
    EXPECT_TRUE(Drawn("Games behind Leader : 2.5 GB"));
    EXPECT_TRUE(Drawn("Streak: L4"));
    EXPECT_TRUE(Drawn("Active Roster (" + std::to_string(m_team.CountActiveRoster()) + "/25)"));
    EXPECT_TRUE(Drawn("Possible Free Agents:"));
    EXPECT_TRUE(Drawn("(Right-click on player to make contract extention offer.)"));
    EXPECT_TRUE(Drawn("LINE OF THE WEEK:"));
    EXPECT_TRUE(Drawn(std::to_string(g_league->m_year - 1)));

    // "AAA" shows the AAA list under its title; Escape leaves.
    headless::Click(400, 130);
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    screen.Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_EQ(screen.ShownListIndex(), 1);
    EXPECT_EQ(screen.ShownList().m_listMode, PLAYER_LIST_AAA);
    EXPECT_TRUE(Drawn("AAA " + m_team.GetAffiliateName(ROSTER_LEVEL_AAA) + " Roster (" +
                      std::to_string(screen.ShownList().m_players.size()) + ")"));
}

// The heading of a minor-league level sits in its box left of the level buttons with its count
// whole: from its usual place when it fits there, further left when it does not, and with the
// affiliate's name cut ("...") when even the whole box is too short for it.
TEST_F(TeamOverviewTest, AMinorLevelsHeadingFitsBeforeTheLevelButtonsWithItsCount) {
    struct CCase {
        std::string affiliate;
        bool whole;
    };
    const CCase cases[] = {
        {"Rapids", true},
        {"Juniper Flats Knights", true},
        {"Pebble Beach Harbor Sounds of the Northern Shore", false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.affiliate);
        m_team.SetAffiliateName(ROSTER_LEVEL_AAA, c.affiliate);
        CTeamOverviewScreen screen(m_team);
        headless::Click(400, 130); // "AAA"
        headless::Key(VK_ESCAPE);
        headless::ClearDrawLog();
        screen.Run();
        const std::string count = " Roster (" + std::to_string(screen.ShownList().m_players.size()) + ")";
        const CDrawRecord* heading = nullptr;
        for (const CDrawRecord& record : headless::DrawLog())
            if (record.kind == EDrawKind::Text && record.text.rfind("AAA ", 0) == 0 && record.top == 122)
                heading = &record;
        ASSERT_NE(heading, nullptr);
        ASSERT_GE(heading->text.size(), count.size());
        EXPECT_EQ(heading->text.substr(heading->text.size() - count.size()), count) << heading->text;
        EXPECT_EQ(heading->text == "AAA " + c.affiliate + count, c.whole) << heading->text;
        EXPECT_EQ(heading->cellHeight, 0) << "drawn in its font's own size";
        SelectFontIndex(heading->font);
        EXPECT_GE(heading->left, 25);
        EXPECT_LT(heading->left + ScreenTextWidth(heading->text), 325)
            << heading->text << " runs under \"Active\"";
        EXPECT_LE(heading->left, 125);
    }
}

// Each header figure has its own place: with the widest figures of a season none runs into the
// one beside it ("Games behind Leader : 33.5 GB" and "Streak:") or past the panel.
TEST_F(TeamOverviewTest, HeaderFiguresKeepApart) {
    m_team.m_wins = 100;
    m_team.m_losses = 162;
    m_team.m_winPct = 0.382;
    m_team.m_gamesBehind = 63.5;
    m_team.m_streak = -12;
    m_team.m_divisionPlace = 10;
    m_team.m_pitchingTotals.m_era = 10.25;
    headless::ClearDrawLog();
    CTeamOverviewScreen screen(m_team);
    SelectFontIndex(1);
    for (const int y : {55, 70, 85}) {
        std::vector<const CDrawRecord*> row;
        for (const CDrawRecord& record : headless::DrawLog())
            if (record.kind == EDrawKind::Text && record.top == y && record.left >= 590 && record.color == 100)
                row.push_back(&record);
        ASSERT_EQ(row.size(), 2u) << y;
        std::sort(row.begin(), row.end(), [](auto a, auto b) { return a->left < b->left; });
        EXPECT_EQ(row[0]->cellHeight, 0);
        EXPECT_EQ(row[1]->cellHeight, 0);
        EXPECT_LE(row[0]->left + ScreenTextWidth(row[0]->text) + 12, row[1]->left)
            << row[0]->text << " " << ScreenTextWidth(row[0]->text);
        // The header panel ends at 1005, its frame inside that.
        EXPECT_LE(row[1]->left + ScreenTextWidth(row[1]->text), 995)
            << row[1]->text << " " << ScreenTextWidth(row[1]->text);
    }
    EXPECT_TRUE(Drawn("Games behind Leader : 63.5 GB"));
}

// The team's ERA has no value before its pitchers record an out, whatever figure is stored.
TEST_F(TeamOverviewTest, TeamPitchingEraOverNoInningsShowsDashes) {
    struct CCase {
        int innings, thirds;
        double era;
        const char* text;
    };
    for (const CCase& c : {CCase{0, 0, 0.0, "-.--"}, CCase{0, 0, 4.5, "-.--"}, CCase{18, 1, 3.5, "3.50"}}) {
        m_team.m_pitchingTotals.m_innings = static_cast<decltype(m_team.m_pitchingTotals.m_innings)>(c.innings);
        m_team.m_pitchingTotals.m_thirds = static_cast<decltype(m_team.m_pitchingTotals.m_thirds)>(c.thirds);
        m_team.m_pitchingTotals.m_era = c.era;
        headless::ClearDrawLog();
        CTeamOverviewScreen screen(m_team);
        EXPECT_TRUE(Drawn(std::string("Team Pitching ERA: ") + c.text)) << c.innings << "." << c.thirds;
    }
}

TEST_F(TeamOverviewTest, PossibleFreeAgentHeadingsNameTheSeasonOfTheirFigures) {
    // Each statistic shows this season and the reference one: last season in a career league,
    // the real season itself in a replay league (its stored lines are that year's real ones).
    struct CCase {
        uint8_t replay;
        int referenceYear;
    };
    const int year = g_league->m_year;
    for (const CCase& c : {CCase{0, year - 1}, CCase{1, year}}) {
        SCOPED_TRACE(c.replay);
        g_league->m_isReplayMode = c.replay;
        headless::ClearDrawLog();
        CTeamOverviewScreen screen(m_team);
        std::vector<std::pair<int, std::string>> heads;
        for (const CDrawRecord& record : headless::DrawLog())
            if (record.kind == EDrawKind::Text && record.top == 580)
                heads.emplace_back(record.left, record.text);
        const std::string now = std::to_string(year);
        const std::string reference = std::to_string(c.referenceYear);
        EXPECT_EQ(
            heads,
            (std::vector<std::pair<int, std::string>>{
                {294, now}, {339, reference}, {384, now}, {429, reference}, {470, now}, {515, reference}}));
    }
}

TEST_F(TeamOverviewTest, GamePanels) {
    CPlayer& winner = ActivePlayer(0);
    // Played today in 11 innings, without a losing pitcher; nothing else today.
    WriteDay(130, {{5001, 1, 2, true, 3, 4, 11, winner.m_id, 0}});
    headless::ClearDrawLog();
    {
        CTeamOverviewScreen screen(m_team);
        EXPECT_TRUE(Drawn("5/10/" + std::to_string(g_league->m_year) + ":"));
        const CDrawRecord* none = FindText("NONE");
        ASSERT_NE(none, nullptr);
        EXPECT_EQ(none->left, 597); // today's panel
        EXPECT_TRUE(Drawn("(11)"));
        EXPECT_TRUE(Drawn("W : " + winner.FullName()));
        EXPECT_FALSE(DrawnStartingWith("L : "));
        const CScreenButton* box = nullptr;
        for (int i = 0; i < screen.Buttons().Count(); ++i)
            if (screen.Buttons().At(i)->m_caption == "BOX")
                box = screen.Buttons().At(i);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->m_command, 30000 + 5001);
        EXPECT_EQ(box->m_left, 965);
    }

    // The home side's decision, here its loser's, clears the recent form's banner below it,
    // whatever letters a pitcher's name reaches down with.
    const CPlayer& loser = ActivePlayer(1);
    WriteDay(130, {{5001, 1, 2, true, 3, 4, 9, winner.m_id, loser.m_id}});
    headless::ClearDrawLog();
    {
        CTeamOverviewScreen screen(m_team);
        const CDrawRecord* decision = FindText("L : " + loser.FullName());
        ASSERT_NE(decision, nullptr);
        const auto banner = std::find_if(headless::DrawLog().begin(), headless::DrawLog().end(),
                                         [](const CDrawRecord& r) { return r.kind == EDrawKind::Blit && r.left == 635; });
        ASSERT_NE(banner, headless::DrawLog().end());
        SelectFontIndex(1);
        int inkTop = 0, inkBottom = 0;
        ASSERT_TRUE(ScreenTextInkRows("L : Gregg Quigley", inkTop, inkBottom));
        EXPECT_LE(decision->top + inkBottom, banner->top);
    }

    // Today unplayed against a human visitor; the last game 32 days back is too old.
    WriteDay(130, {{5002, 1, 2}});
    WriteDay(98, {{4001, 1, 2, true, 1, 0, 9, 0, 0}});
    CTeam visitor;
    visitor.Load(2);
    visitor.m_isHumanManaged = 1;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(visitor.Save(2));
    }
    for (int day = 99; day < 130; ++day)
        WriteDay(day, {});
    headless::ClearDrawLog();
    CTeamOverviewScreen later(m_team);
    int nones = 0;
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.text == "NONE" && record.left == 807)
            ++nones;
    EXPECT_EQ(nones, 1);
    EXPECT_TRUE(Drawn("TODAYS GAME:"));
    for (const CDrawRecord& record : headless::DrawLog()) {
        if (record.kind != EDrawKind::Text)
            continue;
        if (record.top == 150 && record.left == 605) {
            EXPECT_EQ(record.color, 2) << record.text;
        }
        if (record.top == 185 && record.left == 605) {
            EXPECT_EQ(record.color, 0) << record.text;
        }
    }
    EXPECT_FALSE(Drawn("(9)"));
}

// On the copy of an internet league that imported today's result, "BOX" says where the box
// score is instead of opening an empty viewer.
TEST_F(TeamOverviewTest, AnImportedGamesBoxScoreIsOnTheCopyThatPlayedIt) {
    CRecordingLeagueUi ui;
    g_league->m_isInternetLeague = 1;
    WriteDay(130, {{5001, 1, 2, true, 3, 4, 9, 0, 0}});
    CTeamOverviewScreen screen(m_team);
    const CScreenButton* box = nullptr;
    for (int i = 0; i < screen.Buttons().Count(); ++i)
        if (screen.Buttons().At(i)->m_caption == "BOX")
            box = screen.Buttons().At(i);
    ASSERT_NE(box, nullptr);
    headless::Click((box->m_left + box->m_right) / 2, (box->m_top + box->m_bottom) / 2);
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    screen.Run();
    EXPECT_EQ(ui.Messages(),
              std::vector<std::string>{"The box score is on the copy|of the league that played the game."});
    EXPECT_FALSE(Drawn("BOX SCORES"));
}

TEST_F(TeamOverviewTest, LineOfTheWeekOfAPitcher) {
    CPlayer* pitcher = nullptr;
    for (CPlayer* player : m_team.m_players)
        if (player->m_isPitcher && pitcher == nullptr)
            pitcher = player;
    ASSERT_NE(pitcher, nullptr);
    CPitchingLogEntry& game = pitcher->AppendPitchingLogEntry();
    game = CPitchingLogEntry{};
    game.m_innings = 6;
    game.m_thirds = 2;
    game.m_strikeouts = 30;
    game.m_decision = 1;
    game.m_day = 9;
    game.m_month = 5;
    game.m_opponent = 2;
    headless::ClearDrawLog();
    CTeamOverviewScreen screen(m_team);
    EXPECT_TRUE(Drawn(pitcher->FullName() + " against " + GetTeamName(2) + ", 5/9/" +
                      std::to_string(g_league->m_year)));
    const CDrawRecord* innings = FindText("6.2");
    ASSERT_NE(innings, nullptr);
    EXPECT_EQ(innings->left, 713);
    EXPECT_EQ(innings->top, 725);
    EXPECT_TRUE(Drawn("WIN"));
}

TEST_F(TeamOverviewTest, RosterLeavesWith2120AndNewsIsServedInside) {
    CTeamOverviewScreen screen(m_team);
    ScriptMenuChoice(*g_menuBar, m_team.GetName(), "News and Reports");
    headless::Key(VK_ESCAPE); // closes the news screen
    ScriptMenuChoice(*g_menuBar, m_team.GetName(), "Roster");
    headless::ClearDrawLog();
    screen.Run();
    EXPECT_EQ(g_command, CMD_TEAM_ROSTER);
    EXPECT_TRUE(Drawn("Team News and Reports"));

    // Entered with "Roster": one redraw, then the loop.
    g_command = CMD_TEAM_ROSTER;
    headless::Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
    // Another screen's code on entry is left for the opener at once.
    g_command = CMD_TEAM_PITCHING_STAFF;
    screen.Run();
    EXPECT_EQ(g_command, CMD_TEAM_PITCHING_STAFF);
}

TEST_F(TeamOverviewTest, RightClickOnTheRosterOpensNothing) {
    CTeamOverviewScreen screen(m_team);
    ASSERT_FALSE(screen.ShownList().m_players.empty());
    headless::RightClick(200, screen.ShownList().m_top + 15);
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    screen.Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_FALSE(Drawn("This screen is not available yet."));
    EXPECT_FALSE(Drawn("You cannot make offers for"));
}

TEST_F(TeamOverviewTest, ChallengeModeKeepsTheFlagRefusesOffersAndOpensCards) {
    g_league->m_isChallengeMode = 1;
    ASSERT_EQ(m_team.m_isHumanManaged, 0);
    CPlayer& candidate = ActivePlayer(0);
    candidate.m_contract.m_years = 1;
    candidate.m_contract.m_salary = 2000000;
    candidate.m_extension = CContractTerms{};
    std::vector<int> cards;
    g_mainScreenTargets.playerCard = [&cards](CPlayer& player, CTeam*) { cards.push_back(player.m_id); };

    CTeamOverviewScreen screen(m_team);
    const std::vector<CPlayer*>& candidates = screen.FreeAgentList().m_players;
    ASSERT_NE(std::find(candidates.begin(), candidates.end(), &candidate), candidates.end());
    const CPlayer& expiring = *candidates[0];
    const int rowY = screen.FreeAgentList().m_top + 15;

    // Not saved before: the switch writes the team as it is, flag unchanged.
    m_team.m_streak = 9;
    headless::Click(300, 91);
    headless::RightClick(200, rowY);
    headless::Key(VK_RETURN); // the message
    headless::Click(200, rowY);
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    screen.Run();
    EXPECT_EQ(g_command, CMD_CLOSE);

    CTeam stored;
    stored.Load(1);
    EXPECT_EQ(stored.m_streak, 9);
    EXPECT_EQ(stored.m_isHumanManaged, 0);
    EXPECT_TRUE(Drawn("You cannot make offers for"));
    EXPECT_TRUE(Drawn("a computer controlled team!"));
    EXPECT_EQ(cards, std::vector<int>{expiring.m_id});

    // Outside challenge mode the switch turns the team over to the user, and the right click
    // opens the extension offer for the player (Escape leaves it, Escape the overview).
    g_league->m_isChallengeMode = 0;
    headless::Click(300, 91);
    headless::RightClick(200, rowY);
    headless::Key(VK_ESCAPE);
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    screen.Run();
    stored.Load(1);
    EXPECT_EQ(stored.m_isHumanManaged, 1);
    EXPECT_TRUE(Drawn("MAKE CONTRACT OFFER"));
    EXPECT_TRUE(Drawn("EXTENTION OFFER"));
    EXPECT_TRUE(Drawn(expiring.FirstName() + " " + expiring.LastName()));
}

// The last game's deciding pitcher with a long name is cut before the box score's button.
TEST_F(TeamOverviewTest, ALongDecisionNameStopsBeforeTheBoxButton) {
    CPlayer& winner = ActivePlayer(0);
    winner.SetFirstName("Percival");
    winner.SetLastName("Underwoodington");
    WriteDay(130, {{5001, 1, 2, true, 3, 4, 9, winner.m_id, 0}});
    headless::ClearDrawLog();
    CTeamOverviewScreen screen(m_team);
    const CDrawRecord* decision = nullptr;
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.text.starts_with("W : "))
            decision = &record;
    ASSERT_NE(decision, nullptr);
    EXPECT_TRUE(decision->text.ends_with("...")) << decision->text;
    CInkBox ink;
    ASSERT_TRUE(DrawnTextInk(*decision, ink));
    EXPECT_LE(ink.right, 965 - 2) << decision->text;
}
