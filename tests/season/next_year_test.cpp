// The change of year and the initial draft's set-up, on generated leagues: whole seasons one
// after another, the year's figures (great seasons, money, retirees, archive), the
// hall-of-fame test, the draft order and the off-season stand-ins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "InStep.h"
#include "common/helpers.h"
#include "league/CareerTotals.h"
#include "league/Coach.h"
#include "league/CommandWord.h"
#include "league/DraftState.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/NewsLogs.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "season/CalendarScreen.h"
#include "season/NextYear.h"
#include "stats/PlayerStatistics.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/LeagueIntegrity.h"
#include "support/OffseasonFixture.h"
#include "support/RecordingLeagueUi.h"
#include "support/RecordingLogSink.h"
#include "support/UnsteppedChanges.h"
#include "teamops/SpringTrainingPlans.h"
#include "teamops/contracts.h"

namespace {
// Drives the change of year and the initial draft through the global g_league and checks the
// outcome in reloaded teams, player lists, archived players and recorded log or message lines. A
// test builds a CTestLeague, adjusts fields in memory or saves edited teams under a
// CLayingOutLeague guard, runs the operation and then reads the state back. Operations other than
// ProceedToNextYear and the calendar's season run inside RunInStep when they change the stored
// league, and RunAfterCommits must follow before messages held back until the commit can be
// checked. Player pointers taken before a change of year go stale when g_allPlayers is reloaded,
// so names and ids are copied first.
CTestLeagueSpec SmallLeague(int scheduleDays = 6) {
    CTestLeagueSpec spec;
    spec.m_seed = 7;
    spec.m_scheduleDays = scheduleDays;
    return spec;
}

// Compares whole lines, so the leading number, the spacing and the punctuation of a log line all
// have to match.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Returns the pointers gathered by a temporary CTeam. They refer to the league's shared players,
// so a write through them is seen by the next change of year; they must not be used after
// g_allPlayers is reloaded.
std::vector<CPlayer*> Organisation(int number) {
    CTeam team;
    team.Load(number);
    team.BuildOrganizationListUnscouted();
    return team.m_players;
}

// A player's identity across the reload of g_allPlayers.
using CIdentity = std::tuple<int, std::string, std::string, int>;
// The id alone is not enough, because a retiree's slot is freed and a rookie may take over the
// same id. Name and birth year tell the two apart. Null entries and empty slots are left out.
std::set<CIdentity> Identities() {
    std::set<CIdentity> identities;
    for (const auto& player : g_allPlayers)
        if (player && player->m_isEmptySlot == 0)
            identities.emplace(player->m_id, player->FirstName(), player->LastName(), player->m_birthYear);
    return identities;
}

class NextYearSeasonsTest : public ::testing::Test {
protected:
    // Minor-league simulation and the injury and trade notices are switched off, and events
    // recorded so far are dropped, so that later message checks see only what the test itself
    // causes.
    NextYearSeasonsTest() {
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        m_display = std::make_unique<CHeadlessDisplay>(options);
        EXPECT_EQ(m_display->Open(), 0);
        m_league = std::make_unique<CTestLeague>(SmallLeague(12));
        g_league->m_simulateMinors = 0;
        g_league->m_noticeInjuries = 0;
        g_league->m_noticeTradeOffers = 0;
        m_ui.ClearEvents();
    }
    // Members are destroyed in reverse order, which would take the UI recorder and the statistics
    // away before the league. Resetting the league here makes it go first, while they still exist.
    // Clearing g_command keeps a leftover command from reaching the next test.
    ~NextYearSeasonsTest() override {
        m_league.reset();
        g_command = 0;
    }

    std::unique_ptr<CHeadlessDisplay> m_display;
    std::unique_ptr<CTestLeague> m_league;
    CRecordingLeagueUi m_ui;
    CPlayerStatistics m_statistics;
};
} // namespace

