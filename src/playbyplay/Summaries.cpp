// Summaries: the half inning at the third out, the score after a hit, the end of the game
// and, in the postseason, the series.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/GameFacts.h"
#include "playbyplay/Phrases.h"

using phrases::Pick;

namespace {
constexpr int BLOWOUT_MARGIN = 8;

constexpr std::array<const char*, 4> LEFT_ON_BASE = {
    "nobody left on...", "a runner left on...", "two runners left on...", "they leave the bases loaded..."};
constexpr std::array<const char*, 5> GAME_OVER = {"That`s the ballgame...", "The game is over...",
                                                  "That`s your ballgame...", "That`s the end of the game...",
                                                  "The game is in the books..."};
constexpr std::array<const char*, 6> PERFECT_GAME = {
    " HAS PITCHED A PERFECT GAME!!!!",        "UNBELIEVABLE!!!",
    "His teammates jump around...",           "now they carry him off the field...",
    "but not before he waived to the crowd!", "WHAT A GAME!!!"};
constexpr std::array<const char*, 3> NO_HITTER = {" HAS PITCHED A NO-HITTER!!", "WOW! I DON`T BELIEVE IT!!",
                                                  "He was really untouchable today..."};

std::string Str(int n) { return IntToString(n); }

std::string CountText(int n, const char* none, const char* one, const char* many) {
    return n == 0 ? none : n == 1 ? std::string(one) : Str(n) + many;
}
} // namespace

void CAnnouncer::NarrateHalfInningOver() {
    CGameState& game = Game();
    const int batting = game.m_battingTeam == VISITORS ? VISITORS : HOME;
    const int fielding = 1 - batting;
    const int row = game.InningRow();
    const int runs = game.m_runsByInning[row][batting];
    const int hits = game.m_hitsByInning[row][batting];
    const int errors = game.m_errorsByInning[row][fielding];
    const int onBase = std::clamp(game.CountRunnersOnBase(), 0, 3);
    const std::string team = facts::TeamAt(game, batting).GetName();

    if (CoinFlip())
        SayLine("That`s three down...");
    else if (CoinFlip())
        SayLine("That retires the side...");
    else if (batting == HOME)
        SayLine("The inning is over...");
    else
        SayLine("The top of the " + facts::Ordinal(game.m_inning) + " is over...");

    const auto leftOnBase = [&] {
        SayLine(Pick(LEFT_ON_BASE, onBase + 1));
        if (onBase == 3)
            SayLine(phrases::Last(game.m_pitcher) + " gets out of a jam nicely...");
    };
    if (runs == 0) {
        SayLine("No runs, " + CountText(hits, "no hits", "one hit", " hits") + ", " +
                CountText(errors, "no errors.", "one error.", " errors."));
        leftOnBase();
    } else if (runs == 1) {
        leftOnBase();
        if (game.m_runs[VISITORS] + game.m_runs[HOME] == 1)
            SayLine(team + " scores the first run of this game.");
        else
            SayLine(CoinFlip() ? "but " + team + " gets a run." : team + " scores a run");
    } else {
        if (runs > 6)
            SayLine("WOW, what a huge inning!");
        else if (runs >= 5)
            SayLine("BIG inning!");
        SayLine("they score " + Str(runs) + " runs on " +
                (hits == 1 ? std::string("one hit.") : Str(hits) + " hits."));
    }
}

void CAnnouncer::NarrateScoreState() {
    CGameState& game = Game();
    const int batting = game.m_battingTeam == VISITORS ? VISITORS : HOME;
    const std::string team = facts::TeamAt(game, batting).GetName();
    const int runs = game.m_runs[batting];
    const std::string lead = Str(std::abs(runs - game.m_runs[1 - batting]));
    if (game.IsTied()) {
        if (game.m_inning >= 3)
            SayLine(CoinFlip() ? "And we have a tie ballgame." : "The game is tied at " + Str(runs) + ".");
        if (game.m_inning >= 8)
            SayLine("WOW, what a close game...");
    } else if (game.IsLeading(batting)) {
        if (CoinFlip())
            SayLine(team + " now leads it by " + lead + ".");
        else if (CoinFlip())
            SayLine(team + " now has a " + lead + "-run lead.");
        else
            SayLine("And " + team + " leads it by " + lead + ".");
    } else if (game.IsTrailingByOneToThree(batting)) {
        if (CoinFlip())
            SayLine(team + " still trails by " + lead + " runs.");
    }
}

