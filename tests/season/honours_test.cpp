// The Player of the Week and the Pitcher and Batter of the Month: who qualifies, who wins,
// what the league and team logs say, the counters and the stories.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "InStep.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "season/Honours.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLogSink.h"
#include "support/UnsteppedChanges.h"

namespace {
// A log's entries without the day headers ("~", "", "6 <day> :").
std::vector<std::string> Entries(const CRecordingLogSink& sink, const std::string& log) {
    const std::vector<std::string> lines = sink.Lines(log);
    std::vector<std::string> entries;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "~") {
            // Together with the loop's own step this passes three lines, the whole header. A "~"
            // near the end of the log simply ends the loop. An empty line that does not follow a
            // "~" is kept, and the month's closing "" relies on that.
            i += 2;
            continue;
        }
        entries.push_back(lines[i]);
    }
    return entries;
}

// Two leagues of two teams each (generated), every weekly and monthly line emptied.
class Honours : public ::testing::Test {
protected:
    // The league member is built before this body runs, so the generated players are already in
    // g_allPlayers. Without the clearing, a generated line could qualify or outscore the players a
    // test sets up. Award counts are left alone here.
    Honours() {
        for (auto& player : g_allPlayers) {
            // The list can hold empty entries, which must be passed over before any line is
            // touched.
            if (!player)
                continue;
            player->m_battingLastWeek = {};
            player->m_pitchingLastWeek = {};
            for (int m = 0; m < 6; ++m) {
                player->m_battingByMonth[m] = {};
                player->m_pitchingByMonth[m] = {};
            }
        }
    }

    // The n-th hitter (or pitcher) of a team's organisation.
    static CPlayer& Member(int team, bool pitcher, int n = 0) {
        // Loads the team afresh on each call and returns a reference to the listed player, not to
        // a copy, so it is used after the local team is gone. The same arguments give the same man
        // again, and several tests call it twice for one player on that ground.
        CTeam t;
        t.Load(team);
        t.BuildOrganizationListUnscouted();
        // The count n goes down only for players of the wanted kind, because && stops before n--
        // for the others. With n = 1 the first match is passed over and the second returned.
        for (CPlayer* player : t.m_players)
            if ((player->m_isPitcher != 0) == pitcher && n-- == 0)
                return *player;
        // A non-fatal failure, since a reference must still be returned. The first listed player
        // stands in, and at(0) throws if the list is empty.
        ADD_FAILURE() << "team " << team << " has too few players";
        return *t.m_players.at(0);
    }

    static std::string Abbreviation(int team) {
        CTeam t;
        t.Load(team);
        return t.GetAbbreviation();
    }

    // Average and slugging are stored as given and not worked out from hits and at-bats, so a test
    // must pass values that fit each other. The line goes straight into last week, the one the
    // weekly choice reads.
    static void SetWeekBatting(CPlayer& p, int ab, int h, int hr, int rbi, double avg, double slg) {
        p.m_battingLastWeek.m_atBats = static_cast<uint16_t>(ab);
        p.m_battingLastWeek.m_hits = static_cast<uint16_t>(h);
        p.m_battingLastWeek.m_homeRuns = static_cast<uint8_t>(hr);
        p.m_battingLastWeek.m_rbi = static_cast<uint8_t>(rbi);
        p.m_battingLastWeek.m_avg = avg;
        p.m_battingLastWeek.m_slg = slg;
    }

    // Declared before the log sink and the stories, so it is built first and destroyed last. The
    // constructor body depends on the league being there.
    CTestLeague m_league{CTestLeagueSpec{}};
    CRecordingLogSink m_sink;
    CRecordingStories m_stories;
};
} // namespace

// Checks the scores on bare lines, without a league. The lines start zeroed, so a field that is
// not set adds nothing to the expected sum.
TEST(HonourScores, FormulasAndDamagedLines) {
    CPitchingLine starter{};
    starter.m_gamesStarted = 2;
    starter.m_wins = 2;
    starter.m_shutouts = 1;
    starter.m_earnedRuns = 3;
    EXPECT_DOUBLE_EQ(WeeklyPitcherScore(starter), 56.0);

    CBattingLine hitter{};
    hitter.m_hits = 8;
    hitter.m_homeRuns = 2;
    hitter.m_rbi = 5;
    hitter.m_avg = 0.4;
    hitter.m_slg = 0.8;
    // 35.88 is 23 x 1.2 x 1.3, and 23 is 8 + 8 + 2 + 5: the week counts hits twice, then home runs
    // and RBI once.
    EXPECT_NEAR(WeeklyBatterScore(hitter), 35.88, 1e-9);
    // The month counts hits once: (8 + 2 + 5) x 1.2 x 1.3.
    EXPECT_NEAR(MonthlyBatterScore(hitter), 23.4, 1e-9);

    // A month without an earned run is worth 1600 before wins; the stored ERA stays 0.
    CPitchingLine month{};
    month.m_gamesStarted = 3;
    month.m_wins = 3;
    month.m_losses = 1;
    month.m_shutouts = 2;
    // The three wins bring 60, the loss takes 5 and the two shutouts bring 10. The 1600 fits 160
    // divided by an ERA of 0.1, just as the 80 below is 160 / 2.0, so a zero ERA never reaches the
    // division.
    EXPECT_DOUBLE_EQ(MonthlyPitcherScore(month), 1600.0 + 60 - 5 + 10);
    EXPECT_EQ(month.m_era, 0.0);
    month.m_era = 2.0;
    EXPECT_DOUBLE_EQ(MonthlyPitcherScore(month), 80.0 + 60 - 5 + 10);

    // NaN compares false with every number, so a NaN score would make the choice of a highest
    // score depend on the order of the candidates. A damaged line scores 0 instead.
    month.m_era = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(MonthlyPitcherScore(month), 0.0);
    hitter.m_slg = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(WeeklyBatterScore(hitter), 0.0);
    EXPECT_EQ(MonthlyBatterScore(hitter), 0.0);
}

