// Decisions at the end of a game: who gets the win, the loss and the save, the lines they
// reach, the pitchers' decision streaks, complete games and pitching gems, games finished,
// quality starts and holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameEndFixture.h"
#include "league/League.h"

namespace {
using Lines = std::vector<std::string>;
// Month lines are counted from April as 0, which makes June 2 and September 5, the index the
// postseason test below uses for a game in month 10.
constexpr int JUNE = 2; // month line index of the fixture's date (June 15, 2001)
} // namespace

// The starter is named winner in all four cases, so a win for the reliever has to come from the
// crediting itself. Four and two thirds innings are too few to keep the win, five and two thirds
// are enough. The all-star game is exempt from the limit, and a starter who was not relieved keeps
// the win however short he went.
TEST(Decisions, AStarterShortOfFiveInningsHandsTheWinToHisSidesSecondPitcher) {
    struct CCase {
        const char* name;
        int gameNumber;
        int starterInnings;
        bool relieved;
        bool starterWins;
    };
    const CCase cases[] = {
        {"four innings and a reliever", 7, 4, true, false},
        {"the all-star game", 5000, 4, true, true},
        {"five innings", 7, 5, true, true},
        {"nobody to hand it to", 7, 4, false, true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGameEndFixture f;
        f.Game().m_gameNumber = c.gameNumber;
        CPlayer& starter = f.Starter(VISITORS);
        CPlayer& reliever = f.Reliever(VISITORS);
        f.Pitch(starter, {.innings = c.starterInnings, .thirds = 2});
        if (c.relieved) {
            f.Relieve(VISITORS, reliever);
            // The two pitchers add up to nine innings: 4 2/3 by the starter leave 9 - 4 - 1 = 4
            // and one third, and 5 2/3 leave 3 1/3.
            f.Pitch(reliever, {.innings = 9 - c.starterInnings - 1, .thirds = 1});
        }
        f.Decide(&starter, &f.Starter(HOME));
        f.CreditDecisions();

        CPlayer& winner = c.starterWins ? starter : reliever;
        // The game's own pitcher of record has to change along with the win count, or the two
        // would name different winners.
        EXPECT_EQ(f.Game().m_winningPitcher, &winner);
        EXPECT_EQ(winner.m_seasonPitching.m_wins, 1);
        EXPECT_EQ(f.Game().m_losingPitcher, &f.Starter(HOME));
        if (c.relieved) {
            EXPECT_EQ((c.starterWins ? reliever : starter).m_seasonPitching.m_wins, 0);
        }
    }
}

// Runs the same game as a regular season and as a postseason one. The game line, the week line and
// the streaks count in both, the season, month and home or away lines only in the regular season,
// and the postseason line only in the postseason.
TEST(Decisions, AWinAndALossReachTheirLinesAndStreaks) {
    for (bool postseason : {false, true}) {
        SCOPED_TRACE(postseason ? "postseason" : "regular season");
        CGameEndFixture f;
        f.SetPostseason(postseason);
        CPlayer& winner = f.Starter(VISITORS); // on the road
        CPlayer& loser = f.Starter(HOME);
        f.Pitch(winner, {.innings = 9, .hits = 6, .runs = 1, .earnedRuns = 1});
        f.Pitch(loser, {.innings = 8});
        // A second home pitcher means the loser has no complete game, so his eight innings are not
        // treated as one.
        f.Relieve(HOME, f.Reliever(HOME));
        // These starting values show which streaks a road win touches: the overall losing streak
        // goes from 3 to 0 and the away one from 2 to 0, while the away winning streak goes from 4
        // to 5 and lifts the longest from 4 to 5. The home losing streak has to stay at 1.
        winner.m_streaks[STREAK_CURRENT_LOSING] = 3;
        winner.m_streaks[STREAK_CURRENT_AWAY_LOSING] = 2;
        winner.m_streaks[STREAK_CURRENT_HOME_LOSING] = 1;
        winner.m_streaks[STREAK_CURRENT_AWAY_WINNING] = 4;
        winner.m_streaks[STREAK_LONGEST_AWAY_WINNING] = 4;
        // The loser mirrors this at home: his overall and home winning streaks of 2 end, while the
        // away winning streak of 1 survives because this game was not on the road.
        loser.m_streaks[STREAK_CURRENT_WINNING] = 2;
        loser.m_streaks[STREAK_CURRENT_HOME_WINNING] = 2;
        loser.m_streaks[STREAK_CURRENT_AWAY_WINNING] = 1;
        f.Decide(&winner, &loser);
        f.CreditDecisions();

        // Works as a switch: 1 in the regular season and 0 in the postseason, so 1 - season is
        // what the postseason line must hold.
        const int season = postseason ? 0 : 1;
        EXPECT_EQ(winner.m_seasonPitching.m_wins, season);
        EXPECT_EQ(winner.m_pitchingPostseason.m_wins, 1 - season);
        EXPECT_EQ(winner.m_gamePitching.m_wins, 1);
        EXPECT_EQ(winner.m_pitchingThisWeek.m_wins, 1);
        EXPECT_EQ(winner.m_pitchingByMonth[JUNE].m_wins, season);
        EXPECT_EQ(winner.m_pitchingAway.m_wins, season);
        EXPECT_EQ(winner.m_pitchingHome.m_wins, 0);
        EXPECT_EQ(loser.m_seasonPitching.m_losses, season);
        EXPECT_EQ(loser.m_pitchingPostseason.m_losses, 1 - season);
        EXPECT_EQ(loser.m_gamePitching.m_losses, 1);
        EXPECT_EQ(loser.m_pitchingThisWeek.m_losses, 1);
        EXPECT_EQ(loser.m_pitchingByMonth[JUNE].m_losses, season);
        EXPECT_EQ(loser.m_pitchingHome.m_losses, season);
        EXPECT_EQ(loser.m_pitchingAway.m_losses, 0);

        // Streaks run in the postseason too; the winner's home losing streak is untouched.
        const uint8_t* w = winner.m_streaks;
        EXPECT_EQ(w[STREAK_CURRENT_WINNING], 1);
        EXPECT_EQ(w[STREAK_LONGEST_WINNING], 1);
        EXPECT_EQ(w[STREAK_CURRENT_LOSING], 0);
        EXPECT_EQ(w[STREAK_CURRENT_AWAY_LOSING], 0);
        EXPECT_EQ(w[STREAK_CURRENT_HOME_LOSING], 1);
        EXPECT_EQ(w[STREAK_CURRENT_AWAY_WINNING], 5);
        EXPECT_EQ(w[STREAK_LONGEST_AWAY_WINNING], 5);
        // The career high is kept apart from the streak array and has to follow it; here it rises
        // from nothing to 1.
        EXPECT_EQ(winner.m_careerHighs[CAREER_HIGH_WINNING_STREAK], 1);
        const uint8_t* l = loser.m_streaks;
        EXPECT_EQ(l[STREAK_CURRENT_LOSING], 1);
        EXPECT_EQ(l[STREAK_LONGEST_LOSING], 1);
        EXPECT_EQ(l[STREAK_CURRENT_WINNING], 0);
        EXPECT_EQ(l[STREAK_CURRENT_HOME_WINNING], 0);
        EXPECT_EQ(l[STREAK_CURRENT_AWAY_WINNING], 1);
        EXPECT_EQ(l[STREAK_CURRENT_HOME_LOSING], 1);
        EXPECT_EQ(l[STREAK_LONGEST_HOME_LOSING], 1);
    }
}

// A streak is noted when it beats the career best and is also long enough. A winning streak of 6
// and a losing streak of 5 are noted, 5 and 4 are not, yet the shorter ones still replace the
// stored career bests.
TEST(Decisions, CareerBestDecisionStreaksAreNotedPastTheirFloors) {
    struct CCase {
        // All four are values from before the game; the decision adds one to each current streak.
        int winning, bestWinning, losing, bestLosing;
        const char* notes;
    };
    const CCase cases[] = {
        {5, 5, 4, 4,
         "Walt Abbott extends his winning streak to a career high 6 consecutive decisions! "
         "Roy Jensen's losing streak reaches a career high 5 consecutive decisions. "},
        {4, 4, 3, 3, ""},  // 5 and 4: new bests, too short for a note
        {6, 9, 7, 12, ""}, // no new bests
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.winning);
        CGameEndFixture f;
        CPlayer& winner = f.Starter(VISITORS);
        CPlayer& loser = f.Starter(HOME);
        winner.m_streaks[STREAK_CURRENT_WINNING] = static_cast<uint8_t>(c.winning);
        winner.m_careerHighs[CAREER_HIGH_WINNING_STREAK] = static_cast<uint8_t>(c.bestWinning);
        loser.m_streaks[STREAK_CURRENT_LOSING] = static_cast<uint8_t>(c.losing);
        loser.m_careerHighs[CAREER_HIGH_LOSING_STREAK] = static_cast<uint8_t>(c.bestLosing);
        f.Relieve(HOME, f.Reliever(HOME));
        // The run and the nine hits keep the complete game from being a shutout or a no-hitter, so
        // the notes compared below hold nothing but the streak texts.
        f.Pitch(winner, {.innings = 9, .hits = 9, .runs = 1});
        f.Decide(&winner, &loser);
        f.CreditDecisions();

        EXPECT_EQ(f.Notes(), c.notes);
        // The best moves only when the lengthened streak passes it: 5 and 5 give 6, while 6 and 9
        // leave 9 because the new streak is 7.
        EXPECT_EQ(winner.m_careerHighs[CAREER_HIGH_WINNING_STREAK], std::max(c.bestWinning, c.winning + 1));
        EXPECT_EQ(loser.m_careerHighs[CAREER_HIGH_LOSING_STREAK], std::max(c.bestLosing, c.losing + 1));
    }
}

