// What the announcer adds once a hit is over and credited: the game-winner, the runs, the
// batter's count, first big-league hits and homers, streaks, multi-hit games with career
// milestones, the score and the records the hit has just set.
#include <algorithm>
#include <array>
#include <vector>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/CareerTotals.h"
#include "league/RecordBook.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/GameFacts.h"
#include "playbyplay/Phrases.h"

using facts::Ordinal;
using phrases::Pick;

namespace {
// These four values are compared with Digit(4), and the first three also serve as one-based
// positions in WALK_OFF and RUN_SCORING, where 1 picks the single.
constexpr int SINGLE = 1;
constexpr int DOUBLE = 2;
constexpr int TRIPLE = 3;
constexpr int HOME_RUN = 4;
// Lies outside 1 to 4, so no hit kind can match it. Passed to SayRecordRemarks, it also closes the
// round by clearing the record flag.
constexpr int COMMON = 0;
// Counts at-bats from before the current season; a batter with exactly this many is still a
// rookie.
constexpr int ROOKIE_AT_BATS = 130;

// HomeRunText draws from 1 to 6 for this table, so a word added here needs that number raised.
constexpr std::array<const char*, 6> HOME_RUN_WORDS = {"homerun", "shot",     "bomb",
                                                       "tater",   "longball", "homer"};
// Matched by equality, so a milestone is told on the homer that reaches it: 500 is told, 499 and
// 501 are not.
constexpr std::array<int, 9> CAREER_HOME_RUN_MILESTONES = {200, 300, 400, 500, 600, 700, 800, 900, 1000};
constexpr std::array<int, 6> CAREER_HIT_MILESTONES = {1000, 2000, 2500, 3000, 3500, 4000};
// The last entry is a stem that needs the batter's name after it, so NarrateMultiHitGame treats it
// apart.
constexpr std::array<const char*, 4> GOOD_GAME = {"Wow, he`s having a good ballgame!", "Nice game for him!",
                                                  "He`s really having a good day!", "What a game for "};

// The batter's figure a record remark compares.
enum class EFigure {
    SeasonHits,
    GameHits,
    SeasonDoubles,
    GameDoubles,
    SeasonTriples,
    GameTriples,
    SeasonHomeRuns,
    GameHomeRuns,
    SeasonRbi,
    GameRbi
};

// One record remark: tried on hits of its kind (COMMON: every hit that reaches the remarks),
// when the figure is at least the minimum and the record of the club entry (or, without one,
// of the league entry). The league line follows when the figure also reaches the league
// entry; an exclamation closes the remark.
struct CRecordRemark {
    const char* id;
    int kind;
    EFigure figure;
    // Must be met as well as the record, so a low entry does not set off a remark: with a club
    // record of 3 doubles, a fourth stays unsaid because E1 asks for 5.
    int minimum;
    bool rookie;
    // Set on the RBI rows. Without a run on this play, the remark would repeat a figure that the
    // hit did not raise.
    bool needsRuns;
    int clubEntry; // -1: the league entry decides alone
    int leagueEntry;
    const char* line;
    const char* leagueLine; // null: none
};

constexpr const char* EVEN_LEAGUE = "That is even a new league record!!!";
// SayRecordRemarks walks the rows from top to bottom, so their order is the order of speech when
// one hit sets several records. A row with its own hit kind is tried only in the call for that
// kind, a COMMON row only in the closing call.
constexpr std::array<CRecordRemark, 13> RECORD_REMARKS = {{
    {"E1", DOUBLE, EFigure::SeasonDoubles, 5, false, false, RECORD_DOUBLES, RECORD_DOUBLES,
     "He has set a new team record for doubles in a season!", EVEN_LEAGUE},
    {"E2", DOUBLE, EFigure::GameDoubles, 2, false, false, -1, RECORD_GAME_DOUBLES,
     "That is a new league record for doubles in a game!!!", nullptr},
    {"E3", TRIPLE, EFigure::SeasonTriples, 2, false, false, RECORD_TRIPLES, RECORD_TRIPLES,
     "He has set a new team record for triples in a season!", EVEN_LEAGUE},
    {"E4", TRIPLE, EFigure::GameTriples, 2, false, false, -1, RECORD_GAME_TRIPLES,
     "That is a new league record for triples in a game!!!", nullptr},
    {"E5", HOME_RUN, EFigure::SeasonHomeRuns, 5, false, false, RECORD_HOME_RUNS, RECORD_HOME_RUNS,
     "He has set a new team record for homers in a season!", EVEN_LEAGUE},
    {"E6", HOME_RUN, EFigure::SeasonHomeRuns, 5, true, false, RECORD_ROOKIE_HOME_RUNS,
     RECORD_ROOKIE_HOME_RUNS, "He has set a new team rookie record for homers in a season!",
     "That is even a new league rookie record!!!"},
    {"E7", HOME_RUN, EFigure::GameHomeRuns, 2, false, false, -1, RECORD_GAME_HOME_RUNS,
     "That is even a new league record for HRs in a game!!!", nullptr},
    {"E8", COMMON, EFigure::SeasonRbi, 10, false, true, RECORD_RBI, RECORD_RBI,
     "He has set a new team record for RBI in a season!", EVEN_LEAGUE},
    {"E9", COMMON, EFigure::SeasonRbi, 10, true, true, -1, RECORD_ROOKIE_RBI, EVEN_LEAGUE, nullptr},
    {"E10", COMMON, EFigure::GameRbi, 3, false, true, -1, RECORD_GAME_RBI,
     "That is a new league record for RBI in a game!!!", nullptr},
    {"E11", COMMON, EFigure::SeasonHits, 10, false, false, RECORD_HITS, RECORD_HITS,
     "He has set a new team record for hits in a season!", EVEN_LEAGUE},
    {"E12", COMMON, EFigure::SeasonHits, 10, true, false, -1, RECORD_ROOKIE_HITS,
     "That is a new league rookie record for hits in a season!!!", nullptr},
    {"E13", COMMON, EFigure::GameHits, 3, false, false, -1, RECORD_GAME_HITS,
     "That is a new league record for hits in a game!!!", nullptr},
}};

int Figure(const CPlayer& batter, EFigure figure) {
    const CSeasonBattingLine& season = batter.m_seasonBatting;
    const CBattingLine& game = batter.m_gameBatting;
    switch (figure) {
    case EFigure::SeasonHits:
        return season.m_hits;
    case EFigure::GameHits:
        return game.m_hits;
    case EFigure::SeasonDoubles:
        return season.m_doubles;
    case EFigure::GameDoubles:
        return game.m_doubles;
    case EFigure::SeasonTriples:
        return season.m_triples;
    case EFigure::GameTriples:
        return game.m_triples;
    case EFigure::SeasonHomeRuns:
        return season.m_homeRuns;
    case EFigure::GameHomeRuns:
        return game.m_homeRuns;
    case EFigure::SeasonRbi:
        return season.m_rbi;
    case EFigure::GameRbi:
        return game.m_rbi;
    }
    // Every figure returns above. One added to the enum without a case would end here as 0, below
    // the minimum of each row, and its remark would stay silent.
    return 0;
}

// Asks the league, not the game. Career milestones, first hits and streaks go by this answer,
// while season totals and record remarks go by m_postseasonGame. Without a league it counts as
// regular season.
bool LeagueInPostseason() { return g_league != nullptr && g_league->m_isPostseason != 0; }

std::string Str(int n) { return IntToString(n); }

template <std::size_t N> bool IsIn(const std::array<int, N>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}
} // namespace