// Two hitters of one league get identical lines, so the order in which the teams are examined is
// all that can decide between them. The second league has nobody who qualifies and must leave no
// trace in the logs.
TEST_F(Honours, WeekEqualScoresKeepTheLowerTeamAndAQuietLeagueGetsNone) {
    ASSERT_TRUE(m_league.IsBuilt());
    const CLeagueConference& first = m_league->GetConference(0);
    const int teamA = first.GetFirstTeam();
    const int teamB = first.GetLastTeam();
    // The expectations name teamA as the winner because it has the lower number. If the conference
    // had a single team, both hitters would be the same man and the tie would test nothing.
    ASSERT_LT(teamA, teamB);
    CPlayer& early = Member(teamA, false);
    CPlayer& later = Member(teamB, false);
    SetWeekBatting(early, 20, 8, 0, 3, 0.4, 0.5);
    SetWeekBatting(later, 20, 8, 0, 3, 0.4, 0.5);
    // In the other league a hitter with 15 at-bats and a reliever's single start do not qualify.
    const int otherTeam = m_league->GetConference(1).GetFirstTeam();
    // His line is far better than the two in the first league, so the at-bat minimum is what keeps
    // him out. The next test has a qualifier with 16 at-bats, one more.
    SetWeekBatting(Member(otherTeam, false), 15, 10, 4, 9, 0.667, 1.9);
    Member(otherTeam, true).m_pitchingLastWeek.m_gamesStarted = 1;
    Member(otherTeam, true).m_pitchingLastWeek.m_wins = 1;
    // The fixture does not clear the award counts, so the winner is checked against his count from
    // before the choice.
    const uint16_t before = early.m_awardCounts[AWARD_PLAYER_OF_WEEK];

    RunInStep([&] { m_league->ChoosePlayerOfTheWeek(); });

    // The text must match to the character. Without home runs there are two spaces between "AB,"
    // and "with"; the next test shows a single space when home runs are named.
    const std::vector<std::string> expected = {
        " ",
        "6 " + first.GetName() + "-Player of the Week : ",
        "1    " + PositionAbbrev(early.m_position) + " " + early.FullName() + " (" + Abbreviation(teamA) +
            ") !!",
        "1    He batted .400 in 20 AB,  with 3 RBI.",
        " ",
    };
    // Comparing the whole list also shows that the second league writes nothing, not even its
    // heading.
    EXPECT_EQ(Entries(m_sink, "lnews.txt"), expected);
    EXPECT_EQ(Entries(m_sink, "tnews" + std::to_string(teamA) + ".txt"),
              (std::vector<std::string>{"1    " + early.FullName() + " was named Player of the Week !!",
                                        "1    He batted .400 in 20 AB,  with 3 RBI."}));
    EXPECT_TRUE(m_sink.Lines("tnews" + std::to_string(teamB) + ".txt").empty());
    EXPECT_EQ(early.m_awardCounts[AWARD_PLAYER_OF_WEEK], before + 1);
    EXPECT_EQ(later.m_awardCounts[AWARD_PLAYER_OF_WEEK], 0);

    // One story covers both leagues. The first league's winner goes in the player field and the
    // second league's in the pitcher field, whatever position he plays. Here the second league has
    // no winner, hence the null pointer and team 0.
    ASSERT_EQ(m_stories.Calls().size(), 1u);
    const CStoryCall& story = m_stories.Calls()[0];
    EXPECT_EQ(story.story, "honour");
    EXPECT_EQ(story.kind, 1);
    EXPECT_EQ(story.player, &early);
    EXPECT_EQ(story.pitcher, nullptr);
    EXPECT_EQ(story.firstTeam, teamA);
    EXPECT_EQ(story.secondTeam, 0);
}