// This game's win is added to the past wins before the test for a round number: 299 becomes 300
// and 399 becomes 400, both stories. 300 becomes 301, which is not round, and 199 becomes 200,
// which is round but too low.
TEST(Decisions, EveryHundredthCareerWinFrom300OnIsAStoryOutsideThePostseason) {
    struct CCase {
        int pastWins;
        bool postseason;
        bool story;
    };
    const CCase cases[] = {
        {299, false, true}, {299, true, false}, {300, false, false}, {399, false, true}, {199, false, false}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.pastWins);
        CGameEndFixture f;
        f.SetPostseason(c.postseason);
        CPlayer& winner = f.Starter(VISITORS);
        // A row holds at most 255 wins.
        for (int row = 0; row < 2; ++row) {
            // Two past seasons share the wins, and the second takes the odd one: 299 splits into
            // 149 and 150.
            winner.m_pitchingHistory[row].m_year = static_cast<int16_t>(1999 + row);
            winner.m_pitchingHistory[row].m_wins =
                static_cast<uint8_t>(c.pastWins / 2 + row * (c.pastWins % 2));
        }
        f.Pitch(winner, {.innings = 9, .hits = 9, .runs = 1});
        f.Relieve(HOME, f.Reliever(HOME));
        f.Decide(&winner, &f.Starter(HOME));
        f.CreditDecisions();

        // This has to be an ASSERT, since the code below takes the first recorded call and must
        // not run on an empty list. A failure ends the whole test, including the remaining cases.
        ASSERT_EQ(f.StoryCount("milestone"), c.story ? 1 : 0);
        if (c.story) {
            const CStoryCall& call = f.Stories().Calls().front();
            EXPECT_EQ(call.kind, 3);
            EXPECT_EQ(call.player, &winner);
            EXPECT_EQ(call.pitcher, nullptr);
        }
    }
}