// The home run's words: W drawn first, then H by the runs of the play.
static std::string HomeRunText(int runs) {
    // The word is drawn before the runs are looked at, so even a grand slam, which does not use
    // it, costs this draw and the coin after it.
    std::string word = Pick(HOME_RUN_WORDS, RandomInt(6));
    if (CoinFlip())
        word = "homerun";
    // The coin for spelling the number out is flipped only for 2 or 3 runs. Three runs can give
    // "three-run bomb" or "3-run bomb".
    std::string number = Str(runs);
    if (runs == 2 && CoinFlip())
        number = "two";
    else if (runs == 3 && CoinFlip())
        number = "three";
    if (runs == 4)
        return "GRAND SLAM";
    if (runs == 1)
        return "solo-" + word;
    // With no runs the result is empty, which suits the callers that want just the draws.
    return runs >= 2 ? number + "-run " + word : std::string();
}

// The batter's totals must already include this hit, since a career count of 1 is what marks a
// first hit. The branches go from an unknown kind to home runs, then game-winning, run-scoring and
// other hits, and each of the first four returns on its own.
void CAnnouncer::NarrateHitFollowUp() {
    CGameState& game = Game();
    const int kind = Digit(4);
    const int runs = game.m_runsThisPlay;
    const CPlayer& batter = facts::Or(game.m_batter);
    const std::string last = phrases::Last(batter);
    const bool postseason = game.m_postseasonGame;

    // From here on kind is 1 to 4, which the one-based picks below depend on.
    if (kind < SINGLE || kind > HOME_RUN) {
        HomeRunText(runs); // drawn and not used
        SayRecordRemarks(COMMON);
        return;
    }

    if (kind == HOME_RUN) {
        // Built before the first-hit remarks although it is spoken after them, so its draws come
        // ahead of any they make.
        const std::string homeRun = HomeRunText(runs);
        NarrateFirstBigLeagueHit();
        NarrateFirstBigLeagueHomeRun();
        // A game-winner gets its own lines and the streak, then leaves before the totals, the
        // score and the record remarks.
        if (game.IsWalkOffSituation()) {
            SayLine(CoinFlip() ? "WOW! " + last + " wins it with a " + homeRun + "!!"
                               : "MAN, " + last + " hits a game-winning " + homeRun + "!!");
            SayLine("UNBELIEVEABLE!! What a game!");
            NarrateHittingStreak();
            return;
        }
        if (CoinFlip())
            SayLine("A " + homeRun + " by " + last + "!!");
        else
            SayLine("That`s a " + homeRun + " for " + ChoosePlayerName(game.m_batter) + "!");
        // This point is reached on a home run only, so two equal outcome codes are told as two
        // homers in a row.
        if (game.m_previousOutcome == game.m_lastOutcome)
            SayLine(CoinFlip() ? "BACK TO BACK HOMERS!!" : "THEY GO DEEP BACK TO BACK!");
        if (!postseason) {
            // This homer is already counted: n is 1 for the first of the season, which gets its
            // own wording in case 2 to avoid "1 times".
            const int n = batter.m_seasonBatting.m_homeRuns;
            switch (RandomInt(4)) {
            case 1:
                SayLine("His " + Ordinal(n) + " of the season.");
                break;
            case 2:
                SayLine(n > 1 ? "He has gone deep " + Str(n) + " times this year."
                              : std::string("That`s his first homer of the season!"));
                break;
            case 3:
                SayLine("His " + Ordinal(n) + " round-tripper of the season.");
                break;
            default:
                SayLine("That`s number " + Str(n) + " for him this season!");
                break;
            }
            const int career = GetCareerHomeRuns(batter);
            // Needs the league out of its postseason as well as the game. A career total of 400
            // gets the first two lines, 500 or more the third too.
            if (!LeagueInPostseason() && IsIn(CAREER_HOME_RUN_MILESTONES, career)) {
                SayLine("That`s his " + Ordinal(career) + " career homer!!!");
                SayLine("Congratulations....");
                if (career >= 500)
                    SayLine("What a career he is having, unbelievable!");
            }
        } else {
            // The same four wordings on the postseason total, without the career milestones.
            const int p = batter.m_battingPostseason.m_homeRuns;
            switch (RandomInt(4)) {
            case 1:
                SayLine("His " + Ordinal(p) + " of the playoffs.");
                break;
            case 2:
                SayLine(p > 1 ? "He has gone deep " + Str(p) + " times this postseason."
                              : std::string("That`s his first homer of the postseason!"));
                break;
            case 3:
                SayLine("His " + Ordinal(p) + " round-tripper of the playoffs.");
                break;
            default:
                SayLine("That`s number " + Str(p) + " for him this postseason!");
                break;
            }
        }
        NarrateHittingStreak();
        SayRbiTotal();
        SayHomeRunDistance();
        NarrateScoreState();
        NarrateMultiHitGame();
        SayRecordRemarks(HOME_RUN);
        // Has to come after the HOME_RUN call: this one clears the record flag, and the homer rows
        // would then find nothing to tell.
        SayRecordRemarks(COMMON);
        return;
    }

    // Written to be glued to a final "a" or "A": one run gives "a" plus "n RBI", so "an RBI
    // single", two give "a 2-run single" or "a 2-RBI single". With no runs it stays empty and the
    // hit's name follows directly.
    std::string runText;
    if (runs >= 2)
        runText = CoinFlip() ? " " + Str(runs) + "-RBI" : " " + Str(runs) + "-run";
    else if (runs == 1)
        runText = "n RBI";
    // Picked by kind, counted from 1. Three entries are enough because home runs have returned by
    // now.
    static constexpr std::array<const char*, 3> WALK_OFF = {" single!!", " double!!", " triple!!"};
    static constexpr std::array<const char*, 3> RUN_SCORING = {" single for ", " double for ",
                                                               " triple for "};

    NarrateFirstBigLeagueHit();
    if (game.IsWalkOffSituation()) {
        SayLine(
            (CoinFlip() ? "WOW! " + last + " wins it with a" : "MAN, " + last + " has the winner with a") +
            runText + Pick(WALK_OFF, kind));
        if (kind == DOUBLE)
            SayExclamation();
        NarrateHittingStreak();
        return;
    }
    if (runs > 0) {
        // The single names the batter's variant first, the others his last name first.
        if (CoinFlip())
            SayLine("A" + runText + Pick(RUN_SCORING, kind) +
                    (kind == SINGLE ? ChoosePlayerName(game.m_batter) : last) + "!");
        else
            SayLine("That`s a" + runText + Pick(RUN_SCORING, kind) +
                    (kind == SINGLE ? last : ChoosePlayerName(game.m_batter)) + ".");
        NarrateHittingStreak();
        NarrateMultiHitGame();
        // A tie always brings the score and skips the coin. From the ninth inning on it is always
        // told too, but the coin is flipped first. In other cases the coin chooses between the
        // score and the RBI total.
        if (game.IsTied() || CoinFlip() || game.m_inning >= 9)
            NarrateScoreState();
        else
            SayRbiTotal();
        return;
    }

    // Any value other than VISITORS counts as the home side, so the calls below get one of the two
    // teams.
    const int batting = game.m_battingTeam == VISITORS ? VISITORS : HOME;
    if (game.IsTrailingByOneToThree(batting) && game.m_inning >= 9 && game.CountRunnersOnBase() == 1)
        SayLine(facts::TeamAt(game, batting).GetName() + " could start a rally here.");
    // From here on the hit has brought in no run, so the RBI rows of the record table stay out of
    // the closing call.
    NarrateHittingStreak();
    if (kind == SINGLE) {
        NarrateMultiHitGame();
        const int n = postseason ? batter.m_battingPostseason.m_hits : batter.m_seasonBatting.m_hits;
        // The draw is made first, on every such single. In the regular season the number is told
        // from the 11th hit on, in the postseason from the first.
        if (RandomInt(7) == 1 && (batter.m_seasonBatting.m_hits > 10 || postseason)) {
            if (CoinFlip() || postseason)
                SayLine(last + " collects hit number " + Str(n) + ".");
            else
                SayLine("That is hit number " + Str(n) + " for " + last + ".");
        }
    } else if (kind == DOUBLE) {
        const int n = batter.m_seasonBatting.m_doubles;
        // The draw comes before the limits, so it is spent in the postseason too. The sixth double
        // is the first that can be counted aloud; triples below have no such floor.
        if (RandomInt(3) == 1 && n > 5 && !postseason)
            SayLine(CoinFlip() ? last + " collects his " + Ordinal(n) + " double this season."
                               : "That is double number " + Str(n) + " for " + last + ".");
        NarrateMultiHitGame();
        SayRecordRemarks(DOUBLE);
    } else {
        const int n = batter.m_seasonBatting.m_triples;
        if (RandomInt(3) == 1 && !postseason)
            SayLine(CoinFlip() ? last + " collects triple number " + Str(n) + "."
                               : "That`s his " + Ordinal(n) + " this year.");
        NarrateMultiHitGame();
        SayRecordRemarks(TRIPLE);
    }
    HomeRunText(runs); // drawn and not used
    SayRecordRemarks(COMMON);
}

