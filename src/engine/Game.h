// CGame: one game between two teams of the league, from its set-up to its finish. The
// constructor loads both teams and the home park, refuses a game that cannot be played
// (with the program's message), chooses the starting pitchers and the lineups and puts
// the first batter up; the caller tests m_ready, calls Play (CGameState) and reads the
// result. Deleting the game books it: a finished counting game saves its teams and players;
// a non-counting or unfinished game gives its players back exactly as they were before it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/TrueRatingsInPlay.h"
#include "league/PlayerRecord.h"
#include "platform/surface.h"

class CLeagueStep;
class CRecordBook;
struct CScheduledGame;

class CGame : public CGameState {
    // A displayed exhibition game played outside any step is a step of its own (its game log
    // and box score: all of them or none). Declared first, it ends after all else of the game.
    std::unique_ptr<CLeagueStep> m_ownStep;
    // An exhibition checks its records against an empty book of its own: the league's book
    // (and records.dat, which a step's commit compares with the book the league holds) never
    // sees it.
    std::unique_ptr<CRecordBook> m_exhibitionBook;
    // The league's book as a displayed game found it: what its plays (and its out-of-town games')
    // wrote into the records goes back with its players when the game is not kept (quit, ended
    // by the program's end, non-counting). A quick game is always played to its end.
    std::unique_ptr<CRecordBook> m_recordBookBefore;

public:
    static constexpr int OTHER_GAME_SLOTS = 20;

    // Team numbers are the league's 1-based numbers; the home team's park is played in.
    // Game number: the schedule slot's game id, 5000 the all-star game, 0 an exhibition.
    // Played through: the creator plays the game to its end once it is ready (a bulk run).
    CGame(int homeTeam, int visitingTeam, bool quickSimulation, bool nonCounting, int gameNumber,
          bool playedThrough = false);
    // The finish: books, saves or discards the game.
    ~CGame();

    // The pre-game hot or cold form of both lineups' batters and both starters.
    void ComputeRecentForm();

    // Display: the park's field picture, the out-of-town games of the day and the scoreboard
    // that shows them (the game screen keeps its own buttons).
    std::unique_ptr<CSurface> m_parkPicture;
    std::unique_ptr<CGame> m_otherGames[OTHER_GAME_SLOTS];
    uint32_t m_scoreboardTick = 0;
    int m_scoreboardIndex = 0;

    // ---- Out-of-town games, the displayed set-up and the simulation alerts ----------

    // The finish of the day's other games: played to their end when this game ended
    // ("Completing games..."), else reset unplayed ("Resetting games...").
    void FinishOtherGames();

    // The game log around a box score shown during the game: closed so that the file is
    // complete, then opened again for appending.
    void CloseGameLog();
    void ReopenGameLog();

protected:
    void AdvanceOtherGames() override;
    void PrepareDisplayAfterAlert() override;

private:
    // The all-star game: the two all-star teams, the home side by one coin.
    void ChooseAllStarTeams(int& homeTeam, int& visitingTeam);
    // The home park's field picture and the screen background (displayed games).
    void LoadParkPictures();
    // Builds the day's other games between computer teams (displayed counting games).
    void BuildOtherGames();
    // A schedule slot of today that is another game of the day; its two teams in range.
    bool IsOtherGameOfTheDay(const CScheduledGame& slot) const;
    // The series standing of a postseason game.
    void SetUpPostseasonSeries();
    // The human sides' lineup screens and the pre-game screen: false when the user asked to
    // go back to the lineups.
    bool RunSetUpScreens();
    // Writes players.dat with this game's players as they were at the set-up.
    void SaveAllPlayersAsSetUp();

    // ---- What a game that is not kept gives back (GameUndo.cpp) ----
    // Whether the game may be given back once it is set up: every game but a counting quick
    // one that its creator plays through and that no alert can hand to the screen.
    bool MayBeGivenBack(bool playedThrough) const;
    // The bytes of the players' records that a game can change, as they are now.
    void KeepForUndo(const std::vector<CPlayer*>& players);
    // The game logs of the kept players, when the game may still be given back after its end.
    void BeforeGameLogsCredited() override;
    // Exchanges the kept bytes with the players' records (twice gives both back).
    void SwapWithSnapshot();
    static bool IsAllStarDay();

    void OpenGameLog();
    void LoadTeam(int team, int number);
    bool CheckRosters();
    bool CheckLeagueTotals();
    void ChooseStartingPitcher(int team);
    void SetUpLineup(int team);
    void PutPitcherInLineup(CTeam& side, int team);
    bool CanFieldLineup(int team) const;
    void PlaceLineupInField(int team);
    void RestoreSnapshot();

    // A finished counting game's players as their own clubs' scouting directors see them,
    // as they are saved.
    void ShowPlayersToTheirClubs();

    // ---- The finish of an out-of-town game ----
    // Its result into its slot of the day's schedule, and in the postseason the series win.
    void RecordOutOfTownResult();

    int m_teamNumbers[2] = {};                  // the numbers the teams were loaded by, and are saved by
    int m_monthIndex = 0;                       // 0 April .. 5 September: the monthly statistics lines
    std::vector<CPlayer*> m_snapshotPlayers;    // the kept players, in the order of their bytes
    std::vector<unsigned char> m_snapshotBytes; // each kept player's changeable bytes at the set-up
    std::vector<unsigned char> m_logBytes;      // their game logs before the end was credited
    // Both sides' players, in their true ratings from the set-up on.
    CTrueRatingsInPlay m_trueRatings;
    bool m_restoreOnFinish = true;
};

// box\log<n>.txt of the league folder: the game log of game number n.
std::string GameLogPath(int gameNumber);
// Whether game n's log holds anything: with game logs off (Sim Options) it is left empty.
bool HasGameLog(int gameNumber);
// The message for a log asked for while game logs are off, as the calendar's "Log" and the
// box score viewer give it.
void ShowGameLogsDisabled();
// Every player of the team's list: fatigue of the last five days and game status cleared.
void ClearFatigueAndStatus(CTeam* team);
// Moves the batter of the 1-based slot down the batting order while the one after him is
// the better hitter, at most to the seventh slot.
void MoveBatterDownLineup(int slot, CTeam* team);
// One of the nine entries of the team's game lineup holds the player.
bool IsPlayerInLineup(int playerId, const CTeam* team);
