// The option commands of the League Setup screen: options, totals, era, names, the
// designated hitter and the Hall of Fame values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "league/Era.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/password.h"
#include "setup/LeagueSetupOptions.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"

#include "InStep.h"

namespace {
// Four teams in two leagues (1..2 and 3..4), each saved with its number and DH rule.
class LeagueSetupOptionsTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the folder and the league of four exist when
    // the teams are saved. Each team's own flag starts in agreement with its league's rule, so a
    // later difference comes from the option under test.
    LeagueSetupOptionsTest() {
        CLayingOutLeague layingOut;
        m_league->m_leagueCount = 2;
        CLeagueConference& first = m_league->GetConference(0);
        first.m_firstTeam = 1;
        first.m_lastTeam = 2;
        first.m_designatedHitter = 0;
        CLeagueConference& second = m_league->GetConference(1);
        second.m_firstTeam = 3;
        second.m_lastTeam = 4;
        second.m_designatedHitter = 1;
        for (int number = 1; number <= 4; ++number) {
            CTeam team;
            team.m_number = static_cast<uint8_t>(number);
            team.m_usesDesignatedHitter = number >= 3 ? 1 : 0;
            team.m_rotationSize = 5;
            team.m_isHumanManaged = 1; // the computer manager leaves them alone
            EXPECT_TRUE(team.Save(number));
        }
    }

    // An option as League Setup runs it: its saves are one step.
    static bool RunOption(int code) {
        return RunInStep("The last change in League Setup was interrupted and has been undone.",
                                [code] { return RunLeagueOptionCommand(code); });
    }

    static std::unique_ptr<CTeam> LoadTeam(int number) {
        auto team = std::make_unique<CTeam>();
        team->Load(number);
        return team;
    }

    // Members are destroyed in reverse order, so the folder outlives the league and the UI; keep
    // it declared first.
    CTempProgramFolder m_folder;
    CTestLeague m_league{4};
    CRecordingLeagueUi m_ui;
};
} // namespace

TEST_F(LeagueSetupOptionsTest, LeagueModeFlipsAndMarksThePlayersAgainEvenInChallengeMode) {
    CTestPlayers players;
    // Nine starts and 299 plate appearances stay just below both limits, so this player is marked
    // in a career league only and shows which rule was applied. The second player, with ten
    // starts, is marked under either.
    CPlayer& starterOf9 = players.Add(1, "Nine", 300, 1, 1);
    starterOf9.m_previousSeasonPitching.m_gamesStarted = 9;
    starterOf9.m_previousSeasonBatting.m_plateAppearances = 299;
    CPlayer& starterOf10 = players.Add(2, "Ten", 300, 1, 1);
    starterOf10.m_previousSeasonPitching.m_gamesStarted = 10;

    m_league->m_isReplayMode = 1;
    ASSERT_TRUE(RunOption(SETUP_LEAGUE_MODE));
    EXPECT_EQ(m_league->m_isReplayMode, 0);
    EXPECT_EQ(starterOf9.m_isGeneratedProspect, 1) << "career league: everybody";
    EXPECT_EQ(starterOf10.m_isGeneratedProspect, 1);

    RunOption(SETUP_LEAGUE_MODE);
    EXPECT_EQ(m_league->m_isReplayMode, 1);
    EXPECT_EQ(starterOf9.m_isGeneratedProspect, 0);
    EXPECT_EQ(starterOf10.m_isGeneratedProspect, 1);

    // Challenge mode keeps the mode (a career league here) but still marks the players.
    m_league->m_isChallengeMode = 1;
    m_league->m_isReplayMode = 0;
    // The mark is cleared by hand so that the 1 found below can only come from a new marking pass.
    starterOf9.m_isGeneratedProspect = 0;
    RunOption(SETUP_LEAGUE_MODE);
    EXPECT_EQ(m_league->m_isReplayMode, 0);
    EXPECT_EQ(starterOf9.m_isGeneratedProspect, 1);
    EXPECT_TRUE(m_ui.Events().empty());
}