TEST(Decisions, ACompleteGameShutoutReachesEveryLineAndItsNewsShrinksWithTheHits) {
    struct CCase {
        int hits;
        int stories;
        bool teamNews;
        bool leagueNews;
    };
    // Each step up in hits loses one outlet: two hits get the story, team news and league news,
    // three lose the story, five lose the league news too, and nine leave nothing. The complete
    // game and the shutout are still counted in all four cases.
    const CCase cases[] = {{2, 1, true, true}, {3, 0, true, true}, {5, 0, true, false}, {9, 0, false, false}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.hits);
        CGameEndFixture f;
        f.FinalScore(3, 0);
        CPlayer& pitcher = f.Starter(VISITORS);
        // Gives the percentage a divisor: one complete game in four starts is 25.0. The crediting
        // must not count this start itself, or the divisor would be 5.
        pitcher.m_seasonPitching.m_gamesStarted = 4;
        f.Pitch(pitcher, {.innings = 9, .hits = c.hits, .strikeouts = 7, .battersFaced = 30});
        f.Relieve(HOME, f.Reliever(HOME));
        f.Decide(&pitcher, &f.Starter(HOME));
        f.CreditDecisions();

        const std::string body =
            "Walt Abbott pitches a " + std::to_string(c.hits) + "-hit shutout against Millbrook Miners!!";
        EXPECT_EQ(f.StoryCount("game"), c.stories);
        // The whole list is compared, so a second news item would fail as well as a missing one.
        // The league's copy differs only by the team's abbreviation in front.
        EXPECT_EQ(f.TeamNews(VISITORS), c.teamNews ? Lines{"1    " + body} : Lines{});
        EXPECT_EQ(f.LeagueNews(), c.leagueNews ? Lines{"1    HBC: " + body} : Lines{});
        for (const CPitchingLine* line : {&pitcher.m_gamePitching, &pitcher.m_pitchingAway,
                                          &pitcher.m_pitchingByMonth[JUNE], &pitcher.m_pitchingThisWeek}) {
            EXPECT_EQ(line->m_completeGames, 1);
            EXPECT_EQ(line->m_shutouts, 1);
        }
        EXPECT_EQ(pitcher.m_seasonPitching.m_completeGames, 1);
        EXPECT_EQ(pitcher.m_seasonPitching.m_shutouts, 1);
        EXPECT_DOUBLE_EQ(pitcher.m_seasonPitching.m_completeGamePct, 25.0);
        EXPECT_EQ(pitcher.m_pitchingHome.m_completeGames, 0);
    }
}