// The leader comes from the later team in the first league, so a choice that kept the first
// qualifier's team would print the wrong abbreviation. The second league's winner is a pitcher,
// whose two text lines vary with his shutouts and thirds of an inning.
TEST_F(Honours, WeekNamesTheWinnersOwnTeamAndWritesHisLines) {
    ASSERT_TRUE(m_league.IsBuilt());
    const int teamA = m_league->GetConference(0).GetFirstTeam();
    const int teamB = m_league->GetConference(0).GetLastTeam();
    const int teamC = m_league->GetConference(1).GetFirstTeam();
    const std::string leagueName = m_league->GetConference(1).GetName();
    // The two strings are the complete lines expected for the pitcher. They are looked for both in
    // the league's log and in his team's log.
    struct CCase {
        const char* name;
        int shutouts, thirds;
        std::string won, era;
    };
    // Innings are printed with the thirds after the point: 15 innings and 2 thirds give 15.2, and
    // 0 thirds leave a plain 15. The shutout clause drops out altogether at 0.
    const std::vector<CCase> cases = {
        {"shutout, innings with outs", 1, 2, "1    He won 2 games, with one shutout, pitched 15.2 innings",
         "1    with an ERA of 1.72, fanning 14."},
        {"no shutout, whole innings", 0, 0, "1    He won 2 games, pitched 15 innings",
         "1    with an ERA of 1.72, fanning 14."},
    };
    for (const CCase& c : cases) {
        // Both cases choose the same winners, so the first case's entries must go before the
        // second is compared. The award counts are not reset and add up over the loop.
        m_sink.Clear();
        // League 1: a weak qualifier first, then the leader of the later team.
        SetWeekBatting(Member(teamA, false), 16, 2, 0, 0, 0.125, 0.125);
        // Nine hits in 18 at-bats against two in 16, so he overtakes the qualifier who was
        // examined before him.
        CPlayer& best = Member(teamB, false);
        SetWeekBatting(best, 18, 9, 2, 6, 0.5, 1.0);
        // League 2: the only qualifier is a starter, the first candidate examined.
        CPlayer& starter = Member(teamC, true);
        CPitchingLine& line = starter.m_pitchingLastWeek;
        line.m_gamesStarted = 2;
        line.m_wins = 2;
        line.m_shutouts = static_cast<uint8_t>(c.shutouts);
        line.m_innings = 15;
        line.m_thirds = static_cast<uint8_t>(c.thirds);
        line.m_era = 1.72;
        line.m_strikeouts = 14;

        RunInStep([&] { m_league->ChoosePlayerOfTheWeek(); });

        const std::vector<std::string> league = Entries(m_sink, "lnews.txt");
        // Five entries for the hitter (blank, heading, name, batting line, blank) and six for the
        // pitcher, who has two lines of figures. The check is fatal because the entries are
        // indexed next, and the second league's block starts at entry 5.
        ASSERT_EQ(league.size(), 11u) << c.name;
        EXPECT_EQ(league[2], "1    " + PositionAbbrev(best.m_position) + " " + best.FullName() + " (" +
                                 Abbreviation(teamB) + ") !!")
            << c.name;
        EXPECT_EQ(league[3], "1    He batted .500 in 18 AB, with 2 HR and 6 RBI.") << c.name;
        const std::vector<std::string> second(league.begin() + 5, league.end());
        EXPECT_EQ(second, (std::vector<std::string>{" ", "6 " + leagueName + "-Player of the Week : ",
                                                    "1    P  " + starter.FullName() + " (" +
                                                        Abbreviation(teamC) + ") !!",
                                                    c.won, c.era, " "}))
            << c.name;
        EXPECT_EQ(Entries(m_sink, "tnews" + std::to_string(teamC) + ".txt"),
                  (std::vector<std::string>{"1    " + starter.FullName() + " was named Player of the Week !!",
                                            c.won, c.era}))
            << c.name;
    }
    // One award for each of the two cases. A pitcher who wins the week is counted under the
    // pitchers' own counter, whereas the hitter in the test before went under
    // AWARD_PLAYER_OF_WEEK.
    EXPECT_EQ(Member(teamC, true).m_awardCounts[AWARD_PITCHER_OF_WEEK], 2);
}