TEST_F(LeagueSetupOptionsTest, SwitchesFlipAndChallengeModeGuardsItsThree) {
    struct CCase {
        int code;
        uint8_t& (*option)(CLeague&);
        bool guardedInChallenge;
    } cases[] = {
        {SETUP_FINANCIAL_SYSTEM, [](CLeague& l) -> uint8_t& { return l.m_isFinancialSystemOn; }, true},
        {SETUP_INJURIES, [](CLeague& l) -> uint8_t& { return l.InjuriesEnabled(); }, false},
        {SETUP_COMPUTER_TRADES, [](CLeague& l) -> uint8_t& { return l.ComputerTradesOn(); }, false},
        {SETUP_SIMULATE_MINORS, [](CLeague& l) -> uint8_t& { return l.m_simulateMinors; }, false},
    };
    for (const uint8_t challenge : {uint8_t{0}, uint8_t{1}}) {
        m_league->m_isChallengeMode = challenge;
        for (const CCase& c : cases) {
            // Each option starts at 1 and its command runs twice. A free switch goes 1, 0, 1; the
            // financial system in challenge mode stays at 1 both times, so the second expectation
            // is 1 in either case.
            c.option(*m_league) = 1;
            ASSERT_TRUE(RunOption(c.code));
            const uint8_t expected = challenge && c.guardedInChallenge ? 1 : 0;
            EXPECT_EQ(c.option(*m_league), expected) << c.code << " challenge " << int(challenge);
            RunOption(c.code);
            EXPECT_EQ(c.option(*m_league), 1) << c.code;
        }
    }
    // The two option bytes of the leagues are the record's bytes 691 and 865.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&m_league->GetRecord());
    // The two options start with opposite values, so after the flips byte 691 must be 1 and byte
    // 865 must be 0; swapped positions would fail.
    m_league->InjuriesEnabled() = 0;
    m_league->ComputerTradesOn() = 1;
    RunOption(SETUP_INJURIES);
    RunOption(SETUP_COMPUTER_TRADES);
    EXPECT_EQ(bytes[691], 1);
    EXPECT_EQ(bytes[865], 0);
}

TEST_F(LeagueSetupOptionsTest, InternetModeGoesOnWithoutAQuestionAndOffOnlyThroughTheCheck) {
    ScramblePassword("boss", m_league->m_commissionerPassword);
    m_league->m_isInternetLeague = 0;
    RunOption(SETUP_INTERNET_LEAGUE);
    EXPECT_EQ(m_league->m_isInternetLeague, 1);
    EXPECT_TRUE(m_ui.Events().empty());

    // The comparison respects case: "Boss" is refused for "boss", and the mode stays on.
    m_ui.ScriptPassword("Boss");
    RunOption(SETUP_INTERNET_LEAGUE);
    EXPECT_EQ(m_league->m_isInternetLeague, 1);
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Incorrect Password !|"});

    m_ui.ScriptPassword("boss");
    RunOption(SETUP_INTERNET_LEAGUE);
    EXPECT_EQ(m_league->m_isInternetLeague, 0);

    // Without a stored password it goes off without asking.
    std::memset(m_league->m_commissionerPassword, 0, PASSWORD_FIELD_SIZE);
    m_league->m_isInternetLeague = 1;
    // Earlier prompts are dropped here, so the empty list at the end speaks for this one command.
    m_ui.ClearEvents();
    RunOption(SETUP_INTERNET_LEAGUE);
    EXPECT_EQ(m_league->m_isInternetLeague, 0);
    EXPECT_TRUE(m_ui.Events().empty());
}

TEST_F(LeagueSetupOptionsTest, CoachSystemAsksBeforeGoingOffAndEndsAHiringPeriod) {
    m_league->m_isCoachSystemOn = 1;
    m_league->m_isCoachHiringPeriod = 1;
    m_ui.ScriptYesNo(false);
    RunOption(SETUP_COACH_SYSTEM);
    EXPECT_EQ(m_league->m_isCoachSystemOn, 1);
    EXPECT_EQ(m_league->m_isCoachHiringPeriod, 1);
    ASSERT_EQ(m_ui.Events().size(), 1u);
    EXPECT_EQ(m_ui.Events()[0].line1, "Are you sure?");
    EXPECT_EQ(m_ui.Events()[0].line2, "This will disable the coaches/scouts system!");

    m_ui.ScriptYesNo(true);
    RunOption(SETUP_COACH_SYSTEM);
    EXPECT_EQ(m_league->m_isCoachSystemOn, 0);
    EXPECT_EQ(m_league->m_isCoachHiringPeriod, 0);

    m_ui.ClearEvents();
    RunOption(SETUP_COACH_SYSTEM); // on again: no question
    EXPECT_EQ(m_league->m_isCoachSystemOn, 1);
    EXPECT_TRUE(m_ui.Events().empty());

    // A failed commissioner check, or challenge mode, changes nothing.
    m_league->m_isInternetLeague = 1;
    ScramblePassword("boss", m_league->m_commissionerPassword);
    m_ui.ScriptPassword("wrong");
    RunOption(SETUP_COACH_SYSTEM);
    EXPECT_EQ(m_league->m_isCoachSystemOn, 1);
    m_league->m_isInternetLeague = 0;
    // The internet league is turned off first, so no password check stands in the way and
    // challenge mode alone has to stop the command.
    m_league->m_isChallengeMode = 1;
    RunOption(SETUP_COACH_SYSTEM);
    EXPECT_EQ(m_league->m_isCoachSystemOn, 1);
}