// A complete game without a hit counts once the pitcher has faced at least 27 batters. Runs,
// walks, hit batsmen or errors do not spoil the no-hitter, but they do rule out a perfect game.
TEST(Decisions, NoHittersAndPerfectGamesOfEitherSideMakeNewsAndHistoryAndTheWinnersAStory) {
    struct CCase {
        const char* name;
        int side;
        int innings, runs, walks, hitBatsmen, errors, battersFaced;
        const char* feat; // empty: nothing
        bool story = true;  // the recap tells only of the side that won
    };
    // Batters faced decide here, not innings: eight innings with 28 batters qualify for the home
    // side, eight with 24 do not. Ten innings with 30 batters and nobody on base are expected as a
    // no-hitter, not as a perfect game.
    const CCase cases[] = {
        {"one walk", VISITORS, 9, 0, 1, 0, 0, 28, "NO-HITTER"},
        {"nobody reached", VISITORS, 9, 0, 0, 0, 0, 27, "PERFECT GAME"},
        {"ten innings, nobody reached", VISITORS, 10, 0, 0, 0, 0, 30, "NO-HITTER"},
        {"a hit batsman", VISITORS, 9, 0, 0, 1, 0, 28, "NO-HITTER"},
        {"an error behind him, runs scored", VISITORS, 9, 2, 0, 0, 1, 29, "NO-HITTER"},
        {"the losing side's complete game", HOME, 8, 1, 3, 0, 0, 28, "NO-HITTER", false},
        {"fewer than 27 batters", VISITORS, 8, 0, 0, 0, 0, 24, ""},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGameEndFixture f;
        const int side = c.side;
        CPlayer& pitcher = f.Starter(side);
        f.Pitch(pitcher, {.innings = c.innings,
                          .runs = c.runs,
                          .walks = c.walks,
                          .strikeouts = 9,
                          .hitBatsmen = c.hitBatsmen,
                          .battersFaced = c.battersFaced});
        // Errors are stored under the side that made them, so the pitcher's own side is the one to
        // set.
        f.Game().m_errors[side] = c.errors;
        // The other starter has allowed no hits either. Giving his side a second pitcher takes the
        // complete game from him, so just one feat can show up in the news and the log.
        f.Relieve(1 - side, f.Reliever(1 - side));
        // No pitchers of record are named first: the feat is found from the pitching lines alone,
        // for the losing side too.
        f.CreditDecisions();

        const std::string feat = c.feat;
        if (feat.empty()) {
            EXPECT_EQ(f.Logs().Lines("lnohit.txt"), Lines{});
            EXPECT_EQ(f.StoryCount("game"), 0);
            continue;
        }
        const bool visitors = side == VISITORS;
        const std::string name = visitors ? "Walt Abbott" : "Roy Jensen";
        const std::string abbreviation = visitors ? "HBC" : "MIL";
        const std::string body = name + " pitches a " + feat + " against " +
                                 (visitors ? "Millbrook Miners" : "Harbor City Gulls") + "!!";
        EXPECT_EQ(f.StoryCount("game"), c.story ? 1 : 0);
        EXPECT_EQ(f.TeamNews(side), Lines{"1    " + body});
        EXPECT_EQ(f.LeagueNews(), Lines{"1    " + abbreviation + ": " + body});
        // The log line carries the date, the pitcher with his team, strikeouts and walks, and a
        // suffix only for a perfect game. The one-walk case ends in "9 K, 1 BB".
        EXPECT_EQ(f.Logs().Lines("lnohit.txt"),
                  Lines{"1 6/15/2001, " + name + " (" + abbreviation + "), 9 K, " + std::to_string(c.walks) +
                        " BB" + (feat == "PERFECT GAME" ? " (PERFECT GAME!)" : "")});
    }
}