TEST_F(NextYearSeasonsTest, TwoCareerSeasonsRunIntoTheNextThroughTheOffseason) {
    ASSERT_TRUE(m_league->IsBuilt());
    const int teams = g_league->GetTeamCount();
    // The second pass starts from whatever the first one left behind, so it also proves that a
    // finished off-season leads to a league that can be played again.
    for (int season = 0; season < 2; ++season) {
        SCOPED_TRACE(season);
        const int year = g_league->m_year;
        {
            // The inner block destroys the screen before the league is moved on to the next year.
            CCalendarScreen screen(MakeNoDrawCalendarDisplay());
            screen.SimulateSeason(false);
        }
        ASSERT_EQ(g_league->m_isSeasonOver, 1);
        int worst = 1;
        // 2.0 lies above any winning percentage, so team 1 is taken at first. The strict
        // comparison keeps the lower number on a tie: .400, .350, .350 gives team 2. This has to
        // be read before the change of year, as the expected first pick depends on the finished
        // season.
        double worstPct = 2.0;
        for (int number = 1; number <= teams; ++number) {
            CTeam team;
            team.Load(number);
            if (team.m_winPct < worstPct) {
                worstPct = team.m_winPct;
                worst = number;
            }
        }
        const std::set<CIdentity> before = Identities();
        const int retiredBefore = ReadRetiredCount();

        g_league->ProceedToNextYear();

        EXPECT_EQ(g_league->m_year, year + 1);
        EXPECT_EQ(g_league->m_dayNumber, g_league->m_openingDay);
        EXPECT_EQ(g_league->m_isSeasonOver, 0);
        // Spring training, the draft, free agency and coach hiring are all open at once after the
        // change of year. They are closed one by one further down, with spring training last.
        EXPECT_EQ(g_league->m_isSpringTraining, 1);
        EXPECT_EQ(g_league->m_isAmateurDraftPending, 1);
        EXPECT_EQ(g_league->m_isFreeAgencyPeriod, 1);
        EXPECT_EQ(g_league->m_isCoachHiringPeriod, 1);
        CDraftState draft;
        draft.Load();
        EXPECT_EQ(draft.m_round, 1);
        EXPECT_EQ(draft.m_roundCount, 5);
        EXPECT_EQ(draft.m_isAmateurDraft, 1);
        EXPECT_EQ(draft.GetTeamAtSlot(1), worst);
        // Comparing two booleans covers both halves of the rule: slots 1 to the team count hold a
        // team, and the slots behind them hold 0.
        for (int slot = 1; slot <= DRAFT_ORDER_SLOTS; ++slot)
            EXPECT_EQ(draft.GetTeamAtSlot(slot) != 0, slot <= teams) << slot;

        // Every retiree's slot is free; the new faces are the year's rookies.
        int rookies = 0;
        for (const auto& player : g_allPlayers) {
            if (!player || player->m_isEmptySlot != 0)
                continue;
            EXPECT_EQ(player->m_isRetiring, 0) << player->m_id;
            // A reused id still counts as new here, since the name or birth year differs from the
            // snapshot.
            if (!before.count({player->m_id, player->FirstName(), player->LastName(), player->m_birthYear})) {
                ++rookies;
                EXPECT_EQ(player->m_experience, 0);
                EXPECT_EQ(player->m_isDraftEligible, 1);
            }
        }
        // Five rounds with one pick per team use up exactly this many rookies, which is why none
        // may be left eligible after the draft.
        EXPECT_EQ(rookies, 5 * teams);
        // Not strictly greater, because only long careers are archived and a year may have none.
        EXPECT_GE(ReadRetiredCount(), retiredBefore);

        m_ui.ClearEvents();
        {
            // This fixture has no log recorder, so the logs are read back as files below and need
            // their folder before the phases write to it.
            CLayingOutLeague layingOut;
            ASSERT_TRUE(CreateFolder(LeaguePath("news")));
        }
        RunInStep([] {
            // Each closing message names the phase to continue with, so this order has to match
            // the messages expected below.
            for (EOffseasonPhase phase : {EOffseasonPhase::COACH_HIRING, EOffseasonPhase::FREE_AGENCY,
                                          EOffseasonPhase::AMATEUR_DRAFT})
                CloseOffseasonPhaseForComputer(phase);
        });
        // What follows the committed steps (the draft's end told), as a screen then runs it.
        RunAfterCommits();
        // Coach hiring and free agency run their five rounds of computer offers and signings.
        EXPECT_EQ(m_ui.Messages(),
                  (std::vector<std::string>{
                      "The coaches hiring period is over!|Please continue with the free "
                      "agent signings.",
                      "The free agent period is over!|Please continue with the amateur draft.",
                      "Now continue with Spring Training!|(League Menu)"}));
        // The counter stands one past the fifth and last round.
        EXPECT_EQ(g_league->m_freeAgencyRound, 6);
        const std::string agentLog = ReadWholeFile(LeaguePath("news/agentlog.txt")).value_or("");
        // The heading for round 1 is written by ProceedToNextYear itself, so the search starts
        // with the first heading that closing the phase adds.
        for (int round = 2; round <= 5; ++round)
            EXPECT_NE(agentLog.find("6  Round " + std::to_string(round) + " :"), std::string::npos) << round;
        // The flags are 0 or 1, so a sum of 0 means that all three phases are closed.
        EXPECT_EQ(g_league->m_isCoachHiringPeriod + g_league->m_isFreeAgencyPeriod +
                      g_league->m_isAmateurDraftPending,
                  0);
        // The five hiring rounds ran: every offer was signed or dropped at its round's end.
        const std::string coachLog = ReadWholeFile(LeaguePath("news/coachlog.txt")).value_or("");
        EXPECT_NE(coachLog.find("per year, for "), std::string::npos);
        EXPECT_NE(coachLog.find("6  Round 5 :"), std::string::npos);
        std::vector<std::unique_ptr<CCoach>> coaches;
        LoadAllCoaches(coaches, true);
        // An offering team, a salary or a contract length left over from an unsettled offer would
        // make the sum nonzero.
        for (const auto& coach : coaches)
            EXPECT_EQ(coach->m_offeringTeam + coach->m_salary + coach->m_contractYears, 0) << coach->m_id;
        // The computer drafted every rookie, five rounds of every team.
        draft.Load();
        EXPECT_EQ(draft.m_isFinished, 1);
        for (const auto& player : g_allPlayers) {
            if (player && player->m_isEmptySlot == 0 &&
                !before.count({player->m_id, player->FirstName(), player->LastName(), player->m_birthYear})) {
                EXPECT_EQ(player->m_isDraftEligible, 0) << player->m_id;
            }
        }
        for (int number = 1; number <= teams; ++number) {
            int drafted = 0;
            // Counts members who were not in the snapshot. Exactly five per club shows that the
            // picks were spread evenly, which the eligibility check above cannot show.
            for (const CPlayer* player : Organisation(number))
                drafted +=
                    before.count({player->m_id, player->FirstName(), player->LastName(), player->m_birthYear})
                        ? 0
                        : 1;
            EXPECT_EQ(drafted, 5) << number;
        }
        CSpringTrainingPlans plans;
        plans.Load();
        // Closes the last open phase; after it the next pass can simulate a season.
        RunInStep([&] { plans.RunSpringTraining(nullptr); });
        EXPECT_EQ(g_league->m_isSpringTraining, 0);
        // The check returns a list of problems, so comparing it with an empty list prints each of
        // them on failure.
        EXPECT_EQ(CheckLeagueIntegrity(), std::vector<std::string>{});
    }
}