// In the regular season the total needs two coins and more than 20 RBI. In the postseason a line
// is always said, because the second branch catches whatever the first turns down.
void CAnnouncer::SayRbiTotal() {
    const CGameState& game = Game();
    const CPlayer& batter = facts::Or(game.m_batter);
    const bool postseason = game.m_postseasonGame;
    const int season = batter.m_seasonBatting.m_rbi;
    if (CoinFlip() && CoinFlip() && season > 20 && !postseason) {
        SayLine(CoinFlip() ? "He has driven in " + Str(season) + " runs this year."
                           : "He has " + Str(season) + " RBI this season.");
    } else if (postseason) {
        const int p = batter.m_battingPostseason.m_rbi;
        SayLine(CoinFlip() ? "He has driven in " + Str(p) + " runs in postseason."
                           : "He has " + Str(p) + " RBI this postseason.");
    }
}

// Runs once for the hit's own kind, if that has rows, and then for COMMON. The record flag must
// survive the first call and is dropped in the second, so the same record is not told again on a
// later hit.
void CAnnouncer::SayRecordRemarks(int kind) {
    CGameState& game = Game();
    const bool clearAfter = kind == COMMON;
    const CTeam& team = facts::TeamAt(game, game.m_battingTeam);
    const int league = facts::LeagueIndex(team);
    const CRecordBook* book = game.m_recordBook;
    // Everything the loop relies on is settled here: book and batter are not null, the club has a
    // record section and the league index is not negative.
    const bool canTell = game.m_recordSetThisGame && !game.m_postseasonGame && book != nullptr &&
                         game.m_batter != nullptr && facts::HasRecordSection(team) && league >= 0;
    if (canTell) {
        const CPlayer& batter = *game.m_batter;
        // The career figure includes this season, so the season is taken off. With 400 career and
        // 300 season at-bats, 100 remain and he is a rookie; with 500 career, 200 remain and he is
        // not.
        const bool rookie = GetCareerAtBats(batter) - batter.m_seasonBatting.m_atBats <= ROOKIE_AT_BATS;
        for (const CRecordRemark& remark : RECORD_REMARKS) {
            if (remark.kind != kind || (remark.rookie && !rookie) ||
                (remark.needsRuns && game.m_runsThisPlay <= 0))
                continue;
            const int value = Figure(batter, remark.figure);
            const CRecordBookEntry* leagueRecord = book->LeagueEntry(league, remark.leagueEntry);
            // Without a club entry the league record stands in for it, so the test below becomes a
            // league test and needs no second branch.
            const CRecordBookEntry* clubRecord =
                remark.clubEntry >= 0 ? book->TeamEntry(team.m_number, remark.clubEntry) : leagueRecord;
            // Both entries must exist, even for a row that has no league line. A figure equal to
            // the record is enough to pass.
            if (clubRecord == nullptr || leagueRecord == nullptr || value < remark.minimum ||
                value < clubRecord->m_count)
                continue;
            SayLine(remark.line);
            // With 40 doubles, a club entry of 40 and a league entry of 60, the team line is said
            // alone; at 60 this one follows.
            if (remark.leagueLine != nullptr && value >= leagueRecord->m_count)
                SayLine(remark.leagueLine);
            SayExclamation();
        }
    }
    // Happens even when nothing could be told, so a flag raised in a postseason game is dropped as
    // well.
    if (clearAfter)
        game.m_recordSetThisGame = false;
}

