// CMinorLeagueGame: a headless game between the farm clubs of two organisations at one level
// (1 AAA, 2 AA, 3 A), played after a finished counting major-league game when the league
// simulates the minors. It plays on the shared core (CGameState) with the farm game's own
// rules switched on (m_minorLevel): no screen, no announcer, no park, no injuries, no file.
// Its teams are scratch copies of the level's roster, filled up with nameless generated
// players that live only as long as the game. The only lasting results are the players'
// farm lines of the level, their health statuses and today's pitches.
#pragma once

#include <memory>
#include <vector>

#include "engine/GameState.h"
#include "engine/TrueRatingsInPlay.h"

class CPlayer;
class CRosterIndex;
class CTeam;

// Game levels of a farm game; the players' farm lines are indexed by level - 1.
enum : int { MINOR_LEVEL_AAA = 1, MINOR_LEVEL_AA = 2, MINOR_LEVEL_A = 3 };
inline constexpr int MINOR_LEVEL_COUNT = 3;
// Generated players take ids from here up, or from above the league's largest id.
inline constexpr int FIRST_FILLER_ID = 10000;
// A farm team is filled up to this many players.
inline constexpr int MINOR_ROSTER_MINIMUM = 25;

// The one meeting point of the two numberings of the farm levels: the roster level of the
// team slots (ROSTER_LEVEL_AAA 2, _AA 3, _A 4) of game level 1..3, and back; 0 outside.
int RosterLevelOfMinorLevel(int level);
int MinorLevelOfRosterLevel(int rosterLevel);

// The derived figures of the player's farm batting and pitching lines of the level (1..3); a
// game credits one level, so the other two lines are left alone. A figure whose divisor is 0
// keeps its value.
void RecomputeMinorBattingAverages(CPlayer& player, int level);
void RecomputeMinorPitchingAverages(CPlayer& player, int level);

// All five days of recent pitches are 0.
bool HasNotPitchedInFiveDays(const CPlayer& player);
// Today's pitch limit of a farm pitcher by his role, durations and last four days' pitches; a
// duration outside 0..5 leaves the limit as it was.
void ComputeMinorLeaguePitchLimit(CPlayer& player);

class CMinorLeagueGame : public CGameState {
public:
    // Team numbers are the organisations' (1-based); level 1..3. The game comes out not ready
    // (m_ready clear) when neither organisation has a player at the level.
    CMinorLeagueGame(int homeTeam, int visitingTeam, int level);
    // The same with both organisations already loaded: the three games of one major-league
    // game read them once.
    CMinorLeagueGame(const CTeam& homeOrganization, const CTeam& visitingOrganization, int level);
    // Statuses of the day, today's pitches, game lines cleared; teams deleted, fillers handed
    // back for later games.
    ~CMinorLeagueGame();

    // Plays the game to its end and credits the decisions; nothing when not ready.
    void Play();
    // Win, loss, complete game, shutout and save into the farm lines of the level.
    void CreditDecisions();

    // Roster sizes of both sides before any filler was added.
    int m_levelSizes[2] = {};
    std::vector<std::unique_ptr<CPlayer>> m_generatedPlayers; // the fillers, owned

private:
    // The organisations' players, in their true ratings while the game is played.
    CTrueRatingsInPlay m_trueRatings;
    // The room of the game's lists and the scratch teams of the last farm game closed, taken
    // by this game when no other game holds them (else its lists get new room), and handed on
    // as it closes.
    void TakeKeptRoom();
    std::unique_ptr<CTeam> TakeKeptTeam(int side);
    void HandOnKeptRoom();
    bool m_holdsKeptRoom = false;

    // The game's own state before any team: false for a level outside 1..3.
    bool BeginSetUp(int level);
    void SetUp(const CTeam& homeOrganization, const CTeam& visitingOrganization);
    void SetUpTeams(const CTeam& homeOrganization, const CTeam& visitingOrganization);
    void FillUpTeam(CTeam& team, int& nextFillerId);
    void AddFiller(CTeam& team, int key, int& nextFillerId);
    // The fillers handed back for later games to draw again.
    void ReleaseFillers();
    CPlayer* ChooseStartingPitcher(int team);
    void SetUpLineup(int team);
    bool HasLineupHole(const CRosterIndex& roster, const CTeam& side) const;
    void PlaceLineupInField(int team);
};

// Finish step of a major-league game: with "Simulate Minors" on, after a finished counting
// regular-season game, the AAA, AA and A games of the two organisations (same home team).
// True when the games were played.
bool ShouldPlayMinorLeagueGames(bool gameOver, bool nonCounting);
// In an internet league the farm games of game gameId draw from the game's own sequence
// (common/SharedDraws.h): the copy that imports the game plays them as the copy that played it.
void PlayMinorLeagueGames(int homeTeam, int visitingTeam, int gameId);