namespace {
// A built league whose season is over, its logs recorded.
class NextYearFiguresTest : public ::testing::Test {
protected:
    // No season is played here. Setting the flag by hand is what lets ProceedToNextYear act at
    // all.
    NextYearFiguresTest() : m_league(SmallLeague()) {
        g_league->m_isSeasonOver = 1;
        m_ui.ClearEvents();
    }

    // Declared first, so the league is built before the log recorder exists and the lines written
    // while building do not mix with those under test.
    CTestLeague m_league;
    CRecordingLeagueUi m_ui;
    CRecordingLogSink m_logs;
};

// Brings a player into a state in which the change of year retires him: four pool years and no
// figures for the season. The career history is left alone, so a test can still give him a long
// one.
void MakeRetire(CPlayer& player) {
    player.m_draftPoolYears = 4;
    player.m_seasonBatting = {};
    player.m_seasonPitching = {};
}
} // namespace

// With the season still running the call has to return before it touches the year or writes a log
// line.
TEST_F(NextYearFiguresTest, MidSeasonNothingChanges) {
    g_league->m_isSeasonOver = 0;
    const int year = g_league->m_year;
    g_league->ProceedToNextYear();
    EXPECT_EQ(g_league->m_year, year);
    EXPECT_TRUE(m_logs.Writes().empty());
}

// Sets up one player on each limit and one just short of it, plus two retirees, and lets a single
// change of year handle them all.
TEST_F(NextYearFiguresTest, GreatSeasonsRetireesAndTheirNews) {
    ASSERT_TRUE(m_league.IsBuilt());
    const std::vector<CPlayer*> club = Organisation(1);
    std::vector<CPlayer*> hitters, pitchers;
    for (CPlayer* player : club)
        (player->m_isPitcher != 0 ? pitchers : hitters).push_back(player);
    ASSERT_GE(hitters.size(), 3u);
    ASSERT_GE(pitchers.size(), 3u);
    CTeam team;
    team.Load(1);

    hitters[0]->m_seasonBatting.m_homeRuns = 50;
    hitters[0]->m_seasonBatting.m_rbi = 120;
    // 0.3125 is exact in binary and so a true tie at three decimals. The expected line shows .313,
    // so halves round up; rounding to even would print .312.
    hitters[0]->m_seasonBatting.m_avg = 0.3125;
    // One short of 50, as the 19 wins below are one short of 20. Since each log is compared as a
    // whole, a line for either player would fail the test.
    hitters[1]->m_seasonBatting.m_homeRuns = 49;
    pitchers[0]->m_seasonPitching.m_wins = 20;
    pitchers[0]->m_seasonPitching.m_losses = 7;
    pitchers[0]->m_seasonPitching.m_era = 2.5;
    pitchers[0]->m_seasonPitching.m_innings = 230;
    pitchers[1]->m_seasonPitching.m_wins = 19;

    // A team retiree with a hall-of-fame career, and an unattached one.
    CPlayer& veteran = *hitters[2];
    MakeRetire(veteran);
    // MakeRetire wiped the current season, so the honour has to come from this history row. Its
    // 9000 at-bats are also well past the 1000 that a position player must exceed to be archived.
    veteran.m_battingHistory[0].m_year = static_cast<int16_t>(g_league->m_year - 1);
    veteran.m_battingHistory[0].m_hits = 3000;
    veteran.m_battingHistory[0].m_atBats = 9000;
    CTeam other;
    other.Load(2);
    other.BuildOrganizationListUnscouted();
    CPlayer& loner = *other.m_players.front();
    {
        CLayingOutLeague layingOut;
        // The release changes only the team object in memory. Without the Save the stored team
        // would still list him and he would not retire as an unattached player.
        other.ReleasePlayer(loner.m_id, true);
        other.Save(2);
    }
    MakeRetire(loner);
    const int lonerId = loner.m_id;
    const int veteranId = veteran.m_id;
    // Built before the change of year, so the line carries the year of the finished season and
    // reads the names while the pointers are still good.
    const std::string fifty = "1 " + std::to_string(g_league->m_year) + ", " + hitters[0]->FirstName() + " " +
                              hitters[0]->LastName() + " (" + team.GetName() +
                              "), 50 Homeruns, 120 RBI, .313 AVG";
    const std::string twenty = "1 " + std::to_string(g_league->m_year) + ", " + pitchers[0]->FirstName() +
                               " " + pitchers[0]->LastName() + " (" + team.GetName() +
                               "), 20 Wins, 7 Losses, 2.50 ERA";
    const std::string lonerName = loner.FirstName() + " " + loner.LastName();
    const std::string veteranName = veteran.FirstName() + " " + veteran.LastName();

    g_league->ProceedToNextYear();

    EXPECT_EQ(m_logs.Lines("l50hr.txt"), std::vector<std::string>{fifty});
    EXPECT_EQ(m_logs.Lines("l20w.txt"), std::vector<std::string>{twenty});
    const std::vector<std::string> news = m_logs.Lines("lnews.txt");
    EXPECT_TRUE(Contains(news, "1    " + lonerName + " retires ..."));
    EXPECT_TRUE(Contains(news, "1    " + team.GetAbbreviation() + ": " + veteranName + " retires ..."));
    EXPECT_TRUE(Contains(news, "1    He will be in the Hall Of Fame !!"));
    const std::vector<std::string> teamNews = m_logs.Lines("tnews1.txt");
    EXPECT_TRUE(Contains(teamNews, "1    " + veteranName + " retires ..."));
    EXPECT_TRUE(Contains(teamNews, "1    He will be in the Hall Of Fame !!"));
    // Both slots are free now; the veteran's long career is in retired.dat with the honour.
    EXPECT_EQ(PlayerById(lonerId) == nullptr ||
                  PlayerById(lonerId)->FirstName() + " " + PlayerById(lonerId)->LastName() != lonerName,
              true);
    bool archived = false;
    for (int slot = 1; slot <= ReadRetiredCount(); ++slot) {
        CPlayer retired;
        ASSERT_TRUE(LoadRetired(slot, retired));
        if (retired.FirstName() + " " + retired.LastName() == veteranName) {
            archived = true;
            EXPECT_EQ(retired.m_inHallOfFame, 1);
            // An archived player takes his position in the archive as his id, not the one he had
            // in the league, which is why the search goes by name.
            EXPECT_EQ(retired.m_id, slot);
            EXPECT_EQ(retired.m_contract.m_salary, 0);
        }
    }
    EXPECT_TRUE(archived);
    (void)veteranId;

    // The history headings and the off-season logs.
    const std::vector<std::string> history = m_logs.Lines("this1.txt");
    // Here the year is read after the change, so the recap heading is expected to bear the new
    // year, unlike the great-season lines built earlier.
    const std::vector<std::string> heading = {"", std::string(52, '-'),
                                              "6 Year " + std::to_string(g_league->m_year) + " Recap :", ""};
    // Looks for the four lines as one unbroken run, since other lines may stand before or after
    // them in the history.
    EXPECT_NE(std::search(history.begin(), history.end(), heading.begin(), heading.end()), history.end());
    EXPECT_EQ(m_logs.Lines("draftlog.txt"), std::vector<std::string>{"6  Round 1:"});
    EXPECT_EQ(m_logs.Lines("agentlog.txt"),
              (std::vector<std::string>{"6  Free agent signings :", "", "6  Round 1 :"}));
    EXPECT_EQ(m_logs.Lines("coachlog.txt"),
              (std::vector<std::string>{"6  Coach/Scout signings :", "", "6  Round 1 :"}));
}

