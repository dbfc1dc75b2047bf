// The engine's calls into the subsystems built on it: statistics, the announcer, the game
// screen and the newspaper stories. Each is a small interface whose base class is the
// engine's own default; the program installs the real ones at start-up and tests install
// recording fakes. The game object keeps the operations under their own names
// (CGameState::CreditBatterEvent, CGameState::Announce ...) and forwards to the seams it
// was built with.
#pragma once

#include <string>

class CGameState;
class CPlayer;
class CTeam;

// The prompt a displayed game is asking (CGameState::m_screenMode); the play mode shows no menu.
constexpr int GAME_MODE_PITCHING_STRATEGY = 0;
constexpr int GAME_MODE_DEFENSIVE_ALIGNMENT = 1;
constexpr int GAME_MODE_OFFENSIVE_STRATEGY = 2;
constexpr int GAME_MODE_CONTINUE = 3;
constexpr int GAME_MODE_PLAY = 4;

// The sixteen counters of a batting event, in the order of the call.
struct CBatterCredit {
    int plateAppearances = 0;
    int atBats = 0;
    int hits = 0;
    int singles = 0;
    int doubles = 0;
    int triples = 0;
    int homeRuns = 0;
    int rbi = 0;
    int walks = 0;
    int strikeouts = 0;
    int hitByPitch = 0;
    int unused11 = 0; // the engine always passes 0
    int unused12 = 0;
    int unused13 = 0;
    int sacrificeHits = 0;
    int sacrificeFlies = 0;
};

// The sixteen counters of a pitching event, in the order of the call.
struct CPitcherCredit {
    int battersFaced = 0;
    int atBats = 0;
    int outs = 0;
    int hits = 0;
    int singles = 0;
    int doubles = 0;
    int triples = 0;
    int homeRuns = 0;
    int runs = 0;
    int earnedRuns = 0;
    int walks = 0;
    int strikeouts = 0;
    int hitBatsmen = 0;
    int unused13 = 0; // the engine always passes 0
    int wildPitches = 0;
    int balks = 0;
};

struct CBattingLine;
struct CPitchingLine;

// The counters of an event added to a batting or pitching line (totals bases from the hits;
// three thirds carried into an inning; a counter of -1 takes one back).
void AddBatterCredit(CBattingLine& line, const CBatterCredit& credit);
void AddPitcherCredit(CPitchingLine& line, const CPitcherCredit& credit);

// Statistics: every play is credited at once to the players' lines. The base class is the
// engine's minimal bookkeeping: the current-game batting and pitching lines (three outs
// carried into an inning), the line score's hits and errors by inning; the end-of-game
// operations do nothing. The line score totals m_runs, m_hits and m_errors and the runs by
// inning are kept by the engine itself, never here.
class CGameStatistics {
public:
    virtual ~CGameStatistics() = default;

    // To the current batter (game.m_batter); a counter of -1 takes one back.
    virtual void CreditBatterEvent(CGameState& game, const CBatterCredit& credit);
    // To the pitcher passed (for runs, the scorer's responsible pitcher).
    virtual void CreditPitcherEvent(CGameState& game, const CPitcherCredit& credit, CPlayer& pitcher);
    virtual void CreditRunnerEvent(CGameState& game, int runs, int stolenBases, int caughtStealing,
                                   CPlayer& runner);
    // The fielding team's player at position 1..9.
    virtual void CreditFielderEvent(CGameState& game, int position, int assists, int putouts, int errors,
                                    int doublePlays);

    virtual void ChoosePlayerOfTheGame(CGameState& game);
    virtual void CreditDecisionsAndStreaks(CGameState& game);
    virtual void UpdateStandings(CGameState& game);
    virtual void ReportPlayerFeats(CGameState& game);
    // box\box<n>.txt (counting) or box\box0.txt; false when it could not be written.
    virtual bool WriteBoxScore(CGameState& game, bool counting);
    virtual void ComputeLeagueLeaderRanks(CGameState& game);
};

// The announcer: the game log and the commentary. The base class says nothing.
class CGameAnnouncer {
public:
    virtual ~CGameAnnouncer() = default;