// The reliever's save situation flag is left unset, and the lead is six runs. Three innings with
// three hits still earn the save; a fourth hit loses it, and then the counts, the streak of
// converted saves and the log's decision stay as they were without one.
TEST(Decisions, AReliefFinishOfThreeStrongInningsIsASaveWithoutASaveSituation) {
    for (int hits : {3, 4}) {
        SCOPED_TRACE(hits);
        CGameEndFixture f;
        f.FinalScore(9, 3);
        CPlayer& starter = f.Starter(VISITORS);
        CPlayer& reliever = f.Reliever(VISITORS);
        f.Pitch(starter, {.innings = 6, .runs = 2, .earnedRuns = 2});
        f.Relieve(VISITORS, reliever);
        f.Pitch(reliever, {.innings = 3, .hits = hits, .runs = 1, .earnedRuns = 1});
        reliever.m_consecutiveSavesConverted = 7;
        // Opportunities stay at 4, so the save percentage is 3 / 4 = 0.75 with the save and 2 / 4
        // = 0.5 without. It is kept as a fraction, unlike the complete game percentage, which runs
        // to 100.
        reliever.m_seasonPitching.m_saveOpportunities = 4;
        reliever.m_seasonPitching.m_saves = 2;
        f.Relieve(HOME, f.Reliever(HOME));
        f.Decide(&starter, &f.Starter(HOME));
        f.CreditDecisions();

        const bool saved = hits == 3;
        EXPECT_EQ(f.Game().m_savePitcher, saved ? &reliever : nullptr);
        EXPECT_EQ(reliever.m_seasonPitching.m_gamesFinished, 1);
        EXPECT_EQ(reliever.m_seasonPitching.m_saves, saved ? 3 : 2);
        for (const CPitchingLine* line : {&reliever.m_gamePitching, &reliever.m_pitchingAway,
                                          &reliever.m_pitchingByMonth[JUNE], &reliever.m_pitchingThisWeek})
            EXPECT_EQ(line->m_saves, saved ? 1 : 0);
        EXPECT_EQ(reliever.m_consecutiveSavesConverted, saved ? 8 : 7);
        EXPECT_DOUBLE_EQ(reliever.m_seasonPitching.m_savePct, saved ? 0.75 : 0.5);
        ASSERT_EQ(reliever.PitchingLogCount(), 1);
        // In the pitching log a decision of 3 stands for a save and 0 for no decision.
        EXPECT_EQ(reliever.PitchingLogEntry(0)->m_decision, saved ? 3 : 0);
        // The home side changed pitchers too; its last pitcher finished the game.
        EXPECT_EQ(f.Reliever(HOME).m_seasonPitching.m_gamesFinished, 1);
        EXPECT_EQ(starter.m_seasonPitching.m_gamesFinished, 0);
        // Six innings with two earned runs make a quality start, whether or not the save is given.
        EXPECT_EQ(starter.m_seasonPitching.m_qualityStarts, 1);
    }
}