TEST_F(LeagueSetupOptionsTest, FrequenciesStepRoundFromVeryHighToVeryLow) {
    // The range is 1 to 5. A 5 wraps to 1, and a stored value outside the range, such as 99 or -3,
    // also becomes 1 instead of being counted on.
    const struct { int from, to; } steps[] = {{1, 2}, {4, 5}, {5, 1}, {0, 1}, {-3, 1}, {99, 1}};
    for (const auto& step : steps) {
        m_league->m_tradeFrequency = step.from;
        m_league->m_injuryFrequency = step.from;
        RunOption(SETUP_TRADE_FREQUENCY);
        RunOption(SETUP_INJURY_FREQUENCY);
        EXPECT_EQ(m_league->m_tradeFrequency, step.to) << step.from;
        EXPECT_EQ(m_league->m_injuryFrequency, step.to) << step.from;
    }
}

TEST_F(LeagueSetupOptionsTest, TypedTotalsKeepTheAverageAndPlateAppearancesInStep) {
    // The starting totals agree with each other: 250 hits in 1000 at bats make .250, and 1000 at
    // bats, 100 walks and 10 hit batsmen make 1110 plate appearances.
    m_league->m_totalAvg = 0.250;
    m_league->m_totalAtBats = 1000;
    m_league->m_totalHits = 250;
    m_league->m_totalWalks = 100;
    m_league->m_totalHitByPitch = 10;
    m_league->m_totalPlateAppearances = 1110;

    // At bats feed both derived values: 250 / 2000 = .125 and 2000 + 100 + 10 = 2110.
    m_ui.ScriptText("2000");
    RunOption(SETUP_TOTAL_AT_BATS);
    EXPECT_DOUBLE_EQ(m_league->m_totalAvg, 0.125);
    EXPECT_EQ(m_league->m_totalPlateAppearances, 2110);

    // The number is taken from the start of the text and the rest is ignored, so the average
    // becomes 600 / 2000 = .300. The codes count on from SETUP_TOTAL_AT_BATS: +1 is hits, +5 walks
    // and +6 hit batsmen.
    m_ui.ScriptText("600 hits");
    RunOption(SETUP_TOTAL_AT_BATS + 1);
    EXPECT_EQ(m_league->m_totalHits, 600);
    EXPECT_DOUBLE_EQ(m_league->m_totalAvg, 0.3);

    m_ui.ScriptText("150"); // walks: plate appearances only
    // 2000 + 150 + 10 = 2160; walks have no part in the average, which stays at .300.
    RunOption(SETUP_TOTAL_AT_BATS + 5);
    EXPECT_EQ(m_league->m_totalPlateAppearances, 2160);
    EXPECT_DOUBLE_EQ(m_league->m_totalAvg, 0.3);

    m_ui.ScriptText("20"); // hit batsmen
    RunOption(SETUP_TOTAL_AT_BATS + 6);
    EXPECT_EQ(m_league->m_totalPlateAppearances, 2170);

    // A cancel, an empty text and one with no digits keep the total and what follows from it.
    const int32_t strikeouts = m_league->m_totalStrikeouts;
    for (const std::optional<std::string>& typed : {std::optional<std::string>(), std::optional<std::string>("")}) {
        m_ui.ScriptText(typed);
        RunOption(SETUP_TOTAL_AT_BATS);
        EXPECT_EQ(m_league->m_totalAtBats, 2000);
        EXPECT_DOUBLE_EQ(m_league->m_totalAvg, 0.3);
        EXPECT_EQ(m_league->m_totalPlateAppearances, 2170);
    }
    m_ui.ScriptText("many");
    RunOption(SETUP_TOTAL_STRIKEOUTS);
    EXPECT_EQ(m_league->m_totalStrikeouts, strikeouts);
    // Text without digits is answered with a message after the prompt, so the message is the last
    // event and the prompt the one before it.
    ASSERT_EQ(m_ui.Events().back().kind, CLeagueUiEvent::MESSAGE);
    EXPECT_EQ(m_ui.Events().back().line2, "\"many\" is no number.");
    EXPECT_EQ(m_ui.Events()[m_ui.Events().size() - 2].line1, "Enter League Total K's:");
}