// One log that fails to open must not stop the work behind it: the coach log still gets its three
// lines and spring training is still opened.
TEST_F(NextYearFiguresTest, ALogThatCannotBeOpenedIsSkipped) {
    m_logs.SetUnavailable("agentlog.txt");
    g_league->ProceedToNextYear();
    EXPECT_TRUE(m_logs.Lines("agentlog.txt").empty());
    EXPECT_EQ(m_logs.Lines("coachlog.txt").size(), 3u);
    EXPECT_EQ(g_league->m_isSpringTraining, 1);
}

TEST_F(NextYearFiguresTest, RealRookiesUpToTheYear2000) {
    // 1955's rookies of the historical fixture go into the draft; none are generated.
    g_league->m_year = 1954;
    m_ui.ScriptYesNo(true);  // "Import real rookies ?"
    m_ui.ScriptYesNo(false); // draft them
    const std::string seasonData = KORVANE_TEST_DATA_DIR;
    // Swaps the tail of the data path for a sibling folder, so "tests/season/data/" becomes
    // "tests/setup/data/stats4x". The trailing slash is needed: without a match rfind returns npos
    // and substr keeps the whole path.
    m_ui.ScriptText(seasonData.substr(0, seasonData.rfind("season/data/")) + "setup/data/stats4x");
    m_ui.ScriptYesNo(true); // version 4.x
    g_league->ProceedToNextYear();
    EXPECT_EQ(g_league->m_year, 1955);
    // No progress was shown for generating rookies, so the imported ones are the year's only
    // source.
    EXPECT_TRUE(m_ui.ProgressOf("GENERATING ROOKIES").empty());
    EXPECT_EQ(g_league->m_isAmateurDraftPending, 1);
    int found = 0;
    for (const auto& player : g_allPlayers) {
        if (!player || (player->FullName() != "Al Jones" && player->FullName() != "Rick Brown"))
            continue;
        ++found;
        // As reloaded after the import.
        EXPECT_EQ(player->m_isDraftEligible, 1);
        EXPECT_EQ(player->m_experience, 0);
        // The flag is set on imported rookies as well, so it does not tell them from generated
        // ones.
        EXPECT_EQ(player->m_isGeneratedProspect, 1);
    }
    EXPECT_EQ(found, 2);

    // Into 2000 the question is asked, but the database has no rookies of that year: they
    // are generated and the draft stays.
    g_league->m_year = 1999;
    // The first change of year cleared the flag; without setting it again the second call would do
    // nothing.
    g_league->m_isSeasonOver = 1;
    m_ui.ClearEvents();
    m_ui.ScriptYesNo(true);
    g_league->ProceedToNextYear();
    EXPECT_EQ(g_league->m_year, 2000);
    EXPECT_FALSE(m_ui.ProgressOf("GENERATING ROOKIES").empty());
    EXPECT_EQ(g_league->m_isAmateurDraftPending, 1);
}