// Both leagues have a full pair of winners, and the expected log is put together in the same loop
// that sets up the players. The first league's pitcher has an ERA of 0, so the text and the stored
// value can be checked against the score's special treatment of it.
TEST_F(Honours, MonthGoldenLinesOfTwoLeagues) {
    ASSERT_TRUE(m_league.IsBuilt());
    m_league->m_month = 6; // June 1: May's lines (line 1)
    std::vector<std::string> expected;
    std::vector<const CPlayer*> pitchers, batters;
    for (int league = 0; league < 2; ++league) {
        const int team = m_league->GetConference(league).GetFirstTeam();
        const std::string name = m_league->GetConference(league).GetName();
        CPlayer& pitcher = Member(team, true);
        CPitchingLine& p = pitcher.m_pitchingByMonth[1];
        p.m_gamesStarted = 5;
        // Four wins in the first league and three in the second, so the two records differ and a
        // mix-up of the leagues would show.
        p.m_wins = static_cast<uint8_t>(4 - league);
        p.m_losses = 1;
        p.m_era = league == 0 ? 0.0 : 2.5;
        p.m_innings = 36;
        p.m_shutouts = static_cast<uint8_t>(league == 0 ? 2 : 0);
        CPlayer& batter = Member(team, false);
        CBattingLine& b = batter.m_battingByMonth[1];
        b.m_plateAppearances = 65;
        b.m_atBats = 58;
        b.m_hits = 20;
        b.m_homeRuns = 6;
        b.m_rbi = 19;
        // 20 / 58 is 0.3448, which the news line rounds to .345.
        b.m_avg = 20.0 / 58;
        b.m_slg = 0.6;
        pitchers.push_back(&pitcher);
        batters.push_back(&batter);
        const std::string abbreviation = Abbreviation(team);
        // Each league adds eight entries, the pitcher before the batter under one leading blank.
        // The block closes with an empty string, where the weekly block closes with a single
        // space.
        expected.insert(
            expected.end(),
            {" ", "6 " + name + "-Pitcher of the Month : ",
             "1    " + pitcher.FullName() + " (" + abbreviation + ") !!",
             league == 0
                 ? "1    He had a record of 4-1 in 5 games started, with an ERA of 0.00 and 2 shutouts."
                 : "1    He had a record of 3-1 in 5 games started, with an ERA of 2.50.",
             "6 " + name + "-Batter of the Month : ",
             "1    " + batter.FullName() + " (" + abbreviation + ") !!",
             "1    He batted .345 in 58 AB, with 6 homers and 19 RBI.", ""});
    }

    RunInStep([&] { m_league->ChooseMonthlyAwards(); });

    EXPECT_EQ(Entries(m_sink, "lnews.txt"), expected);
    const int team = m_league->GetConference(0).GetFirstTeam();
    // The team's log repeats the same figures under a shorter announcement. The pitcher's ends in
    // one exclamation mark and the batter's in two, and both are part of the expected text.
    EXPECT_EQ(Entries(m_sink, "tnews" + std::to_string(team) + ".txt"),
              (std::vector<std::string>{
                  "1    " + pitchers[0]->FullName() + " was named " + m_league->GetConference(0).GetName() +
                      "-Pitcher of the Month !",
                  "1    He had a record of 4-1 in 5 games started, with an ERA of 0.00 and 2 shutouts.",
                  "1    " + batters[0]->FullName() + " was named " + m_league->GetConference(0).GetName() +
                      "-Batter of the Month !!",
                  "1    He batted .345 in 58 AB, with 6 homers and 19 RBI."}));
    // The zero ERA is replaced in the score alone. Writing a replacement back would change the
    // player's record and the 0.00 in the news.
    EXPECT_EQ(pitchers[0]->m_pitchingByMonth[1].m_era, 0.0);
    EXPECT_EQ(pitchers[0]->m_awardCounts[AWARD_PITCHER_OF_MONTH], 1);
    EXPECT_EQ(batters[1]->m_awardCounts[AWARD_BATTER_OF_MONTH], 1);

    // One story for each kind of award, not for each league: the batters of both leagues first,
    // then the pitchers, the reverse of the order in the log. As with the week, the second
    // league's winner is in the pitcher field, even for batters.
    ASSERT_EQ(m_stories.Calls().size(), 2u);
    EXPECT_EQ(m_stories.Calls()[0].kind, 2);
    EXPECT_EQ(m_stories.Calls()[0].player, batters[0]);
    EXPECT_EQ(m_stories.Calls()[0].pitcher, batters[1]);
    EXPECT_EQ(m_stories.Calls()[1].kind, 3);
    EXPECT_EQ(m_stories.Calls()[1].player, pitchers[0]);
    EXPECT_EQ(m_stories.Calls()[1].pitcher, pitchers[1]);
    EXPECT_EQ(m_stories.Calls()[1].secondTeam, m_league->GetConference(1).GetFirstTeam());
}

// A league gives its two monthly awards together or not at all. Each league here lacks a different
// half, so neither may name anyone.
TEST_F(Honours, MonthNeedsBothLeadersWithAScore) {
    ASSERT_TRUE(m_league.IsBuilt());
    m_league->m_month = 5;
    // League 1: a qualifying batter, but the starters have only two starts.
    const int teamA = m_league->GetConference(0).GetFirstTeam();
    CBattingLine& b = Member(teamA, false).m_battingByMonth[0];
    b.m_plateAppearances = 90;
    b.m_hits = 30;
    b.m_avg = 0.35;
    b.m_slg = 0.5;
    // Two starts are too few, while the three of the pitcher below are enough. With no pitcher to
    // name, the good batter of this league goes without his award as well.
    Member(teamA, true).m_pitchingByMonth[0].m_gamesStarted = 2;
    // League 2: both qualify, but the batter leading with 65 hitless appearances scores 0.
    const int teamC = m_league->GetConference(1).GetFirstTeam();
    Member(teamC, true).m_pitchingByMonth[0].m_gamesStarted = 3;
    Member(teamC, true).m_pitchingByMonth[0].m_era = 3.0;
    // Without hits, home runs or RBI the sum in the score is 0, and a leader with 0 does not
    // count. The pitcher beside him has a positive score from his ERA of 3.0 and still gets
    // nothing.
    Member(teamC, false).m_battingByMonth[0].m_plateAppearances = 65;

    RunInStep([&] { m_league->ChooseMonthlyAwards(); });
    EXPECT_TRUE(m_sink.Lines("lnews.txt").empty());
    EXPECT_EQ(Member(teamC, true).m_awardCounts[AWARD_PITCHER_OF_MONTH], 0);
    // Both stories are called even when no league has a winner, with null players and team 0. A
    // receiver of these calls must therefore cope with a null player.
    ASSERT_EQ(m_stories.Calls().size(), 2u);
    for (const CStoryCall& story : m_stories.Calls()) {
        EXPECT_EQ(story.player, nullptr);
        EXPECT_EQ(story.firstTeam, 0);
    }

    // A damaged month (November 1 reads no line) chooses nothing at all.
    m_league->m_month = 11;
    RunInStep([&] { m_league->ChooseMonthlyAwards(); });
    EXPECT_EQ(m_stories.Calls().size(), 2u);
}