TEST_F(LeagueSetupOptionsTest, ChangeEraGoesFromFiveToOneAndGivesEveryTeamItsRotation) {
    for (int era = 1; era <= 5; ++era) {
        CLayingOutLeague layingOut;
        CEra record;
        // Only era 1 has a rotation of 3. The teams start at 5, so the step from era 5 to era 1
        // shows as 3 and the step on to era 2 brings 5 back.
        record.m_typicalRotation = era == 1 ? 3 : 5;
        std::strcpy(record.m_name, ("Era " + std::to_string(era)).c_str());
        ASSERT_TRUE(record.Save(era));
    }
    m_league->m_eraIndex = 5;
    RunOption(SETUP_CHANGE_ERA);
    EXPECT_EQ(m_league->m_eraIndex, 1);
    EXPECT_EQ(m_league->m_era->GetName(), "Era 1");
    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ(LoadTeam(number)->m_rotationSize, 3) << number;
    RunOption(SETUP_CHANGE_ERA);
    EXPECT_EQ(m_league->m_eraIndex, 2);
    EXPECT_EQ(LoadTeam(4)->m_rotationSize, 5);
}

TEST_F(LeagueSetupOptionsTest, TypedNamesAreCutToTheirFieldAndCleaned) {
    const std::string thirty(30, 'N');
    const struct {
        int code;
        std::string typed;
        // A code is a base plus the place it addresses: 100 more means league two, and a small
        // offset picks the division or round. SETUP_DIVISION_NAME + 102 is therefore the third
        // division of league two. The getter shows where the text must have arrived.
        std::string (*stored)(const CLeague&);
        // The league name is cut at 25 characters and the pitcher award at 50. The line break and
        // the 0xA7 bytes are removed, while the dollar sign stays.
        std::string expected;
    } cases[] = {
        {SETUP_LEAGUE_NAME, thirty, [](const CLeague& l) { return l.GetConference(0).GetName(); },
         thirty.substr(0, 25)},
        {SETUP_LEAGUE_ABBREVIATION + 100, "NAL",
         [](const CLeague& l) { return l.GetConference(1).GetAbbreviation(); }, "NAL"},
        {SETUP_DIVISION_NAME + 102, "West\n\xA7page$link\xA7",
         [](const CLeague& l) { return l.GetConference(1).GetDivisionName(2); }, "Westpage$link"},
        {SETUP_ROUND_NAME + 2, "World Series", [](const CLeague& l) { return l.GetRoundName(3); },
         "World Series"},
        {SETUP_PITCHER_AWARD, std::string(60, 'P'), [](const CLeague& l) { return l.GetPitcherAwardName(); },
         std::string(50, 'P')},
        {SETUP_ROOKIE_AWARD, "", [](const CLeague& l) { return l.GetRookieAwardName(); }, ""},
    };
    // The award gets a name first, so the empty result shows that an empty text clears it; for a
    // total or a Hall of Fame value an empty text keeps the old one.
    std::strcpy(m_league->m_rookieAwardName, "Rookie of the Year");
    for (const auto& c : cases) {
        m_ui.ScriptText(c.typed);
        ASSERT_TRUE(RunOption(c.code)) << c.code;
        EXPECT_EQ(c.stored(*m_league), c.expected) << c.code;
    }
    // A full abbreviation has no terminator; the byte after it is the division names'.
    EXPECT_EQ(std::string(m_league->GetConference(1).m_abbreviation, 3), "NAL");
    EXPECT_EQ(m_league->GetConference(1).m_divisionNames[0][0], '\0');
    // Round 3's slot keeps its 15 bytes past the name.
    m_league->m_roundNames[0].m_unused[0] = 0x42;
    // Thirty letters go into round 1, whose slot is m_roundNames[0]. Only 25 may be stored, and
    // the marker byte 0x42 has to survive the write.
    m_ui.ScriptText(thirty);
    RunOption(SETUP_ROUND_NAME);
    EXPECT_EQ(m_league->GetRoundName(1), thirty.substr(0, 25));
    EXPECT_EQ(m_league->m_roundNames[0].m_unused[0], 0x42);
}