void CAnnouncer::NarrateFirstBigLeagueHit() {
    if (LeagueInPostseason() || GetCareerHits(facts::Or(Game().m_batter)) != 1)
        return;
    SayLine("That's his first big league hit!!!");
    SayExclamation();
}

// Can follow the first-hit remark on the same swing, when a player's first hit is a homer.
void CAnnouncer::NarrateFirstBigLeagueHomeRun() {
    if (LeagueInPostseason() || GetCareerHomeRuns(facts::Or(Game().m_batter)) != 1)
        return;
    SayLine("That's his first big league homerun!!!");
    SayExclamation();
}

// The stored streak does not yet count today's game, hence the added 1 in the lines.
void CAnnouncer::NarrateHittingStreak() {
    if (LeagueInPostseason())
        return;
    const CPlayer& batter = facts::Or(Game().m_batter);
    const int streak = batter.m_streaks[STREAK_CURRENT_HITTING];
    // Tied to the first hit of the day, so later hits do not repeat it. A stored 8 is told as 9
    // games; a stored 7 stays unsaid.
    if (batter.m_gameBatting.m_hits == 1 && streak > 7) {
        const std::string last = phrases::Last(batter);
        SayLine(CoinFlip() ? last + " extends his hitting streak to " + Str(streak + 1) + " games."
                           : last + " now has a " + Str(streak + 1) + " game hitting streak.");
    }
    // The stored streaks as the end of each game leaves them: the current one never passes
    // the longest, so this stays unsaid unless the record was edited.
    if (streak > batter.m_streaks[STREAK_LONGEST_HITTING]) {
        SayLine("That's his career high!!");
        SayExclamation();
    }
}