// The win passes to the reliever because the starter went only four innings. He also finishes the
// game with both flags set, so this shows that the winner gets neither a save nor a hold.
TEST(Decisions, TheRelieverOfAShortStarterWinsWithoutSaveOrHold) {
    CGameEndFixture f;
    f.FinalScore(2, 0);
    CPlayer& starter = f.Starter(VISITORS);
    CPlayer& reliever = f.Reliever(VISITORS);
    f.Pitch(starter, {.innings = 4});
    f.Relieve(VISITORS, reliever);
    f.Pitch(reliever, {.innings = 5});
    reliever.m_inSaveSituation = 1;
    reliever.m_inHoldSituation = 1;
    f.Decide(&starter, &f.Starter(HOME));
    f.CreditDecisions();

    EXPECT_EQ(f.Game().m_winningPitcher, &reliever);
    EXPECT_EQ(reliever.m_seasonPitching.m_wins, 1);
    EXPECT_EQ(reliever.m_seasonPitching.m_saves, 0);
    EXPECT_EQ(reliever.m_seasonPitching.m_holds, 0);
    EXPECT_EQ(f.Game().m_savePitcher, nullptr);
    EXPECT_EQ(starter.m_seasonPitching.m_wins, 0);
}

// Both visiting relievers carry the same two flags, so their place in the order of pitchers
// decides: the last one gets the save, the one before him the hold. The home reliever's hold flag
// earns nothing because his side lost.
TEST(Decisions, AMiddleRelieverOfTheWinningSideHoldsTheLead) {
    CGameEndFixture f;
    f.FinalScore(4, 3);
    CPlayer& starter = f.Starter(VISITORS);
    CPlayer& setUp = f.Reliever(VISITORS);
    CPlayer& closer = f.Fielder(VISITORS, 9); // an emergency closer
    f.Pitch(starter, {.innings = 6, .runs = 3, .earnedRuns = 3});
    f.Relieve(VISITORS, setUp);
    f.Pitch(setUp, {.innings = 2});
    f.Relieve(VISITORS, closer);
    f.Pitch(closer, {.innings = 1});
    for (CPlayer* reliever : {&setUp, &closer}) {
        reliever->m_inSaveSituation = 1;
        reliever->m_inHoldSituation = 1;
    }
    CPlayer& homeReliever = f.Reliever(HOME);
    f.Relieve(HOME, homeReliever);
    homeReliever.m_inHoldSituation = 1;
    f.Decide(&starter, &f.Starter(HOME));
    f.CreditDecisions();

    EXPECT_EQ(f.Game().m_savePitcher, &closer);
    EXPECT_EQ(closer.m_seasonPitching.m_saves, 1);
    EXPECT_EQ(closer.m_seasonPitching.m_holds, 0);
    EXPECT_EQ(setUp.m_seasonPitching.m_holds, 1);
    EXPECT_EQ(setUp.m_seasonPitching.m_saves, 0);
    EXPECT_EQ(homeReliever.m_seasonPitching.m_holds, 0);
    // Three earned runs in six innings still count as a quality start.
    EXPECT_EQ(starter.m_seasonPitching.m_qualityStarts, 1);
}

// Complete games and saves reach the month and week lines even in the postseason, unlike wins and
// losses, which skip the month there. The season line stays untouched in both cases.
TEST(Decisions, PostseasonCompleteGamesAndSavesStillReachMonthWeekAndSplitLines) {
    CGameEndFixture f;
    f.SetPostseason(true);
    f.League().m_month = 10; // counted in September
    CPlayer& pitcher = f.Starter(VISITORS);
    f.Pitch(pitcher, {.innings = 9, .hits = 8, .runs = 2, .earnedRuns = 2});
    CPlayer& closer = f.Reliever(HOME);
    // The visitors' score comes first, so the home side wins 2 to 1 and its closer can earn the
    // save.
    f.FinalScore(1, 2);
    f.Pitch(f.Starter(HOME), {.innings = 8, .hits = 4, .runs = 1, .earnedRuns = 1});
    f.Relieve(HOME, closer);
    closer.m_inSaveSituation = 1;
    f.Decide(&f.Starter(HOME), &pitcher);
    f.CreditDecisions();

    const int september = 5;
    EXPECT_EQ(pitcher.m_pitchingByMonth[september].m_completeGames, 1);
    EXPECT_EQ(pitcher.m_pitchingThisWeek.m_completeGames, 1);
    EXPECT_EQ(pitcher.m_pitchingPostseason.m_completeGames, 1);
    EXPECT_EQ(pitcher.m_seasonPitching.m_completeGames, 0);
    // The two differ on the home and away lines: a postseason complete game is left out of them,
    // while the closer's save below is counted at home.
    EXPECT_EQ(pitcher.m_pitchingAway.m_completeGames, 0);

    EXPECT_EQ(closer.m_pitchingPostseason.m_saves, 1);
    EXPECT_EQ(closer.m_seasonPitching.m_saves, 0);
    EXPECT_EQ(closer.m_pitchingByMonth[september].m_saves, 1);
    EXPECT_EQ(closer.m_pitchingHome.m_saves, 1);
    EXPECT_EQ(closer.m_pitchingThisWeek.m_saves, 1);
    // No games finished and no long save in the postseason.
    EXPECT_EQ(closer.m_seasonPitching.m_gamesFinished, 0);
}