TEST(SeasonAwardScores, FormulasAndQualifying) {
    CSeasonPitchingLine ace{};
    ace.m_era = 2.0;
    ace.m_wins = 20;
    ace.m_losses = 5;
    // 360 / 2.0 is 180, the 20 wins bring 13 each and the 5 losses take 1 each: 180 + 260 - 5 =
    // 435. With an ERA of 0 the first part becomes 3600, which is 360 / 0.1.
    EXPECT_DOUBLE_EQ(YearPitcherScore(ace), 435.0);
    ace.m_era = 0.0;
    EXPECT_DOUBLE_EQ(YearPitcherScore(ace), 3600.0 + 260 - 5);
    EXPECT_EQ(ace.m_era, 0.0);
    // No floor for the rookie: an ERA of 0 ranks above any other score.
    EXPECT_TRUE(std::isinf(RookiePitcherScore(ace)));
    // NaN gives 0 for the rookie too, although the infinity just before was let through. An
    // infinite score still compares correctly; a NaN does not.
    ace.m_era = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(RookiePitcherScore(ace), 0.0);
    EXPECT_EQ(YearPitcherScore(ace), 0.0);

    CSeasonBattingLine slugger{};
    slugger.m_hits = 200;
    slugger.m_homeRuns = 40;
    slugger.m_rbi = 120;
    slugger.m_avg = 0.32;
    slugger.m_slg = 0.6;
    EXPECT_NEAR(YearBatterScore(slugger), 302.99, 0.01);

    CSeasonBattingLine rookie{};
    rookie.m_hits = 151; // halved and rounded down: 75
    rookie.m_homeRuns = 20;
    rookie.m_rbi = 80;
    rookie.m_stolenBases = 10;
    rookie.m_ops = 0.85;
    // 75 + 20 + 80 + 10 is 185, and 185 x 0.85 gives 157.25. Halving 151 without rounding down
    // would give 157.675 and fail.
    EXPECT_NEAR(RookieBatterScore(rookie), 157.25, 1e-9);

    // One row of a player's circumstances and whether he should qualify for the year award and as
    // a rookie. The two answers are independent, and a player can hold both.
    struct CCase {
        const char* name;
        bool pitcher;
        int experience, plateAppearances, starts, innings, earlierAtBats, earlierInnings, teamGames;
        bool year, rookie;
    };
    // The rows sit on either side of each limit. Over 162 games 503 appearances are enough and 502
    // are not, in line with 3.1 a game (502.2). A rookie hitter needs more than 2.5 a game, so 401
    // passes at 160 games and 400 fails. A rookie pitcher needs at least one inning a game.
    const std::vector<CCase> cases = {
        {"502 appearances", false, 5, 502, 0, 0, 0, 0, 162, false, false},
        {"503 appearances", false, 5, 503, 0, 0, 0, 0, 162, true, false},
        {"20 starts", true, 5, 0, 20, 150, 0, 0, 162, false, false},
        {"21 starts", true, 5, 0, 21, 150, 0, 0, 162, true, false},
        {"rookie, 100 earlier at-bats", false, 2, 560, 0, 0, 100, 0, 160, true, true},
        {"rookie, 130 earlier at-bats", false, 2, 401, 0, 0, 130, 0, 160, false, true},
        {"rookie, 140 earlier at-bats", false, 2, 560, 0, 0, 140, 0, 160, true, false},
        {"rookie, exactly 2.5 x G", false, 2, 400, 0, 0, 0, 0, 160, false, false},
        {"three years", false, 3, 560, 0, 0, 0, 0, 160, true, false},
        {"rookie pitcher, G innings, 25 earlier", true, 1, 0, 0, 160, 0, 25, 160, false, true},
        {"rookie pitcher, 26 earlier innings", true, 1, 0, 0, 160, 0, 26, 160, false, false},
        {"rookie pitcher, one inning short", true, 1, 0, 0, 159, 0, 0, 160, false, false},
    };
    for (const CCase& c : cases) {
        // A fresh player for each row, so nothing set for one case reaches the next.
        CPlayer player;
        player.m_isPitcher = c.pitcher ? 1 : 0;
        player.m_experience = static_cast<int16_t>(c.experience);
        player.m_seasonBatting.m_plateAppearances = static_cast<uint16_t>(c.plateAppearances);
        // 503 appearances become 452 at-bats, so a limit wrongly applied to at-bats would turn
        // that row down.
        player.m_seasonBatting.m_atBats = static_cast<uint16_t>(c.plateAppearances * 9 / 10);
        player.m_seasonPitching.m_gamesStarted = static_cast<uint8_t>(c.starts);
        player.m_seasonPitching.m_innings = static_cast<uint16_t>(c.innings);
        // The year makes this row an earlier season in use; the at-bats and innings put into it
        // are what count against a rookie.
        player.m_battingHistory[0].m_year = 2004;
        player.m_battingHistory[0].m_atBats = static_cast<uint16_t>(c.earlierAtBats);
        player.m_pitchingHistory[0].m_year = 2004;
        player.m_pitchingHistory[0].m_innings = static_cast<uint16_t>(c.earlierInnings);
        EXPECT_EQ(QualifiesForYearAward(player, c.teamGames), c.year) << c.name;
        EXPECT_EQ(QualifiesAsRookie(player, c.teamGames), c.rookie) << c.name;
    }
}