// A pitcher needs more than 500 innings and a position player more than 1000 at-bats. The two
// refused cases sit exactly on their limit and have plenty of the other role's figure, 5000
// at-bats or 2000 innings, to show that it does not count.
TEST_F(NextYearFiguresTest, RetirementArchivesOnlyLongCareers) {
    struct CCase {
        bool pitcher;
        int innings;
        int atBats;
        bool archived;
    };
    const CCase cases[] = {
        {true, 500, 5000, false}, {true, 501, 0, true}, {false, 2000, 1000, false}, {false, 0, 1001, true}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.innings + c.atBats);
        CPlayer player;
        player.m_id = 17;
        player.m_isPitcher = c.pitcher ? 1 : 0;
        player.m_isRetiring = 1;
        player.m_contract.m_salary = 900000;
        player.m_pitchingHistory[0].m_year = 2000;
        player.m_pitchingHistory[0].m_innings = static_cast<uint16_t>(c.innings);
        player.m_battingHistory[0].m_year = 2000;
        player.m_battingHistory[0].m_atBats = static_cast<uint16_t>(c.atBats);
        // Makes sure that the history row really yields the innings the case speaks of, before the
        // archive is blamed for a result.
        ASSERT_EQ(GetCareerInningsPitched(player), c.innings);
        const int count = ReadRetiredCount();
        RunInStep([&] { ArchiveRetiredPlayer(player); });
        EXPECT_EQ(ReadRetiredCount(), count + (c.archived ? 1 : 0));
        EXPECT_EQ(player.m_isEmptySlot, 1);
        // The emptied player keeps his id so that the slot stays identifiable, while the archived
        // copy below gets the next archive number.
        EXPECT_EQ(player.m_id, 17);
        EXPECT_EQ(player.m_contract.m_salary, 0);
        if (c.archived) {
            CPlayer stored;
            ASSERT_TRUE(LoadRetired(count + 1, stored));
            EXPECT_EQ(stored.m_id, count + 1);
        }
    }
}

TEST_F(NextYearFiguresTest, RevenueSharingGoesToSmallMarketsInDebtUpToTheCap) {
    // Writes the change through to the stored team, as ShareRevenue is called without any team
    // object and has to find the values itself.
    auto setTeam = [](int number, int cash, int market) {
        CTeam team;
        team.Load(number);
        team.m_cash = cash;
        team.m_marketSize = static_cast<uint8_t>(market);
        {
            CLayingOutLeague layingOut;
            team.Save(number);
        }
    };
    // Loads the team afresh, so the checks see what was saved and not a copy in memory.
    auto cashOf = [](int number) {
        CTeam team;
        team.Load(number);
        return team.m_cash;
    };
    for (int number = 1; number <= 4; ++number)
        setTeam(number, 1000, 5);

    // With cash of 1000 these teams are not in debt, so no money is paid; the news then ends in a
    // line with a single space.
    RunInStep([] { ShareRevenue(3000000); }); // nobody qualifies
    EXPECT_EQ(m_logs.Lines("lnews.txt").back(), " ");
    EXPECT_EQ(cashOf(1), 1000);

    // Both teams are in debt, but a market of 6 is too large and 5 still qualifies. Team 2 gets
    // the whole pool: -10 + 1,500,000 = 1,499,990.
    setTeam(1, -10, 6);
    setTeam(2, -10, 5);
    RunInStep([] { ShareRevenue(1500000); });
    EXPECT_EQ(cashOf(1), -10);
    EXPECT_EQ(cashOf(2), 1499990);
    CTeam two;
    two.Load(2);
    // The amount is grouped with dots here, whereas the owner's payment in the money test uses
    // commas. The texts are compared exactly, so the difference matters.
    EXPECT_TRUE(Contains(m_logs.Lines("lnews.txt"),
                         "1    " + two.GetName() + " gets $1.500.000 through revenue sharing."));

    // Team 2 has to be put back into debt after the first payment. An even split of 12,000,000
    // would give 6,000,000 each, but the cap holds both to 5,000,000: -10 becomes 4,999,990 and
    // -20 becomes 4,999,980.
    setTeam(2, -10, 5);
    setTeam(3, -20, 1);
    RunInStep([] { ShareRevenue(12000000); });
    EXPECT_EQ(cashOf(2), 4999990);
    EXPECT_EQ(cashOf(3), 4999980);
}

namespace {
// One team in memory with n organisation players.
class NextYearMoneyTest : public ::testing::Test {
protected:
    // Players 1 to 26 are just enough to fill an organisation on either side of the limit of 25
    // that the cases test. The cash maximum is fixed so that the expected sums do not depend on
    // league defaults.
    NextYearMoneyTest() : m_league(2) {
        g_league->m_teamCashMaximum = 50000000;
        for (int id = 1; id <= 26; ++id)
            m_players.Add(id, "P" + std::to_string(id));
    }
    // Slot 0 gets player 1, slot 1 player 2 and so on; the rest are set to 0 so that nobody from
    // the previous case stays behind. The count must not exceed the 26 players created.
    void FillOrganisation(int count) {
        for (int slot = 0; slot < ORGANIZATION_SLOTS.count; ++slot)
            m_team.SetPlayerSlot(slot, slot < count ? slot + 1 : 0);
    }

    CTestLeague m_league;
    CTestPlayers m_players;
    CRecordingLogSink m_logs;
    CTeam m_team;
};
} // namespace