    // The event code (kind x 10000 + digits, or 99 for the pause). The game has split it
    // into m_eventKind and m_eventDigits and set the fields the event describes.
    virtual void Announce(CGameState& game, int code);
    // The commentary of one code alone, without the log: the game screen's replay shows
    // the pause line with 99.
    virtual void ShowCommentary(CGameState& game, int code);
    virtual void ClearCommentaryBox(CGameState& game);
    virtual void SayLine(CGameState& game, const std::string& text);
    // The game log's heading of a half inning: 0 top, 1 bottom.
    virtual void WriteHalfInningHeader(CGameState& game, int half);
};

// The game screen and its dialogs, reached only by a displayed game. The base class draws
// nothing and asks nothing: the stored strategy codes stand.
class CGameScreen {
public:
    virtual ~CGameScreen() = default;

    virtual void DrawGameScreen(CGameState& game);
    virtual void DrawLineScore(CGameState& game);
    // Each asks only a human side and stores the chosen code in the game; the input loop
    // may set m_quit, m_backToPitch or m_simulateUntil instead.
    virtual void AskPitchingStrategy(CGameState& game);
    virtual void AskDefensiveAlignment(CGameState& game);
    virtual void AskOffensiveStrategy(CGameState& game);
    virtual void AskContinue(CGameState& game);
    // The modal GAME OPTIONS screen.
    virtual void RunGameOptions(CGameState& game);
    // The modal lineup and pitching change screen of a human side (mode 0 in a game and at
    // set-up); it returns with the lineup filled and a pitcher chosen.
    virtual void RunLineupChange(CGameState& game, CTeam& team, int mode);
    // The pre-game screen: 1 for "Back to Lineups", else 0 ("Cancel Game" clears m_ready).
    virtual int RunPregame(CGameState& game);
    // The box-score viewer for box<gameNumber>.txt.
    virtual void ShowBoxScore(CGameState& game, int gameNumber);

    // The pause of a displayed game: the line that asks for a key, then the one wait for a
    // key or a click; the text colour is the announcer's again afterwards.
    virtual void PauseForKey(CGameState& game);
    // The wait alone, after an announcement that has shown its own pause line.
    virtual void WaitForKeyOrClick(CGameState& game);
    // A yes-or-no question of a human side (send or tag up a runner), said in the
    // commentary; true for yes. The base class answers yes, as a computer-run side would.
    virtual bool AskYesNo(CGameState& game, const std::string& question);
    // The ballpark's picture (a path in the program folder) behind a displayed game.
    virtual void LoadParkBackground(CGameState& game, const std::string& path);
};

// The newspaper stories a game can set off. The base class writes none.
class CGameStories {
public:
    virtual ~CGameStories() = default;

    // Kind 1 a career hit milestone, 2 a career home-run milestone, 3 career wins.
    virtual void WriteMilestoneStory(int kind, CGameState& game, CPlayer* player, CPlayer* pitcher);
    // Situation 0..7 of a serious injury suffered in the game.
    virtual void WriteInjuryStory(int situation, CPlayer& player, CTeam& team, CGameState& game);
    // Kind 0 the game's recap (no player), 1 a three-homer game.
    virtual void WriteGameStory(int kind, CGameState& game, CPlayer* player);
    // Kind 2 a big hitting game, 3 hitting for the cycle.
    virtual void WriteBigGameStory(int kind, CGameState& game, CPlayer& player);
    // The season's honours, one story for the winners of every league (the second winner
    // is null, team 0, in a league of one league). Kind 1 Player of the Week, 2 Batter of
    // the Month, 3 Pitcher of the Month.
    virtual void WriteWeeklyMonthlyAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam,
                                              int secondTeam);
    // Kind 1 the batter award, 2 the pitcher award, 3 the rookie award.
    virtual void WriteSeasonAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam,
                                       int secondTeam);
};

// Never null: each points at the engine's default until the program or a test installs its
// own; whoever installs one puts the previous pointer back.
extern CGameStatistics* g_gameStatistics;
extern CGameAnnouncer* g_gameAnnouncer;
extern CGameScreen* g_gameScreen;
extern CGameStories* g_gameStories;

CGameStatistics& DefaultGameStatistics();
CGameAnnouncer& DefaultGameAnnouncer();
CGameScreen& DefaultGameScreen();
CGameStories& DefaultGameStories();