namespace {
// The generated league at its season's end: 162 games for every team, no player with a
// season line, nobody a rookie; the award names set.
class SeasonAwards : public Honours {
protected:
    // Runs after the base constructor, with the league already built. Each test then adds the few
    // players who may qualify, and nobody else can win.
    SeasonAwards() {
        for (auto& player : g_allPlayers) {
            if (!player)
                continue;
            player->m_seasonBatting = {};
            player->m_seasonPitching = {};
            // Well past the rookie limit, which the table above puts below three years. A test
            // makes a rookie by lowering this again.
            player->m_experience = 6;
        }
        // Team numbers start at 1. The loaded team is a working copy, so the games played reach
        // the league through Save. The season limits depend on them: at 162 games a hitter needs
        // 503 appearances.
        for (int number = 1; number <= m_league->GetTeamCount(); ++number) {
            CTeam team;
            team.Load(number);
            team.m_gamesPlayed = 162;
            {
                CLayingOutLeague layingOut;
                team.Save(number);
            }
        }
        // These names are printed in the headings of the league's news, so the tests set their own
        // to know the exact text. The sizes are those of the fixed fields and bound the copy.
        CopyToFixedField("Cy Award", m_league->m_pitcherAwardName, sizeof m_league->m_pitcherAwardName);
        CopyToFixedField("MV Award", m_league->m_batterAwardName, sizeof m_league->m_batterAwardName);
        CopyToFixedField("Rookie Award", m_league->m_rookieAwardName, sizeof m_league->m_rookieAwardName);
    }

    // Thirty starts clear the limit for the year award. The 210 innings and 1 third are printed as
    // 210.1. Shutouts stay 0 from the constructor unless the test sets them.
    static CPlayer& Ace(int team, double era, int wins, int losses) {
        CPlayer& p = Member(team, true);
        CSeasonPitchingLine& line = p.m_seasonPitching;
        line.m_gamesStarted = 30;
        line.m_era = era;
        line.m_wins = static_cast<uint8_t>(wins);
        line.m_losses = static_cast<uint8_t>(losses);
        line.m_innings = 210;
        line.m_thirds = 1;
        line.m_strikeouts = 220;
        line.m_walks = 50;
        return p;
    }

    // 650 appearances over 600 at-bats qualify easily. Slugging and OPS are the same for everyone
    // made here, so hits, homers and RBI decide between two of them; the average follows from the
    // hits, 200 / 600 being .333.
    static CPlayer& Slugger(int team, int hits, int homeRuns, int rbi) {
        CPlayer& p = Member(team, false);
        CSeasonBattingLine& line = p.m_seasonBatting;
        line.m_plateAppearances = 650;
        line.m_atBats = 600;
        line.m_hits = static_cast<uint16_t>(hits);
        line.m_homeRuns = static_cast<uint8_t>(homeRuns);
        line.m_rbi = static_cast<uint8_t>(rbi);
        line.m_avg = hits / 600.0;
        line.m_slg = 0.55;
        line.m_ops = 0.9;
        return p;
    }

    // A row with a year counts as used, so this leaves no free row in either history for an award
    // mark.
    static void UseAllRows(CPlayer& player) {
        for (int row = 0; row < CPlayerRecord::HISTORY_ROWS; ++row) {
            player.m_battingHistory[row].m_year = static_cast<int16_t>(1980 + row);
            player.m_pitchingHistory[row].m_year = static_cast<int16_t>(1980 + row);
        }
    }
};
} // namespace