void CAnnouncer::NarrateGameOver() {
    CGameState& game = Game();
    const int winner = game.m_runs[VISITORS] > game.m_runs[HOME] ? VISITORS : HOME;
    const int loser = 1 - winner;
    const std::string a = Str(game.m_runs[winner]);
    const std::string b = Str(game.m_runs[loser]);
    const std::string winnerName = facts::TeamAt(game, winner).GetName();
    const std::string loserName = facts::TeamAt(game, loser).GetName();
    const int margin = std::abs(game.m_runs[winner] - game.m_runs[loser]);
    const std::size_t pitchersUsed = game.m_pitchersUsed[winner].size();
    const bool shutout = game.m_runs[loser] == 0;

    SayLine(Pick(GAME_OVER, RandomInt(5)));
    if (margin >= BLOWOUT_MARGIN)
        SayLine(winnerName + " destroys " + loserName + ", " + a + " to " + b + ".");
    else if (shutout && pitchersUsed >= 2)
        SayLine(winnerName + " shuts out " + loserName + ", " + a + " to " + b + ".");
    else
        SayLine(CoinFlip() ? winnerName + " wins it, " + a + " to " + b + "."
                           : winnerName + " beats " + loserName + ", " + a + " to " + b + ".");

    if (shutout && pitchersUsed == 1 && game.m_pitchersUsed[winner][0] != nullptr) {
        const CPlayer& pitcher = *game.m_pitchersUsed[winner][0];
        const CPitchingLine& line = pitcher.m_gamePitching;
        const std::string name = phrases::First(pitcher) + " " + phrases::Last(pitcher);
        const int hitsAllowed = line.m_hits;
        bool strikeouts = true;
        if (hitsAllowed > 5) {
            SayLine(name + " shuts out " + loserName + " on " + Str(game.m_hits[loser]) + " hits ,");
        } else if (hitsAllowed > 0) {
            SayLine(name + " has a " + Str(game.m_hits[loser]) + "-hit shutout,");
        } else {
            strikeouts = false;
            // Every batter retired: the loser's order has turned over to its first slot.
            const bool perfect = line.m_walks == 0 && line.m_hitBatsmen == 0 && game.m_errors[winner] == 0 &&
                                 game.m_battingOrderSlot[loser] == 0;
            if (perfect) {
                SayLine(name + PERFECT_GAME[0]);
                for (std::size_t i = 1; i < PERFECT_GAME.size(); ++i)
                    SayLine(PERFECT_GAME[i]);
            } else {
                SayLine(name + NO_HITTER[0]);
                SayLine(NO_HITTER[1]);
                SayLine(NO_HITTER[2]);
            }
        }
        if (strikeouts) {
            SayLine("striking out " + Str(line.m_strikeouts) + "!");
            if (line.m_strikeouts > 9)
                SayLine(CoinFlip() ? "What a game he`s had!" : "What a game for him!");
        }
    }
    NarrateSeriesState(winner, loser);
}

void CAnnouncer::NarrateSeriesState(int winner, int loser) {
    CGameState& game = Game();
    if (!game.m_postseasonGame)
        return;
    winner = winner == VISITORS ? VISITORS : HOME;
    loser = 1 - winner;
    ++game.m_seriesWins[winner];
    const int v = game.m_seriesWins[VISITORS];
    const int h = game.m_seriesWins[HOME];
    const std::string winnerName = facts::TeamAt(game, winner).GetName();
    if (v == h) {
        SayLine(CoinFlip() ? "The series is now tied at " + Str(v) + "."
                           : "They have tied the series at " + Str(v) + ".");
        SayExclamation();
        return;
    }
    if (game.m_seriesWins[winner] < game.m_seriesWinsNeeded) {
        const int leader = v > h ? VISITORS : HOME;
        const std::string score = Str(std::max(v, h)) + "-" + Str(std::min(v, h));
        const std::string leaderName = facts::TeamAt(game, leader).GetName();
        if (leader == winner) {
            SayLine(leaderName + " now leads the series " + score + "!");
        } else {
            SayLine(winnerName + " pulls one game back, but");
            SayLine(leaderName + " still leads the series " + score + "!");
        }
        return;
    }
    const int round = game.m_postseasonRound;
    const std::string roundName = facts::RoundName(round);
    if (facts::IsLastRound(round)) {
        for (int i = 0; i < 3; ++i)
            SayLine(winnerName + " wins the " + roundName + "!!");
        SayExclamation();
        SayExclamation();
        SayLine("And they are going crazy for joy!");
        SayLine("That's it... " + Str(g_league != nullptr ? g_league->m_year : 0) + " comes to a close...");
        SayLine(winnerName + " adds another chapter to baseball history!!");
        SayLine("C U next year!");
        return;
    }
    if (v > h)
        SayLine(facts::TeamAt(game, VISITORS).GetName() + " wins the " + roundName + " " + Str(v) + "-" +
                Str(h) + "!!");
    else
        SayLine(facts::TeamAt(game, HOME).GetName() + " has won the " + roundName + " " + Str(h) + "-" +
                Str(v) + "!!");
    SayExclamation();
    (void)loser;
}