TEST_F(NextYearMoneyTest, CashPoolOwnerMoneyAndLimits) {
    struct CCase {
        int cash;
        int merchandising;
        int payroll;
        int players;
        int64_t pool;
        int cashAfter;
    };
    const int max = std::numeric_limits<int32_t>::max();
    // The pool gets what cash and merchandising exceed 2,000,000 by, without lowering the team's
    // cash: 2,000,000 + 500,000 adds 500,000 and leaves 2,500,000. Payroll is deducted from cash,
    // which is then held between -5,000,000 and the league maximum. The owner's 5,000,000 for a
    // team of 25 comes after that limit, so -9,000,000 becomes -5,000,000 and then 0, and the
    // largest case ends at 55,000,000, above the maximum.
    const CCase cases[] = {
        {2000000, 0, 0, 26, 0, 2000000},
        {2000000, 500000, 0, 26, 500000, 2500000},
        {2000000, 0, 0, 25, 0, 7000000},
        {-9000000, 0, 0, 26, 0, -5000000},
        {-9000000, 0, 0, 25, 0, 0},
        {60000000, 0, 0, 26, 58000000, 50000000},
        {1000000, 0, 3000000, 26, 0, -2000000},
        // Damaged money fields: 64-bit sums, a clamped result.
        {max, max, 0, 25, int64_t{max} * 2 - 2000000, 55000000},
        {std::numeric_limits<int32_t>::min(), 0, max, 26, 0, -5000000},
    };
    // The same team object serves every case, so each input field is written again at the start of
    // a pass.
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.cash) + "/" + std::to_string(c.players));
        m_team.m_cash = c.cash;
        m_team.m_merchandisingRevenue = c.merchandising;
        m_team.m_playerExpenses = c.payroll;
        m_team.m_attendance = 12345;
        FillOrganisation(c.players);
        // The pool needs 64 bits: the damaged case reaches 4,292,967,294, more than a 32-bit
        // integer holds.
        int64_t pool = 0;
        SettleTeamMoney(m_team, pool);
        EXPECT_EQ(pool, c.pool);
        EXPECT_EQ(m_team.m_cash, c.cashAfter);
        // The year's figures move into the "last" fields and the running ones start again at 0.
        EXPECT_EQ(m_team.m_lastMerchandisingRevenue, c.merchandising);
        EXPECT_EQ(m_team.m_merchandisingRevenue, 0);
        EXPECT_EQ(m_team.m_lastPayroll, c.payroll);
        EXPECT_EQ(m_team.m_lastAttendance, 12345);
        EXPECT_EQ(m_team.m_attendance, 0);
    }
    // The owner's money is announced in both logs.
    EXPECT_TRUE(Contains(m_logs.Lines("tnews0.txt"), "1    We get $5,000,000 from our owner !"));
    // The team was not loaded and has neither number nor name, hence the log name ending in 0 and
    // the extra blank before "gets".
    EXPECT_TRUE(Contains(m_logs.Lines("lnews.txt"), "1     gets $5,000,000 from the owner !"));
}

// Sets all the thresholds itself, so the cases do not depend on the league's defaults.
TEST(HallOfFameCareerTest, ThresholdsByRole) {
    CTestLeague league(2);
    g_league->m_hofBatterHits = 3000;
    g_league->m_hofBatterHomeRuns = 500;
    g_league->m_hofBatterHitsWithAvg = 2500;
    g_league->m_hofBatterAvg = 0.300;
    g_league->m_hofPitcherWins = 300;
    g_league->m_hofPitcherSaves = 400;
    g_league->m_hofPitcherWinsWithEra = 250;
    g_league->m_hofPitcherEra = 3.00;
    struct CCase {
        const char* name;
        bool pitcher;
        int hits, atBats, homeRuns;
        int wins, saves, innings, earnedRuns;
        bool qualifies;
    };
    // The averages straddle .300: 2500 / 8333 is .30001 and 2500 / 8334 is .29998. So do the ERAs
    // around 3.00: 1000 x 9 / 3000 is exactly 3.00 and passes, 1001 gives 3.003 and fails. With
    // 300 wins or 400 saves the ERA of 6.00 plays no part, and a career without innings counts as
    // ERA 0 instead of dividing by zero.
    const CCase cases[] = {
        {"hits at the threshold", false, 3000, 12000, 0, 0, 0, 0, 0, true},
        {"one hit fewer", false, 2999, 12000, 0, 0, 0, 0, 0, false},
        {"home runs", false, 100, 12000, 500, 0, 0, 0, 0, true},
        {"hits with the average", false, 2500, 8333, 0, 0, 0, 0, 0, true},
        {"hits below the average", false, 2500, 8334, 0, 0, 0, 0, 0, false},
        {"wins", true, 0, 0, 0, 300, 0, 3000, 2000, true},
        {"saves", true, 0, 0, 0, 0, 400, 3000, 2000, true},
        {"wins with the ERA at the maximum", true, 0, 0, 0, 250, 0, 3000, 1000, true},
        {"wins with the ERA above", true, 0, 0, 0, 250, 0, 3000, 1001, false},
        {"no innings: ERA 0", true, 0, 0, 0, 250, 0, 0, 50, true},
        {"a pitcher's hits never count", true, 4000, 12000, 600, 10, 0, 100, 50, false},
        {"a position player's pitching never counts", false, 10, 100, 0, 400, 500, 3000, 10, false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer player;
        player.m_isPitcher = c.pitcher ? 1 : 0;
        // Spread over rows (a row holds at most 65,535 of a 16-bit count, 255 of an 8-bit one).
        auto spread = [](int total, int rows, auto&& put) {
            // Every row gets the whole share and the first rows one more until the remainder is
            // used up: 2999 hits over 25 rows are 24 rows of 120 and one of 119. Put into a single
            // 8-bit field, 300 wins would wrap to 44.
            for (int row = 0; row < rows; ++row)
                put(row, total / rows + (row < total % rows ? 1 : 0));
        };
        spread(c.hits, 25,
               [&](int r, int v) { player.m_battingHistory[r].m_hits = static_cast<uint16_t>(v); });
        spread(c.atBats, 25,
               [&](int r, int v) { player.m_battingHistory[r].m_atBats = static_cast<uint16_t>(v); });
        spread(c.homeRuns, 25,
               [&](int r, int v) { player.m_battingHistory[r].m_homeRuns = static_cast<uint8_t>(v); });
        spread(c.wins, 25,
               [&](int r, int v) { player.m_pitchingHistory[r].m_wins = static_cast<uint8_t>(v); });
        spread(c.saves, 25,
               [&](int r, int v) { player.m_pitchingHistory[r].m_saves = static_cast<uint8_t>(v); });
        spread(c.innings, 25,
               [&](int r, int v) { player.m_pitchingHistory[r].m_innings = static_cast<uint16_t>(v); });
        spread(c.earnedRuns, 25,
               [&](int r, int v) { player.m_pitchingHistory[r].m_earnedRuns = static_cast<uint8_t>(v); });
        // Thirds are not counted.
        player.m_pitchingHistory[0].m_inningThirds = 2;
        // The two thirds matter in the case without innings: if they counted, 50 earned runs over
        // 2/3 of an inning would be an ERA of 675 and the pitcher would not qualify.
        EXPECT_EQ(IsHallOfFameCareer(player), c.qualifies);
    }
}

TEST(CoachRetirementTest, AgesBelowTheTableNeverRetireAboveSeventyAlways) {
    CTestLeague league(2);
    // The draws are random, so each age is tried many times; neither result may depend on luck at
    // these ages.
    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_FALSE(DrawCoachRetirement(55));
        EXPECT_TRUE(DrawCoachRetirement(71));
    }
    int retired = 0;
    // A fixed seed makes the count below the same on each run.
    SeedRandom(3);
    for (int draw = 0; draw < 2000; ++draw)
        retired += DrawCoachRetirement(66) ? 1 : 0;
    // 1 - (29/30 x 3/4 x 1/2): about 64 in a hundred.
    EXPECT_GT(retired, 1100);
    EXPECT_LT(retired, 1450);
}