TEST_F(SeasonAwards, TwoLeagueSeasonEndRookieFirst) {
    ASSERT_TRUE(m_league.IsBuilt());
    const int teamA = m_league->GetConference(0).GetFirstTeam();
    const int teamB = m_league->GetConference(0).GetLastTeam();
    const int teamC = m_league->GetConference(1).GetFirstTeam();
    const std::string name = m_league->GetConference(0).GetName();
    // League 1: the better ace is on the later team; the rookie is a pitcher without an
    // earned run, who outranks a better-looking rookie hitter.
    Ace(teamA, 3.1, 15, 9);
    // By the year formula he scores 435, against about 302 for the ace of the earlier team (360 /
    // 3.1 + 195 - 9).
    CPlayer& ace = Ace(teamB, 2.0, 20, 5);
    ace.m_seasonPitching.m_shutouts = 3;
    CPlayer& slugger = Slugger(teamA, 200, 40, 120);
    // The second pitcher of the team, because the first is already its ace. He has no starts, so
    // he cannot compete for the year award.
    CPlayer& rookie = Member(teamB, true, 1);
    rookie.m_experience = 1;
    rookie.m_seasonPitching = {};
    // Exactly one inning for each of the team's 162 games, the least that qualifies.
    rookie.m_seasonPitching.m_innings = 162;
    rookie.m_seasonPitching.m_wins = 2;
    // An ERA of 0 makes his rookie score infinite. The rookie hitter below reaches (95 + 35 + 110)
    // x 0.9 = 216, which would win against an ordinary score.
    rookie.m_seasonPitching.m_era = 0.0;
    rookie.m_seasonPitching.m_saves = 30;
    rookie.m_seasonPitching.m_walks = 12;
    rookie.m_seasonPitching.m_strikeouts = 150;
    // Generated seasons could hold more than 25 earlier innings and cost him his rookie standing.
    // The emptied rows also let the test look at row 0 for a mark.
    std::fill(std::begin(rookie.m_pitchingHistory), std::end(rookie.m_pitchingHistory), CPitchingSeason{});
    // With 650 appearances he is a candidate for the year's batter too, but he is behind the
    // slugger in hits, homers, RBI and average.
    CPlayer& rookieHitter = Slugger(teamB, 190, 35, 110);
    rookieHitter.m_experience = 0;
    std::fill(std::begin(rookieHitter.m_battingHistory), std::end(rookieHitter.m_battingHistory),
              CBattingSeason{});
    // League 2: only a qualifying position player, so no year award; no rookie either.
    Slugger(teamC, 180, 30, 100);
    // Row 0 is made a used season and row 1 a free one, so the mark's place is known in advance.
    ace.m_pitchingHistory[0].m_year = 2003;
    ace.m_pitchingHistory[1] = CPitchingSeason{};
    const uint16_t aceAwards = ace.m_awardCounts[AWARD_SEASON_AWARDS];
    const uint16_t rookieAwards = rookie.m_awardCounts[AWARD_SEASON_AWARDS];

    // The order of the calls is the order of the blocks in the logs: the rookie award first, then
    // the year's pitcher and batter.
    RunInStep([&] {
        m_league->ChooseRookieAwards();
        m_league->ChooseYearAwards();
    });

    const std::string abbreviationA = Abbreviation(teamA);
    const std::string abbreviationB = Abbreviation(teamB);
    const std::vector<std::string> rookieLines = {
        " ",
        "6 " + name + " Rookie Award : ",
        "1    " + rookie.FullName() + " (" + abbreviationB + ") !!",
        "1    He had a record of 2-0 with an ERA of 0.00.",
        "1    In 0 games started, he pitched 162 innings, fanning 150 and walking 12 batters.",
        "",
    };
    const std::vector<std::string> yearLines = {
        " ",
        "6 " + name + " Cy Award : ",
        "1    " + ace.FullName() + " (" + abbreviationB + ") !!",
        "1    He had a record of 20-5 with an ERA of 2.00 and 3 shutouts.",
        "1    In 30 games started, he pitched 210.1 innings, fanning 220 and walking 50 batters.",
        "6 " + name + " MV Award : ",
        "1    " + slugger.FullName() + " (" + abbreviationA + ") !!",
        "1    He batted .333 in 600 AB, with 40 homers and 120 RBI.",
        "",
    };
    std::vector<std::string> expected = rookieLines;
    expected.insert(expected.end(), yearLines.begin(), yearLines.end());
    EXPECT_EQ(Entries(m_sink, "lnews.txt"), expected);
    // The history log is compared line for line, without Entries: it gets the same text as the
    // news but no day headers.
    EXPECT_EQ(m_sink.Lines("lhistory.txt"), expected);
    // Of the two lines about a pitcher, the team's log takes over the second alone, the one with
    // starts and innings. The year awards appear here under fixed titles, while the rookie's
    // announcement uses the league's own award name.
    EXPECT_EQ(Entries(m_sink, "tnews" + std::to_string(teamB) + ".txt"),
              (std::vector<std::string>{
                  "1    " + rookie.FullName() + " was named " + name + " Rookie Award !", rookieLines[4],
                  "1    " + ace.FullName() + " was named " + name + "-Pitcher of the year !", yearLines[4]}));
    EXPECT_EQ(
        Entries(m_sink, "tnews" + std::to_string(teamA) + ".txt"),
        (std::vector<std::string>{
            "1    " + slugger.FullName() + " was named " + name + "-Batter of the Year !!", yearLines[7]}));
    EXPECT_TRUE(m_sink.Lines("tnews" + std::to_string(teamC) + ".txt").empty());

    // Counted and marked in the first free row; the rookie award is neither.
    EXPECT_EQ(ace.m_awardCounts[AWARD_SEASON_AWARDS], aceAwards + 1);
    EXPECT_EQ(ace.m_pitchingHistory[1].m_awardMark, 1);
    EXPECT_EQ(ace.m_pitchingHistory[0].m_awardMark, 0);
    // The free row is looked up after the award and is still the marked one, so setting a mark
    // does not use the row up.
    EXPECT_EQ(slugger.m_battingHistory[FindFreeSeasonRow(slugger, false)].m_awardMark, 1);
    EXPECT_EQ(rookie.m_awardCounts[AWARD_SEASON_AWARDS], rookieAwards);
    EXPECT_EQ(rookie.m_pitchingHistory[0].m_awardMark, 0);

    // Season awards get one story for each winner, with the pitcher field and second team left
    // empty, unlike the monthly stories that pair two leagues. The batter's story comes before the
    // pitcher's although the log has them the other way round.
    ASSERT_EQ(m_stories.Calls().size(), 3u);
    const std::vector<std::pair<int, const CPlayer*>> stories = {{3, &rookie}, {1, &slugger}, {2, &ace}};
    for (size_t i = 0; i < stories.size(); ++i) {
        const CStoryCall& story = m_stories.Calls()[i];
        EXPECT_EQ(story.story, "season award");
        EXPECT_EQ(story.kind, stories[i].first);
        EXPECT_EQ(story.player, stories[i].second);
        EXPECT_EQ(story.pitcher, nullptr);
        EXPECT_EQ(story.secondTeam, 0);
    }
    EXPECT_EQ(m_stories.Calls()[1].firstTeam, teamA);
}

