// The bookings that are known only when a game is over: the win, the loss and the save with
// the pitchers' decision streaks; complete games, shutouts and the pitching gems that make
// the news (shutouts, no-hitters, perfect games); games finished, quality starts and holds;
// then the batters' streaks, the game logs and the season pitching records. A game that
// does not count is booked too (its players are reloaded afterwards) but takes no record;
// its news, notes, history lines and stories stay.
#include <algorithm>
#include <string>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "stats/Outlets.h"
#include "stats/PlayerStatistics.h"
#include "stats/RateFigures.h"

namespace {
constexpr int ALL_STAR_GAME = 5000;
// A starter who leaves before this many whole innings cannot keep a win.
constexpr int STARTER_WIN_INNINGS = 5;
constexpr int MILESTONE_STORY_CAREER_WINS = 3;
constexpr int MILESTONE_WINS_FIRST = 300;
constexpr int MILESTONE_WINS_STEP = 100;
constexpr int GAME_STORY_RECAP = 0;
// The long save: at least this many whole innings, at most one earned run.
constexpr int LONG_SAVE_INNINGS = 3;
constexpr int LONG_SAVE_EARNED_RUNS = 1;
// A quality start: at least six whole innings, at most three earned runs.
constexpr int QUALITY_START_INNINGS = 6;
constexpr int QUALITY_START_EARNED_RUNS = 3;
// Shutouts with at most this many hits make the team news; fewer make more news.
constexpr int SHUTOUT_NEWS_HITS = 7;
constexpr int SHUTOUT_LEAGUE_NEWS_BELOW = 4;
constexpr int SHUTOUT_STORY_BELOW = 3;
constexpr int PERFECT_GAME_BATTERS = 27;

constexpr const char* GEM_NEWS_PREFIX = "1    ";

bool IsPostseason() { return g_league && g_league->m_isPostseason != 0; }

// A decision and the streaks it lengthens and ends; the mirror pieces of win and loss.
struct CDecisionKind {
    uint8_t CPitchingLine::*lineCount;
    uint8_t CSeasonPitchingLine::*seasonCount;
    int current, longest;         // this decision's streak
    int otherCurrent;             // the streak it ends
    int homeCurrent, homeLongest; // this decision's streak at home
    int awayCurrent, awayLongest; // and on the road
    int homeOtherCurrent, awayOtherCurrent;
    int careerBest;
    int noteAbove; // a new career best above this makes a note
    const char* noteMiddle;
    const char* noteEnd;
    bool milestone; // the 300th, 400th ... career win
};

const CDecisionKind WIN{&CPitchingLine::m_wins,
                        &CSeasonPitchingLine::m_wins,
                        STREAK_CURRENT_WINNING,
                        STREAK_LONGEST_WINNING,
                        STREAK_CURRENT_LOSING,
                        STREAK_CURRENT_HOME_WINNING,
                        STREAK_LONGEST_HOME_WINNING,
                        STREAK_CURRENT_AWAY_WINNING,
                        STREAK_LONGEST_AWAY_WINNING,
                        STREAK_CURRENT_HOME_LOSING,
                        STREAK_CURRENT_AWAY_LOSING,
                        CAREER_HIGH_WINNING_STREAK,
                        5,
                        " extends his winning streak to a career high ",
                        " consecutive decisions!",
                        true};

const CDecisionKind LOSS{&CPitchingLine::m_losses,
                         &CSeasonPitchingLine::m_losses,
                         STREAK_CURRENT_LOSING,
                         STREAK_LONGEST_LOSING,
                         STREAK_CURRENT_WINNING,
                         STREAK_CURRENT_HOME_LOSING,
                         STREAK_LONGEST_HOME_LOSING,
                         STREAK_CURRENT_AWAY_LOSING,
                         STREAK_LONGEST_AWAY_LOSING,
                         STREAK_CURRENT_HOME_WINNING,
                         STREAK_CURRENT_AWAY_WINNING,
                         CAREER_HIGH_LOSING_STREAK,
                         4,
                         "'s losing streak reaches a career high ",
                         " consecutive decisions.",
                         false};

void Lengthen(CPlayer& player, int current, int longest) {
    AddCount(player.m_streaks[current], 1);
    player.m_streaks[longest] = std::max(player.m_streaks[longest], player.m_streaks[current]);
}

// The decision of a pitcher of the side that played on the road or at home. Postseason
// decisions go to the postseason, game and week lines only.
void CreditDecision(CGameState& game, CPlayer& pitcher, const CDecisionKind& kind, bool road) {
    const bool postseason = IsPostseason();
    if (postseason)
        AddCount(pitcher.m_pitchingPostseason.*kind.lineCount, 1);
    else
        AddCount(pitcher.m_seasonPitching.*kind.seasonCount, 1);
    AddCount(pitcher.m_gamePitching.*kind.lineCount, 1);
    if (!postseason) {
        AddCount(pitcher.m_pitchingByMonth[CurrentMonthLineIndex()].*kind.lineCount, 1);
        CPitchingLine& homeOrRoad = road ? pitcher.m_pitchingAway : pitcher.m_pitchingHome;
        AddCount(homeOrRoad.*kind.lineCount, 1);
        if (kind.milestone) {
            const int careerWins = GetCareerWins(pitcher);
            if (careerWins >= MILESTONE_WINS_FIRST && careerWins % MILESTONE_WINS_STEP == 0)
                game.WriteMilestoneStory(MILESTONE_STORY_CAREER_WINS, &pitcher, nullptr);
        }
    }
    AddCount(pitcher.m_pitchingThisWeek.*kind.lineCount, 1);

    uint8_t* const streaks = pitcher.m_streaks;
    AddCount(streaks[kind.current], 1);
    uint8_t& best = pitcher.m_careerHighs[kind.careerBest];
    if (streaks[kind.current] > best) {
        best = streaks[kind.current];
        if (best > kind.noteAbove)
            game.AddGameNote(pitcher.FullName() + kind.noteMiddle + IntToString(streaks[kind.current]) +
                             kind.noteEnd);
    }
    streaks[kind.otherCurrent] = 0;
    streaks[road ? kind.awayOtherCurrent : kind.homeOtherCurrent] = 0;
    streaks[kind.longest] = std::max(streaks[kind.longest], streaks[kind.current]);
    if (road)
        Lengthen(pitcher, kind.awayCurrent, kind.awayLongest);
    else
        Lengthen(pitcher, kind.homeCurrent, kind.homeLongest);
}

// A starter who did not go five innings hands the win to his side's second pitcher (never
// in the all-star game); a side with one pitcher keeps it with him.
void MoveWinFromShortStarter(CGameState& game) {
    if (game.m_gameNumber == ALL_STAR_GAME)
        return;
    for (int side : {VISITORS, HOME}) {
        const auto& used = game.m_pitchersUsed[side];
        CPlayer* const winner = game.m_winningPitcher;
        if (winner != nullptr && used.size() >= 2 && used.front() == winner &&
            winner->m_gamePitching.m_innings < STARTER_WIN_INNINGS)
            game.m_winningPitcher = used[1];
    }
}

// The team news (and the league news when it is big enough) of a gem.
void AnnounceGem(CGameState& game, int side, const CPlayer& pitcher, const std::string& feat,
                 bool leagueNews) {
    CTeam& team = *game.m_teams[side];
    const std::string body =
        pitcher.FullName() + " pitches a " + feat + " against " + game.m_teams[1 - side]->GetName() + "!!";
    WriteTeamNews(team, GEM_NEWS_PREFIX + body);
    if (leagueNews)
        WriteLeagueNews(GEM_NEWS_PREFIX + team.GetAbbreviation() + ": " + body);
}

// Shutouts with few hits, no-hitters and perfect games of a complete game. Text is built
// only for a gem.
void ReportPitchingGem(CGameState& game, int side, const CPlayer& pitcher) {
    const CPitchingLine& line = pitcher.m_gamePitching;
    if (line.m_runs == 0 && line.m_hits >= 1 && line.m_hits <= SHUTOUT_NEWS_HITS) {
        if (line.m_hits < SHUTOUT_STORY_BELOW && game.IsLeading(side))
            game.m_stories->WriteGameStory(GAME_STORY_RECAP, game, nullptr);
        AnnounceGem(game, side, pitcher, IntToString(line.m_hits) + "-hit shutout",
                    line.m_hits < SHUTOUT_LEAGUE_NEWS_BELOW);
        return;
    }
    if (line.m_hits != 0)
        return;
    // Runs do not undo a no-hitter; a perfect game lets nobody reach and faces 27 batters,
    // so 28 or more batters without a baserunner (extra innings) still make a no-hitter.
    const bool reached = line.m_walks > 0 || line.m_hitBatsmen > 0 || game.m_errors[side] > 0 ||
                         line.m_battersFaced > PERFECT_GAME_BATTERS;
    const bool perfect = !reached && line.m_runs == 0 && line.m_battersFaced == PERFECT_GAME_BATTERS;
    if (!reached && !perfect)
        return;
    // The recap tells of the winner's pitcher: a no-hitter its pitcher lost gets only its
    // news and history lines, and a game with a gem on each side gets one story.
    if (game.IsLeading(side))
        game.m_stories->WriteGameStory(GAME_STORY_RECAP, game, nullptr);
    AnnounceGem(game, side, pitcher, perfect ? "PERFECT GAME" : "NO-HITTER", true);
    std::string history = "1 ";
    if (g_league)
        history += IntToString(g_league->m_month) + "/" + IntToString(g_league->m_day) + "/" +
                   IntToString(g_league->m_year);
    history += ", " + pitcher.FullName() + " (" + game.m_teams[side]->GetAbbreviation() + "), " +
               IntToString(line.m_strikeouts) + " K, " + IntToString(line.m_walks) + " BB";
    if (perfect)
        history += " (PERFECT GAME!)";
    WriteNoHitterHistory(history);
}

void CreditCompleteGame(CGameState& game, int side, CPlayer& pitcher) {
    const bool postseason = IsPostseason();
    const bool withoutRun = pitcher.m_gamePitching.m_runs == 0;
    CPitchingLine& month = pitcher.m_pitchingByMonth[CurrentMonthLineIndex()];
    CPitchingLine& homeOrRoad = side == VISITORS ? pitcher.m_pitchingAway : pitcher.m_pitchingHome;

    AddCount(month.m_completeGames, 1);
    AddCount(pitcher.m_pitchingThisWeek.m_completeGames, 1);
    AddCount(pitcher.m_gamePitching.m_completeGames, 1);
    if (!postseason) {
        AddCount(homeOrRoad.m_completeGames, 1);
        if (withoutRun) {
            AddCount(pitcher.m_gamePitching.m_shutouts, 1);
            AddCount(homeOrRoad.m_shutouts, 1);
        }
    }
    if (postseason)
        AddCount(pitcher.m_pitchingPostseason.m_completeGames, 1);
    else
        AddCount(pitcher.m_seasonPitching.m_completeGames, 1);
    if (withoutRun) {
        if (postseason)
            AddCount(pitcher.m_pitchingPostseason.m_shutouts, 1);
        else
            AddCount(pitcher.m_seasonPitching.m_shutouts, 1);
        AddCount(month.m_shutouts, 1);
        AddCount(pitcher.m_pitchingThisWeek.m_shutouts, 1);
    }
    ReportPitchingGem(game, side, pitcher);
}

// The last pitcher of a side that changed pitchers finishes the game; one who held a win for
// at least three innings, allowing at most one earned run and no more hits than innings,
// earns a save whatever the score was when he came in.
void CreditGameFinished(CGameState& game, int side) {
    const auto& used = game.m_pitchersUsed[side];
    if (IsPostseason() || used.size() < 2)
        return;
    CPlayer& finisher = *used.back();
    AddCount(finisher.m_seasonPitching.m_gamesFinished, 1);
    const CPitchingLine& line = finisher.m_gamePitching;
    if (game.IsLeading(side) && game.m_savePitcher == nullptr && &finisher != game.m_winningPitcher &&
        line.m_innings >= LONG_SAVE_INNINGS && line.m_earnedRuns <= LONG_SAVE_EARNED_RUNS &&
        line.m_hits <= line.m_innings)
        finisher.m_inSaveSituation = 1;
}

void CreditSave(CGameState& game, int side) {
    CPlayer* const closer = game.m_teams[side]->m_fielders[0];
    if (closer == nullptr || closer->m_inSaveSituation == 0 || !game.IsLeading(side) ||
        closer == game.m_winningPitcher)
        return;
    if (IsPostseason())
        AddCount(closer->m_pitchingPostseason.m_saves, 1);
    else
        AddCount(closer->m_seasonPitching.m_saves, 1);
    AddCount(closer->m_gamePitching.m_saves, 1);
    game.m_savePitcher = closer;
    AddCount(closer->m_pitchingByMonth[CurrentMonthLineIndex()].m_saves, 1);
    AddCount(closer->m_pitchingThisWeek.m_saves, 1);
    AddCount(closer->m_consecutiveSavesConverted, 1);
    CPitchingLine& homeOrRoad = side == VISITORS ? closer->m_pitchingAway : closer->m_pitchingHome;
    AddCount(homeOrRoad.m_saves, 1);
}

void CreditQualityStart(CGameState& game, int side) {
    if (IsPostseason() || game.m_pitchersUsed[side].empty())
        return;
    CPlayer& starter = *game.m_pitchersUsed[side].front();
    if (starter.m_gamePitching.m_innings >= QUALITY_START_INNINGS &&
        starter.m_gamePitching.m_earnedRuns <= QUALITY_START_EARNED_RUNS)
        AddCount(starter.m_seasonPitching.m_qualityStarts, 1);
}

// The season's percentages that only change at the end of a game; a figure whose divisor
// is 0 keeps its value. The save percentage is a fraction.
void RecomputeDecisionFigures(CSeasonPitchingLine& season) {
    if (season.m_gamesStarted > 0) {
        season.m_qualityStartPct = season.m_qualityStarts * 100.0 / season.m_gamesStarted;
        season.m_completeGamePct = season.m_completeGames * 100.0 / season.m_gamesStarted;
    }
    if (season.m_saveOpportunities > 0)
        season.m_savePct = static_cast<double>(season.m_saves) / season.m_saveOpportunities;
    if (season.m_inheritedRunners > 0)
        season.m_inheritedRunnersScoredPct =
            season.m_inheritedRunnersScored * 100.0 / season.m_inheritedRunners;
    if (season.m_runnersLeft > 0)
        season.m_runnersLeftScoredPct = season.m_runnersLeftScored * 100.0 / season.m_runnersLeft;
}

// Every pitcher of the side: his figures, his log entry, and a hold when his side won and
// he neither won nor saved it.
void CreditPitchersOfSide(CGameState& game, int side) {
    const auto& used = game.m_pitchersUsed[side];
    for (std::size_t order = 0; order < used.size(); ++order) {
        CPlayer& pitcher = *used[order];
        RecomputeDecisionFigures(pitcher.m_seasonPitching);
        CPlayerStatistics::AddPitchingLogEntry(game, side, pitcher, order == 0);
        if (&pitcher == game.m_savePitcher || &pitcher == game.m_winningPitcher)
            pitcher.m_inHoldSituation = 0;
        if (game.IsLeading(side) && pitcher.m_inHoldSituation != 0)
            AddCount(pitcher.m_seasonPitching.m_holds, 1);
    }
}
} // namespace

void CPlayerStatistics::CreditDecisionsAndStreaks(CGameState& game) {
    if (!game.m_teams[VISITORS] || !game.m_teams[HOME])
        return;
    MoveWinFromShortStarter(game);
    const int winningSide = game.IsLeading(VISITORS) ? VISITORS : HOME;
    if (game.m_winningPitcher != nullptr)
        CreditDecision(game, *game.m_winningPitcher, WIN, winningSide == VISITORS);
    if (game.m_losingPitcher != nullptr)
        CreditDecision(game, *game.m_losingPitcher, LOSS, winningSide == HOME);

    for (int side : {VISITORS, HOME}) {
        if (game.m_pitchersUsed[side].size() == 1)
            CreditCompleteGame(game, side, *game.m_pitchersUsed[side].front());
        CreditGameFinished(game, side);
        CreditSave(game, side);
        CreditQualityStart(game, side);
        CreditBattingStreaks(game, side);
        CreditPitchersOfSide(game, side);
        AddBattingLogEntries(game, side);
    }
    UpdateSeasonPitchingRecords(game);
}