TEST(DraftOrderTest, RandomOrderIsAPermutationOfTheTeams) {
    for (int teams : {1, 7, 40}) {
        CTestLeague league(teams);
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            SeedRandom(seed);
            CDraftState draft;
            draft.m_round = 3;
            // The filler shows that old entries are really overwritten: a 99 left in a used slot
            // would break the sorted comparison, and one left behind the teams would not be 0.
            std::fill(std::begin(draft.m_order), std::end(draft.m_order), 99);
            draft.RandomizeDraftOrder();
            // Once sorted, the first entries must read 1, 2, 3 and so on, which holds only if each
            // team appears exactly once.
            std::vector<int> order(draft.m_order, draft.m_order + teams);
            std::sort(order.begin(), order.end());
            for (int i = 0; i < teams; ++i)
                ASSERT_EQ(order[static_cast<std::size_t>(i)], i + 1);
            for (int slot = teams + 1; slot <= DRAFT_ORDER_SLOTS; ++slot)
                ASSERT_EQ(draft.GetTeamAtSlot(slot), 0);
            // Shuffling the order must leave the rest of the draft's state alone, here the round
            // set above.
            EXPECT_EQ(draft.m_round, 3);
            EXPECT_TRUE(draft.IsTeamNotInOrder(teams + 1));
            EXPECT_FALSE(draft.IsTeamNotInOrder(teams));
        }
    }
}

namespace {
class InitialDraftTest : public ::testing::Test {
protected:
    InitialDraftTest() : m_league(SmallLeague()) { m_ui.ClearEvents(); }

    CTestLeague m_league;
    CRecordingLeagueUi m_ui;
    CRecordingLogSink m_logs;
};

// Reads the staff from the stored team; a 0 stands for a vacant job.
std::vector<int> CoachIds(int number) {
    CTeam team;
    team.Load(number);
    return std::vector<int>(team.m_coachIds, team.m_coachIds + TEAM_COACH_JOBS);
}
} // namespace