// With no free row there is nowhere to put the mark. The award must still be counted, and no
// existing season may be altered or written past.
TEST_F(SeasonAwards, AWinnerWithEveryRowUsedIsCountedButNotMarked) {
    ASSERT_TRUE(m_league.IsBuilt());
    const int team = m_league->GetConference(0).GetFirstTeam();
    CPlayer& ace = Ace(team, 2.5, 18, 7);
    CPlayer& slugger = Slugger(team, 180, 25, 90);
    UseAllRows(ace);
    UseAllRows(slugger);
    CPitchingSeason before[CPlayerRecord::HISTORY_ROWS];
    // Taken after the years are filled in, so that any later difference comes from the award. The
    // byte comparison covers every field of the rows, not just the mark.
    std::memcpy(before, ace.m_pitchingHistory, sizeof before);
    const uint16_t count = ace.m_awardCounts[AWARD_SEASON_AWARDS];

    RunInStep([&] { m_league->ChooseYearAwards(); });

    EXPECT_EQ(ace.m_awardCounts[AWARD_SEASON_AWARDS], count + 1);
    EXPECT_EQ(std::memcmp(ace.m_pitchingHistory, before, sizeof before), 0);
    for (const CBattingSeason& row : slugger.m_battingHistory)
        EXPECT_EQ(row.m_awardMark, 0);
}

// Goes through the whole day change instead of calling the choices directly, so it checks when
// they run. The players are good enough in every case, which leaves the date and the postseason
// flag to decide.
TEST_F(Honours, TheDayChangeChoosesOnTheirDates) {
    ASSERT_TRUE(m_league.IsBuilt());
    // The date is that of the day before, since the day change moves it on first. The last two
    // flags say whether the weekly and the monthly headings are expected.
    struct CCase {
        const char* name;
        int dayNumber, month, day, weekday;
        bool postseason, week, month_;
    };
    // Weekday 7 turns into a Monday. The day numbers agree with the dates in a year of 365 days:
    // April 30 is 120 and September 30 is 273. May 1 reads the first monthly line and October 1
    // the last, while November 1 has none.
    const std::vector<CCase> cases = {
        {"a regular-season Monday", 100, 4, 10, 7, false, true, false},
        {"a postseason Monday", 282, 10, 9, 7, true, false, false},
        {"May 1", 120, 4, 30, 3, false, false, true},
        {"October 1", 273, 9, 30, 3, false, false, true},
        {"October 1 in the postseason", 273, 9, 30, 3, true, false, false},
        {"November 1", 304, 10, 31, 3, false, false, false},
    };
    const int team = m_league->GetConference(0).GetFirstTeam();
    for (const CCase& c : cases) {
        m_sink.Clear();
        // The week's line only counts once the Monday has moved it to last week.
        CPlayer& hitter = Member(team, false);
        // Last week is emptied on each pass because an earlier Monday may have filled it. If the
        // choice ran before the week is moved over, it would find no at-bats here and the first
        // case would fail.
        hitter.m_battingLastWeek = {};
        SetWeekBatting(hitter, 0, 0, 0, 0, 0, 0);
        hitter.m_battingThisWeek = {};
        hitter.m_battingThisWeek.m_atBats = 30;
        hitter.m_battingThisWeek.m_hits = 12;
        hitter.m_battingThisWeek.m_avg = 0.4;
        hitter.m_battingThisWeek.m_slg = 0.6;
        // All six months get the same qualifying lines, so whichever month a date reads has both a
        // pitcher and a batter with a score.
        for (int m = 0; m < 6; ++m) {
            hitter.m_battingByMonth[m] = hitter.m_battingThisWeek;
            hitter.m_battingByMonth[m].m_plateAppearances = 100;
            CPitchingLine& p = Member(team, true).m_pitchingByMonth[m];
            p.m_gamesStarted = 5;
            p.m_wins = 3;
            p.m_era = 2.0;
        }
        m_league->m_dayNumber = static_cast<int16_t>(c.dayNumber);
        m_league->m_month = static_cast<int16_t>(c.month);
        m_league->m_day = static_cast<int16_t>(c.day);
        m_league->m_weekday = static_cast<int16_t>(c.weekday);
        m_league->m_isPostseason = c.postseason ? 1 : 0;
        m_league->m_isSeasonOver = 1; // keeps the season's end out of the way

        RunInStep([&] { m_league->AdvanceDay(); });

        const std::vector<std::string> news = m_sink.Lines("lnews.txt");
        // Compares the end of a line, because the heading starts with the league's name. The
        // length is checked first, as the subtraction would wrap around on a shorter line.
        auto has = [&](const std::string& end) {
            return std::any_of(news.begin(), news.end(), [&](const std::string& line) {
                return line.size() >= end.size() &&
                       line.compare(line.size() - end.size(), end.size(), end) == 0;
            });
        };
        // Each case checks all three headings, so an award given on the wrong date fails just as a
        // missing one does.
        EXPECT_EQ(has("-Player of the Week : "), c.week) << c.name;
        EXPECT_EQ(has("-Pitcher of the Month : "), c.month_) << c.name;
        EXPECT_EQ(has("-Batter of the Month : "), c.month_) << c.name;
    }
}