TEST_F(LeagueSetupOptionsTest, DesignatedHitterOfLeagueTwoChangesExactlyItsTeams) {
    // League two's flag goes from 1 to 0 and teams 3 and 4 must follow; teams 1 and 2 were at 0
    // from the start, so all four now read 0.
    RunOption(SETUP_DESIGNATED_HITTER + 100);
    EXPECT_EQ(m_league->GetConference(1).m_designatedHitter, 0);
    EXPECT_EQ(m_league->GetConference(0).m_designatedHitter, 0);
    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ(LoadTeam(number)->m_usesDesignatedHitter, 0) << number;
    RunOption(SETUP_DESIGNATED_HITTER);
    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ(LoadTeam(number)->m_usesDesignatedHitter, number <= 2 ? 1 : 0) << number;

    // A range past the league's teams reaches none outside it.
    {
        CLayingOutLeague layingOut;
        // Team 5 has a saved record but lies outside the league of four, so a change that ran too
        // far would show in it.
        CTeam fifth;
        fifth.m_number = 5;
        ASSERT_TRUE(fifth.Save(5));
    }
    // The range now reads 3 to 40. The flag flips back to 1 and team 4 follows, but the change has
    // to end at the league's last team.
    m_league->GetConference(1).m_lastTeam = 40;
    RunOption(SETUP_DESIGNATED_HITTER + 100);
    EXPECT_EQ(LoadTeam(4)->m_usesDesignatedHitter, 1);
    EXPECT_EQ(LoadTeam(5)->m_usesDesignatedHitter, 0);
}

TEST_F(LeagueSetupOptionsTest, HallOfFameValuesAreReadAsNumbers) {
    // Nothing in a case's expected value: the value the league had stays (a cancel, an empty
    // text and one that is no number are no value).
    const struct {
        int code;
        // The leading number counts: "500 HR" is 500, and "3,50" is 3.0 because the comma ends it.
        // A minus sign is accepted, so "-4" is stored as -4.
        std::optional<std::string> typed;
        std::optional<double> expected;
    } cases[] = {
        {SETUP_HOF_BATTER_HITS, "3000", 3000},
        {SETUP_HOF_BATTER_HOME_RUNS, "500 HR", 500},
        {SETUP_HOF_BATTER_HITS_WITH_AVG, "", std::nullopt},
        {SETUP_HOF_BATTER_AVG, ".310", 0.31},
        {SETUP_HOF_PITCHER_WINS, "abc", std::nullopt},
        {SETUP_HOF_PITCHER_SAVES, "-4", -4},
        {SETUP_HOF_PITCHER_WINS_WITH_ERA, std::nullopt, std::nullopt},
        {SETUP_HOF_PITCHER_ERA, "3,50", 3.0},
    };
    const auto stored = [](const CLeague& l) {
        // The values stand in the order of the cases, since the comparison below pairs them by
        // index; a case added or moved above needs the same change here.
        return std::vector<double>{double(l.m_hofBatterHits),         double(l.m_hofBatterHomeRuns),
                                   double(l.m_hofBatterHitsWithAvg),  l.m_hofBatterAvg,
                                   double(l.m_hofPitcherWins),        double(l.m_hofPitcherSaves),
                                   double(l.m_hofPitcherWinsWithEra), l.m_hofPitcherEra};
    };
    const std::vector<double> before = stored(*m_league);
    for (const auto& c : cases)
        m_ui.ScriptText(c.typed);
    // All answers are scripted before the first command runs, so the commands must follow in the
    // same order to get their own text. The cancelled entry takes its turn too.
    for (const auto& c : cases)
        ASSERT_TRUE(RunOption(c.code));
    const std::vector<double> after = stored(*m_league);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_DOUBLE_EQ(after[i], cases[i].expected.value_or(before[i])) << cases[i].code;
    EXPECT_EQ(m_ui.Messages().size(), 2u);
    const auto avg = std::find_if(m_ui.Events().begin(), m_ui.Events().end(),
                                  [](const CLeagueUiEvent& e) { return e.line1 == "Enter batting AVG:"; });
    // Stops the test if the prompt was not found, as avg would then be the end iterator and must
    // not be dereferenced.
    ASSERT_NE(avg, m_ui.Events().end());
    EXPECT_EQ(avg->line2, "Example: 0.310");
}

TEST(LeagueSetupOptions, OtherCodesAreNotTheirs) {
    CTestLeague league(2);
    // A false result tells the caller that the code is none of these options. The command is
    // called directly here, with no step around it.
    for (const int code : {0, 1, 9, 18, 29, 100, 106, 111, 200, 304, 313, 408, 501, 2101})
        EXPECT_FALSE(RunLeagueOptionCommand(code)) << code;
}