// With the coach system on and coaches not kept, both the clubs and their staffs are emptied. The
// second half compares the stored players with those in memory and works out the new contract
// terms again.
TEST_F(InitialDraftTest, EveryPlayerJoinsThePoolAndDiskAgrees) {
    ASSERT_TRUE(m_league.IsBuilt());
    g_league->m_isCoachSystemOn = 1;
    g_league->m_keepCoachesOnInitialDraft = 0;
    RunInStep([] { g_league->PrepareInitialDraft(); });

    EXPECT_EQ(g_league->m_isInitialDraftPending, 1);
    EXPECT_EQ(g_league->m_isFreeAgencyPeriod, 0);
    EXPECT_EQ(g_league->m_isCoachHiringPeriod, 1);
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        EXPECT_EQ(CoachIds(number), std::vector<int>(TEAM_COACH_JOBS, 0));
        CTeam team;
        team.Load(number);
        EXPECT_EQ(team.CountFilledSlots(ORGANIZATION_SLOTS), 0);
    }
    CDraftState draft;
    draft.Load();
    EXPECT_EQ(draft.m_roundCount, 40);
    EXPECT_EQ(draft.m_round, 1);
    EXPECT_EQ(draft.m_slot, 1);
    EXPECT_EQ(draft.m_isCareerDraft, 1);
    EXPECT_EQ(draft.m_isAmateurDraft, 0);
    EXPECT_EQ(m_logs.Lines("draftlog.txt"), std::vector<std::string>{"6  Round 1:"});
    EXPECT_EQ(m_logs.Lines("coachlog.txt"),
              (std::vector<std::string>{"6  Coach/Scout signings :", "", "6  Round 1 :"}));

    // What was saved is what memory holds: every player unattached, with his new terms.
    CPlayerList stored;
    // Loaded into a list of its own, so that g_allPlayers stays untouched and the two can be
    // compared index by index.
    LoadAllPlayers(stored);
    ASSERT_EQ(stored.size(), g_allPlayers.size());
    int young = 0, priced = 0;
    // Set only so that ComputeSalaryDemand below runs in the phase the terms were made for.
    // PrepareInitialDraft leaves the flag at 0, and it is put back after the loop.
    g_league->m_isFreeAgencyPeriod = 1; // the demands' phase
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const CPlayer& p = *g_allPlayers[i];
        if (p.m_isEmptySlot != 0)
            continue;
        EXPECT_EQ(stored[i]->m_isDraftEligible, 1);
        EXPECT_EQ(stored[i]->m_contract.m_salary, p.m_contract.m_salary);
        const CContractTerms& terms = p.m_contract;
        if (terms.m_salary == 0) {
            EXPECT_EQ(terms.m_years, 0);
            continue;
        }
        EXPECT_GE(terms.m_years, 1);
        EXPECT_LE(terms.m_years, 5);
        const int value = p.m_overallValues[0];
        // Exact salaries are checked only for players with under five years of experience and a
        // value up to 400; for the others the range of contract years is enough.
        if (p.m_experience >= 5 || value > 400)
            continue;
        if (value < 290) {
            EXPECT_EQ(terms.m_salary, 100000) << value;
            ++young;
        } else {
            // The demand is computed on a copy, as the player himself is held const. The expected
            // salary adds a rounded fifth: a demand of 500,000 gives 600,000. Values under 290 get
            // a flat 100,000 instead.
            CPlayer copy = p;
            const int demand = ComputeSalaryDemand(copy, false).m_salary;
            EXPECT_EQ(terms.m_salary, demand + RoundToTenThousands(demand * 0.2)) << value;
            ++priced;
        }
    }
    g_league->m_isFreeAgencyPeriod = 0;
    // Both price classes must have occurred, otherwise the checks in the loop could pass without
    // having compared anything.
    EXPECT_GT(young, 0);
    EXPECT_GT(priced, 0);
}

TEST_F(InitialDraftTest, KeptCoachesAndTheCoachSystemDecideTheHiringPeriod) {
    struct CCase {
        uint8_t keep;
        uint8_t system;
        uint8_t hiringBefore;
        uint8_t hiringAfter;
        bool coachesKept;
    };
    // When coaches are kept, the hiring period stays as it was, whether 0 or 1. When they are not,
    // the coach system alone decides: off leaves it closed, on opens it.
    const CCase cases[] = {{1, 1, 0, 0, true}, {1, 1, 1, 1, true}, {0, 0, 0, 0, false}, {0, 1, 0, 1, false}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(int{c.keep} * 10 + c.system);
        // Each case needs a league of its own, because preparing the draft empties the clubs and
        // may empty the staffs.
        CTestLeague league(SmallLeague());
        ASSERT_TRUE(league.IsBuilt());
        g_league->m_keepCoachesOnInitialDraft = c.keep;
        g_league->m_isCoachSystemOn = c.system;
        g_league->m_isCoachHiringPeriod = c.hiringBefore;
        g_league->m_isReplayMode = c.keep; // a replay league ranks by value alone
        // Taken before the draft is prepared, as the stored staff may be gone afterwards.
        const std::vector<int> coaches = CoachIds(1);
        RunInStep([] { g_league->PrepareInitialDraft(); });
        EXPECT_EQ(g_league->m_isCoachHiringPeriod, c.hiringAfter);
        EXPECT_EQ(CoachIds(1) == coaches, c.coachesKept);
        CDraftState draft;
        draft.Load();
        // The career flag is the opposite of keeping the coaches.
        EXPECT_EQ(draft.m_isCareerDraft, c.keep == 0 ? 1 : 0);
        CTeam team;
        team.Load(1);
        EXPECT_EQ(team.CountFilledSlots(ORGANIZATION_SLOTS), 0);
    }
}

// Closes coach hiring and free agency while the initial draft is still ahead. Free agency was not
// opened by the preparation, so closing it adds no message, and the coaches' message points to the
// initial draft instead of the free agents.
TEST_F(InitialDraftTest, StandInsShowOnlyTheirMessageWhileTheInitialDraftIsPending) {
    RunInStep([] { g_league->PrepareInitialDraft(); });
    RunInStep([] {
        for (EOffseasonPhase phase : {EOffseasonPhase::COACH_HIRING, EOffseasonPhase::FREE_AGENCY})
            CloseOffseasonPhaseForComputer(phase);
    });
    // The messages follow the committed step, so they have to be run before the recorder is read.
    RunAfterCommits();
    // The initial draft waits for the hiring rounds, so those run.
    EXPECT_EQ(m_ui.Messages(),
              (std::vector<std::string>{
                  "The coaches hiring period is over!|Please continue with the initial draft."}));
    EXPECT_EQ(g_league->m_isInitialDraftPending, 1);
    EXPECT_EQ(g_league->m_isCoachHiringPeriod, 0);
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        const std::vector<int> staff = CoachIds(number);
        // Teams run by the computer must have filled every job in the hiring rounds; a human's
        // team may still have vacancies and is skipped.
        if (!IsTeamHumanControlled(number)) {
            EXPECT_EQ(std::count(staff.begin(), staff.end(), 0), 0) << number;
        }
    }
}