// A percentage whose divisor is zero is left alone and not reset to 0. The reliever has no starts,
// save opportunities, inherited runners or runners left, so the five values set here must come
// through unchanged.
TEST(Decisions, PercentagesWithoutADivisorKeepTheirValues) {
    CGameEndFixture f;
    CPlayer& reliever = f.Reliever(VISITORS);
    f.Relieve(VISITORS, reliever);
    CSeasonPitchingLine& season = reliever.m_seasonPitching;
    season.m_completeGamePct = 12.5;
    season.m_qualityStartPct = 37.5;
    season.m_savePct = 0.25;
    season.m_inheritedRunnersScoredPct = 40.0;
    season.m_runnersLeftScoredPct = 60.0;
    f.Decide(&f.Starter(VISITORS), &f.Starter(HOME));
    f.CreditDecisions();

    EXPECT_DOUBLE_EQ(season.m_completeGamePct, 12.5);
    EXPECT_DOUBLE_EQ(season.m_qualityStartPct, 37.5);
    EXPECT_DOUBLE_EQ(season.m_savePct, 0.25);
    EXPECT_DOUBLE_EQ(season.m_inheritedRunnersScoredPct, 40.0);
    EXPECT_DOUBLE_EQ(season.m_runnersLeftScoredPct, 60.0);

    CSeasonPitchingLine& starter = f.Starter(VISITORS).m_seasonPitching;
    starter.m_gamesStarted = 8;
    starter.m_runnersLeft = 4;
    starter.m_runnersLeftScored = 1;
    starter.m_inheritedRunners = 5;
    starter.m_inheritedRunnersScored = 2;
    // Crediting the same game again works the percentages out from the counts just set: 1 of 4
    // runners left is 25.0, 2 of 5 inherited is 40.0. No quality starts in 8 starts give a real
    // 0.0, since here the divisor is not zero.
    f.CreditDecisions();
    EXPECT_DOUBLE_EQ(starter.m_runnersLeftScoredPct, 25.0);
    EXPECT_DOUBLE_EQ(starter.m_inheritedRunnersScoredPct, 40.0);
    EXPECT_DOUBLE_EQ(starter.m_qualityStartPct, 0.0);
}

// With both pitcher lists empty, the first fielder slot null and no pitchers of record named, the
// end of the game must still run through. The batter's side of the books does not depend on any
// pitcher: two hits in four at-bats start a hitting streak of 1 and add one batting log entry.
TEST(Decisions, AGameWithoutPitchersOrPitchersOfRecordBooksWhatItCan) {
    CGameEndFixture f;
    for (int side : {VISITORS, HOME}) {
        f.Game().m_pitchersUsed[side].clear();
        f.Team(side).m_fielders[0] = nullptr;
    }
    f.Bat(f.Fielder(VISITORS, 2), {.plateAppearances = 4, .atBats = 4, .hits = 2});
    // Runs the whole end of the game, not just the crediting of decisions, because the batter's
    // streak and log are checked as well.
    f.EndGame();

    EXPECT_EQ(f.Game().m_savePitcher, nullptr);
    EXPECT_EQ(f.Fielder(VISITORS, 2).m_streaks[STREAK_CURRENT_HITTING], 1);
    EXPECT_EQ(f.Fielder(VISITORS, 2).BattingLogCount(), 1);
}