void CAnnouncer::NarrateMultiHitGame() {
    const CGameState& game = Game();
    const CPlayer& batter = facts::Or(game.m_batter);
    const CBattingLine& today = batter.m_gameBatting;
    if (today.m_hits < 2)
        return;
    // Four hits with one of each extra-base kind leave exactly one single. Asking for exactly four
    // keeps a fifth hit from announcing the cycle again.
    if (today.m_hits == 4 && today.m_doubles == 1 && today.m_triples == 1 && today.m_homeRuns == 1)
        SayLine("He has hit for the cycle!!! UNBELIEVABLE!!");
    const int career = GetCareerHits(batter);
    if (!LeagueInPostseason() && IsIn(CAREER_HIT_MILESTONES, career)) {
        SayLine("That`s his " + Ordinal(career) + " career hit!!!");
        SayLine("Congratulations....");
        if (career >= 3000)
            SayLine("What a career he is having, unbelievable!");
    }
    // Each item brings its own last character, a comma or, for runs, a space. That character is
    // later overwritten with the full stop, so every new item must end in one that can be lost.
    std::string line = CoinFlip() ? std::string("He`s ") : phrases::Last(batter) + " is ";
    line += Str(today.m_hits) + " for " + Str(today.m_atBats);
    std::vector<std::string> items;
    if (today.m_doubles > 0)
        items.push_back(Str(today.m_doubles) + " 2B,");
    if (today.m_triples > 0)
        items.push_back(Str(today.m_triples) + " 3B,");
    if (today.m_homeRuns > 0)
        items.push_back(Str(today.m_homeRuns) + " HR,");
    if (today.m_rbi > 0)
        items.push_back(Str(today.m_rbi) + " RBI,");
    if (today.m_runs > 0)
        items.push_back(Str(today.m_runs) + " R ");
    // Two bare singles without an RBI or a run leave nothing to list. The line is then dropped,
    // though its coin has been flipped.
    if (!items.empty()) {
        line += " with ";
        for (std::size_t i = 0; i < items.size(); ++i)
            line += (i > 0 ? " " : "") + items[i];
        // Two hits in four at-bats with a double and 2 RBI end as "2 for 4 with 1 2B, 2 RBI." once
        // the last comma is replaced.
        line.back() = '.';
        SayLine(line);
    }
    // Four hits, two homers or four RBI earn the praise, each on top of the two hits needed to get
    // this far.
    if (today.m_hits > 3 || today.m_homeRuns > 1 || today.m_rbi > 3) {
        const int pick = RandomInt(4);
        SayLine(pick == 4 ? GOOD_GAME[3] + ChoosePlayerName(game.m_batter) + "!"
                          : std::string(Pick(GOOD_GAME, pick)));
    }
}
