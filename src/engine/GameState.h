// CGameState: one baseball game in play and the routines that play it. It holds the whole
// state of the game (teams, park, count, outs, runners, line score, lineups and
// substitutes, the managers' choices, the description of the current batted ball, notes
// and the game log) and plays it pass by pass: the decisions of both sides, the pitch
// model, the resolution of the plate appearance, the runner moves and the end of each
// plate appearance. CGame (Game.h) extends it with the set-up from the league's files and
// the finish that books the result; the minor-league game reuses it with its own rules.
//
// Statistics are not kept here: every play is credited at once through the statistics
// seam (GameSeams.h); only the line score lives in the game. Nothing in a quick-simulated
// game draws, prompts or waits.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameNotes.h"
#include "engine/GameSeams.h"
#include "league/GameCodes.h"
#include "league/Park.h"
#include "league/Team.h"

class CCoach;
class CPlayer;
class CRecordBook;
class CInjuryType;
class CEra;

// The chances of a plate appearance on a scale of 300,000.
struct CPitchChances {
    int hit = 0;
    int single = 0;
    int doubles = 0;
    int triples = 0;
    int homeRuns = 0;
    int strikeout = 0;
    int walk = 0;
    int hitByPitch = 0;
};

// The first batter of a side to reach base on a hit, walk or hit by pitch (kept by the
// statistics; the game story tells from it how a no-hitter was lost). Player id 0: nobody yet.
struct CFirstBaserunner {
    int32_t m_playerId;
    int32_t m_inning;
    int32_t m_kind; // 1 single, 2 double, 3 triple, 4 home run, 5 walk, 6 hit by pitch
    int32_t m_outs; // 0..2
};

// Rows of the by-inning tables; innings beyond the last fold into it.
constexpr int BY_INNING_ROWS = 80;
constexpr int LINEUP_SLOTS = 9;
// m_pitcherBattingSlot when the designated hitter bats for the pitcher.
constexpr int PITCHER_SLOT_DESIGNATED_HITTER = 100;

class CGameState {
public:
    // Everything zero, false or null; the seams are the installed ones. A new game has
    // no teams: the set-up (or a test) puts them in.
    CGameState();
    virtual ~CGameState();
    CGameState(const CGameState&) = delete;
    CGameState& operator=(const CGameState&) = delete;

protected:
    // The same without the room of the game's lists: for a game that takes them, with their
    // room, from one before it (or reserves them itself).
    struct CListsUnreserved {};
    explicit CGameState(CListsUnreserved);
    // The first room of the game's lists, as a new game has it.
    void ReserveLists();

public:

    // ---- The game ----------------------------------------------------------------

    // Plays the game until it is over or the user quits; then, for a finished game, the
    // player of the game and the decisions and streaks.
    void Play();
    // After a finished plate appearance (or a running play that ended the half inning or
    // the game): the next batter, the change of sides, the innings and the end of the game.
    void EndPlateAppearance();

    // ---- The plate appearance ------------------------------------------------------

    // Draws the outcome (OUTCOME_...) of the current batter against the pitcher.
    int ChoosePitchOutcome();
    // Its first steps: the situation marks, the matchup lines and the chances of the
    // matchup (a winning streak may draw a coin here).
    CPitchChances ComputePitchChances();
    // The strategy, fatigue and warm-up factors; marks a pitcher past his limit tired.
    void AdjustPitchChances(CPitchChances& chances);
    // Resolves the outcome: the play, the count, the runs, the hit and the checks after it.
    int ResolvePlateAppearance(int outcome);
    // Puts the balls and strikes thrown before the deciding pitch into the count.
    void BuildPitchCount(int outcome);
    // Adds to the count (never to three strikes or four balls) and to the pitcher's pitches.
    void AddPitchesToCount(int balls, int strikes);
    // The count in which a plate appearance of the outcome ended; the short counts (up to
    // 3-2) come with a draw below shortCountBelow, else at most 2-1.
    void DrawPitchCount(int outcome, int shortCountBelow, int& balls, int& strikes);

    // ---- Runner moves --------------------------------------------------------------

    // The runner on first advances 1..3 bases, pushing the runners ahead of him.
    void AdvanceRunnerFromFirst(int bases);
    // The runner on second goes to third (mode 1) or home (mode 2).
    void AdvanceRunnerFromSecond(int mode);
    void ScoreRunnerFromThird();

    // ---- The state of the game -----------------------------------------------------

    // Defined here: the managers' choices ask them several times a pitch.
    bool AreBasesLoaded() const {
        return m_runnerOnFirst != nullptr && m_runnerOnSecond != nullptr && m_runnerOnThird != nullptr;
    }
    bool AreBasesEmpty() const {
        return m_runnerOnFirst == nullptr && m_runnerOnSecond == nullptr && m_runnerOnThird == nullptr;
    }
    bool IsTied() const { return m_runs[VISITORS] == m_runs[HOME]; }
    bool IsLeadingByOneToThree(int team) const {
        const int d = GetRunLead(team);
        return d >= 1 && d <= 3;
    }
    bool IsLeading(int team) const { return GetRunLead(team) > 0; }
    bool IsTrailingByOneToThree(int team) const {
        const int d = GetRunDeficit(team);
        return d >= 1 && d <= 3;
    }
    bool IsBlowout() const { return std::abs(m_runs[VISITORS] - m_runs[HOME]) >= 8; }
    bool IsCloseGame() const { return std::abs(m_runs[HOME] - m_runs[VISITORS]) <= 3; }
    bool IsFirstBaseOpenWithRunnerInScoringPosition() const {
        return m_runnerOnFirst == nullptr && (m_runnerOnSecond != nullptr || m_runnerOnThird != nullptr);
    }
    int CountRunnersOnBase() const {
        return (m_runnerOnFirst != nullptr) + (m_runnerOnSecond != nullptr) + (m_runnerOnThird != nullptr);
    }
    int GetRunLead(int team) const {
        const int own = team == HOME ? HOME : VISITORS;
        return std::max(0, m_runs[own] - m_runs[1 - own]);
    }
    int GetRunDeficit(int team) const {
        const int own = team == HOME ? HOME : VISITORS;
        return std::max(0, m_runs[1 - own] - m_runs[own]);
    }
    // The team's pitcher on the mound is its first closer.
    bool IsCloserPitching(int team) const;
    // The next batter of the batting order is weaker than the current one against the
    // pitcher's hand.
    bool IsOnDeckBatterWeaker();
    // The home team bats in the ninth inning or later and leads.
    bool IsWalkOffSituation() const;
    // The fielding team's player at position 1..9, else null.
    CPlayer* GetFielder(int position) const {
        if (position < 1 || position > 9)
            return nullptr;
        const CTeam* side = m_teams[m_fieldingTeam].get();
        return side != nullptr ? side->m_fielders[position - 1] : nullptr;
    }
    // The row of the by-inning tables for the current inning (innings past the last row
    // fold into it).
    int InningRow() const { return std::clamp(m_inning, 1, BY_INNING_ROWS) - 1; }
    // Time of game in minutes, stored in m_durationMinutes.
    int ComputeGameDuration();

    // Appends a note to the game notes printed under the box score.
    void AddGameNote(const std::string& text);
    // One line of the game log; nothing when the log could not be opened.
    void WriteLogLine(const std::string& line);
    // The on-screen pause of the commentary, through the game screen.
    void PauseForKey();
    // The game screen's wait for a key or a click after a pause.
    void WaitForKeyOrClick();

    // ---- Statistics (forwarded to the statistics seam) ------------------------------

    void CreditBatterEvent(int plateAppearances, int atBats, int hits, int singles, int doubles, int triples,
                           int homeRuns, int rbi, int walks, int strikeouts, int hitByPitch, int unused11,
                           int unused12, int unused13, int sacrificeHits, int sacrificeFlies);
    void CreditPitcherEvent(int battersFaced, int atBats, int outs, int hits, int singles, int doubles,
                            int triples, int homeRuns, int runs, int earnedRuns, int walks, int strikeouts,
                            int hitBatsmen, int unused13, int wildPitches, int balks, CPlayer* pitcher);
    void CreditRunnerEvent(int runs, int stolenBases, int caughtStealing, CPlayer* runner);
    void CreditFielderEvent(int position, int assists, int putouts, int errors, int doublePlays);
    void ChoosePlayerOfTheGame();
    void CreditDecisionsAndStreaks();
    void UpdateStandings();
    void ReportPlayerFeats();
    bool WriteBoxScore(bool counting);
    void ComputeLeagueLeaderRanks();

    // ---- Announcer, game screen, stories (forwarded) -------------------------------

    // Splits the code into m_eventKind and m_eventDigits and reports it.
    void Announce(int code);
    void ShowCommentary(int code);
    void ClearCommentaryBox();
    void SayLine(const std::string& text);
    void WriteHalfInningHeader(int half);
    void DrawGameScreen();
    void DrawLineScore();
    void AskPitchingStrategy();
    void AskDefensiveAlignment();
    void AskOffensiveStrategy();
    void AskContinue();
    void WriteMilestoneStory(int kind, CPlayer* player, CPlayer* pitcher);
    void WriteInjuryStory(int situation, CPlayer& player, CTeam& team);

    // ---- Plays, decisions and substitutions built on this core ---------------------

    // Computer manager.
    void CopyManagerTendencies();
    // 1 pitching strategy, 2 defensive alignment (fielding team), 3 offensive strategy.
    void RunManagerDecision(int decision);
    bool ShouldChangePitcher(int team);
    void ChangePitcher(int team);
    // Asked after every play; the pitchers of record change only with the lead.
    void UpdatePitchersOfRecord() {
        const int leader = m_runs[VISITORS] > m_runs[HOME] ? 0 : m_runs[VISITORS] < m_runs[HOME] ? 1 : 2;
        if (leader != m_leader)
            ChangePitchersOfRecord(leader);
    }
    // The lead is now the leader's (0, 1, or 2 for a tie).
    void ChangePitchersOfRecord(int leader);
    void ComputePitchLimit(CPlayer& player);
    void CheckStartingPitcher(int team);
    bool ShouldPinchHit(int team);
    // The batting team's pinch hitter: the decision's pick, else ChoosePinchHitter.
    void MakePinchHitter(int team);
    // The best pinch hitter of m_currentTeam against the pitcher's hand (the second best
    // when the game is not close and at most one runner is on); 0 for none.
    int ChoosePinchHitter();
    bool ShouldPinchRun(int team);
    void MakePinchRunner(int team);
    void AnnounceDefensiveChanges();
    // Every entry holds a player and a position; strict: no pinch hitter or runner either.
    bool IsLineupComplete(const CTeam& team, bool strict) const;
    // The computer's defence at the change of sides, on the fielding team.
    void RepairDefense();
    void MakeLateDefensiveReplacements(int team);
    // On m_currentTeam at set-up: injured players out of the lineup, open positions filled.
    void FillLineupHoles();
    // The same on the team, with the day's starter (its m_fielders[0]) held out: a thin
    // roster never sends him to fill a hole in the field.
    void FillLineupHolesAroundStarter(CTeam& side);
    // After a game, both teams' players: in the game or removed becomes available again; a
    // player who plays hurt is day-to-day; tired and injured players stay so.
    void ResetGameStatuses();
    // The same for one player.
    static void ResetGameStatus(CPlayer& player);
    // Each lineup player of the team is in the game (status 1), or injured (5) while he
    // still has injury days.
    void MarkLineupInGame(CTeam& team);
    // The same for one lineup player.
    static void MarkInGame(CPlayer& player);

    // The lineup primitives every substitution goes through (team index 0/1 of the team).
    // Both ignore a request they cannot carry out.
    void PutPlayerInLineup(int slot, int playerId, int position, CTeam& team, int teamIndex);
    void SetLineupPosition(int slot, int position, CTeam& team, int teamIndex);
    // On m_currentTeam's game lineup: the first of positions 2..9 (10 with the designated
    // hitter) that nobody holds, else 0; the first slot holding a position, else 0; no
    // entry holds the designated hitter.
    int FindOpenPosition() const;
    int FindSlotOfPosition(int position) const;
    bool HasNoDesignatedHitter() const;
    // m_currentTeam has an available substitute for the lineup position.
    bool HasBenchPlayerFor(int position) const;
    // Searches of m_currentTeam's players; each answers a player id or 0.
    int FindSubstituteForPosition(int position);
    int FindFielderForPosition(int position);
    int GetDepthChartBackup(int position) const;
    // The position of a weaker hitter in the field whom the player can replace, else 0.
    int FindWeakerFielderPosition(const CPlayer& player) const;

    // Running plays; true (non-zero) when the play took the place of the pitch.
    int HitAndRun();
    bool StealSecond();
    bool StealThird(bool doubleSteal);
    // linesDerived: an earlier kind of this pass derived the pitcher's lines, and a kind that
    // does not happen changes nothing but the draws, so they still stand.
    bool TryPitchEvent(int kind, bool linesDerived = false);
    bool TryPickoff();
    void PitchOut();

    // Resolvers of the outcome.
    bool ResolveBunt(int kind);
    // The two fouls of a bunt and the bunt pitch, each counted as the game's rules say.
    void FoulBuntToTwoStrikes();
    void AddBuntPitch();
    void ResolveSingle();
    void ResolveDouble();
    void ResolveTriple();
    void ResolveHomeRun();
    void ResolveBallInPlay();
    void ResolveStrikeout();

    // A fielder's error on the play (position 1..9, whether he only fields the ball, the
    // base he throws to 0..4); true when an error happened and was played out.
    bool CheckFieldingError(int position, bool noThrow, int base);

    // Injuries: true when the player was hurt in the situation 0..7 (and the injury
    // recorded and reported).
    bool CheckForInjury(CPlayer& player, int situation);
    // A type of the injury table for the situation key 1..8 and the length, or null.
    const CInjuryType* ChooseInjuryType(int key, int days);
    // Records the injury's game marks and writes it to the logs, the notes and the paper.
    void ReportInjury(CPlayer& player, int teamIndex, int situation, const CInjuryType& type);
    // The replacements after an injury or an ejection: a human side chooses on the lineup
    // change screen, the computer at once.
    void ReplaceInjuredRunner();
    void ReplaceInjuredBatter();
    void ReplaceEjectedBatter(int slot);
    void ReplaceInjuredFielder();
    void ReplaceInjuredPitcher();

    // After every batter.
    void UpdateBullpenWarmUp();
    void CheckSimulationAlerts();
    // Whether an alert may still switch this game to the game screen: a quick game of the
    // league's own (not an out-of-town one) with a jump option on, whose set-up kept its
    // players as it found them.
    bool MayShowSimulationAlert() const;

    // ---- Out-of-town games, Simulate mode and the simulation alerts -----------------

    // One pass of the loop for a game of the day played alongside a displayed game: nothing
    // once the game is over; the player of the game and the decisions when it ends.
    void PlayPlateAppearance();

    // ---- Attendance, gate money and the exported result -----------------------------

    // The crowd of the game (m_attendance) from the park and the home team's fans, record
    // and ticket price; in the regular season also whether it is a sellout (m_sellout).
    void ComputeAttendance();
    // The money of a finished counting game when the league keeps finances: both
    // organisations' share of salaries and income, and the home team's gate.
    void BookGameFinances();
    // The bytes of EXPIMP\GAME<n>.EXP for the league's other copies (ExportResults.h): both
    // teams, their organisations' players with this game's lines, and the result. Writes
    // nothing and changes nothing: the teams' lists stay the game's.
    std::string ExportedResult();

    // ---- The computer manager: strategy, pinch hitting, pitching changes -----------

    // The three strategy choosers; each stores its default code first.
    void ChoosePitchingStrategy();
    void ChooseDefensiveAlignment();
    void ChooseOffensiveStrategy();
    // The pinch-hit rules of every era setting but Often (after the common checks).
    bool ShouldPinchHitStandard(int team);
    // A clearly better hitter than the current batter against the pitcher on the mound,
    // stored as the chosen substitute.
    bool FindPinchHitter();
    // m_currentTeam's available bats into its m_candidates, best first against the hand of
    // the pitcher on the mound (a regular rested today only while his team is not leading);
    // false when there is none.
    bool CollectPinchHitters();
    // The relief rules of every era setting but Very Often (after the common checks).
    bool ShouldChangePitcherStandard(int team);
    // 0 mop-up, 1 middle relief, 2 set-up, 3 closer.
    int ChooseReliefRole(int team);
    // m_currentTeam's available relievers of the role into its m_candidates.
    void CollectRelieversForRole(int role);
    // Player ids of m_currentTeam, 0 for none; side 1 a left-handed, 2 a right-handed batter.
    int ChooseRelieverId(int role, int side);
    int ChooseAnyReliever();
    bool IsBatterRightHanded() const;
    // A reliever clearly stronger against this batter, stored as the chosen substitute.
    bool FindPlatoonReliever();
    bool IsBullpenShort(int team) const;

    // ---- Base running and batted balls ----------------------------------------------

    // The runner on second (base 2) or third (base 3) is sent on a hit or tags up after a
    // catch: a computer base-running side always goes, a human side is asked (Y/N).
    bool AskSendRunner(int base, bool tagUp);
    // The runner on third tries to score, the runner on second tries for third, on the
    // throw of the outfielder at m_ballFielder.
    void SendRunnerHome(bool tagUp);
    void SendRunnerToThird(bool tagUp);
    // On a throw home (result 1, a play at the plate) the runner on first tries for second.
    bool TryExtraBaseOnThrow(int result);
    // On an outfield single: the ball gets past the fielder, every runner takes two bases.
    bool TryBallPastFielder();

    // Air balls caught and turned into double or triple plays (the runner of base 1..3).
    void PlayLineDriveDoublePlay(int base);
    void PlayLineDriveTriplePlay();
    // Ground-ball plays; batter safe: the fielder's choice, else the out that ends the inning.
    void PlayGroundOut();
    void PlayForceAtSecond(bool batterSafe);
    void PlayForceAtThird(bool batterSafe);
    void PlayForceAtHome(bool batterSafe);
    void PlayGroundBallDoublePlay();
    void PlayGroundBallTriplePlay();

    // The batter-runner thrown out at first (right fielder on a single), second (stretching
    // a single) or third (stretching a double).
    void ThrowOutBatterRunner(int base);
    // The park's wall height behind zone 1..9 (8 and 9 are the gaps of sectors 3 and 5);
    // 8 feet for any other zone.
    int GetWallHeight(int zone) const;

    // ---- Seams this game reports through --------------------------------------------

    CGameStatistics* m_statistics;
    CGameAnnouncer* m_announcer;
    CGameScreen* m_screen;
    CGameStories* m_stories;

    // ---- Shared members ------------------------------------------------------------

    std::vector<std::unique_ptr<CPlayByPlayLine>> m_pbpLines; // since the box was last cleared
    std::vector<const CInjuryType*> m_injuryCandidates;       // not owned
    CGameNoteLines m_gameNotes;
    std::unique_ptr<CGameNoteLine> m_currentNote;
    CCoach* m_scoutingDirector = nullptr; // not owned
    bool m_quickSim = false;
    int m_paOutcome = 0;
    uint8_t m_errorOnPlay = 0;
    uint8_t m_inningExtendedByError = 0; // every later run of the half inning is unearned
    uint8_t m_singleCancelled = 0;
    uint8_t m_injuryStoppage = 0;
    uint8_t m_batterStaysUp = 0;    // the batting order is not advanced
    uint8_t m_runningPlayEnded = 0; // a running play took the place of the pitch
    int m_runsThisPlay = 0;
    bool m_settingUp = false;
    bool m_warmUpRule = false;
    // The two bullpen rows of each team under the warm-up rule: player ids, 0 empty. Only the
    // lineup change screen fills them.
    int m_bullpen[2][2] = {};
    bool m_commentaryShown = false;
    bool m_boxFaded = false; // the play-by-play box has faded in since the last full redraw
    bool m_simulateUntil = false;
    bool m_backToPitch = false;
    bool m_gameOver = false;
    std::vector<CPlayer*> m_scoringLog;                   // scorers of the current plate appearance
    std::vector<CPlayer*> m_slotPlayers[2][LINEUP_SLOTS]; // everybody who batted in each slot
    std::vector<CPlayer*> m_pitchersUsed[2];              // starter first
    CPlayer* m_runnerOnFirst = nullptr;
    CPlayer* m_runnerOnSecond = nullptr;
    CPlayer* m_runnerOnThird = nullptr;
    CPlayer* m_batter = nullptr;
    CRecordBook* m_recordBook = nullptr; // not owned
    std::FILE* m_logFile = nullptr;      // box\log<n>.txt, open for the whole game
    std::unique_ptr<CPark> m_park;
    int m_gameNumber = 0; // schedule game id; 5000 the all-star game, 0 an exhibition
    int m_inningsPlayed = 0;
    int m_simulateUntilInning = 0;
    int m_pbpLineCount = 0;
    int m_screenMode = 0;

    // The current batted ball.
    int m_ballFielder = 0;
    int m_throwReceiver = 0;
    int m_ballDepth = 0; // 0 normal, 1 short, 2 shallow, 3 deep
    int m_groundBallDirection = 0;
    int m_airBallZone = 0;
    int m_battedBallKind = 0;
    int m_throwTarget = 0;
    int m_playDifficulty = 0;
    uint8_t m_outcomeChanged = 0;
    int m_changedOutcome = 0;
    int m_pendingFielder = 0;
    int m_pendingBall = 0; // the pitch of a steal: 1 a ball, 0 a strike, counted after the play
    int m_pendingLocation = 0;
    int m_pendingInOutfield = 0;
    int m_pendingExtraBase = 0;
    int m_homeRunDistance = 0;
    uint8_t m_noRbiOnPlay = 0;
    uint8_t m_pitcherCoversFirst = 0;
    uint8_t m_firstBasemanUnassisted = 0;
    int m_strikeoutsThisInning = 0;

    int m_eventKind = 0;
    int m_eventDigits[4] = {};      // d1..d4 of the last announced event
    uint8_t m_humanControl[8] = {}; // area x 2 + team
    bool m_substituteChosen = false;
    bool m_ready = false;
    bool m_sellout = false;
    std::unique_ptr<CTeam> m_teams[2]; // 0 visitors, 1 home
    CTeam* m_currentTeam = nullptr;
    int m_balls = 0;
    int m_strikes = 0;
    int m_extraBalls = 0;
    int m_extraStrikes = 0;
    int m_outs = 0;
    bool m_quit = false;
    bool m_seriesDecidingGame = false;
    bool m_exportFlag = false;
    // The user asked, before the game's step opened, for its result to be exported
    // (AskToExportResults): a finished counting game writes it in that step (ExportGameResult).
    bool m_exportResult = false;
    CPlayer* m_winningPitcher = nullptr;
    CPlayer* m_losingPitcher = nullptr;
    CPlayer* m_injuredPlayer = nullptr;
    CPlayer* m_startingPitchers[2] = {}; // the pitcher on the mound for each team
    CPlayer* m_chosenSubstitute = nullptr;
    int m_runs[2] = {};
    int m_hits[2] = {};
    int m_errors[2] = {};
    int m_battingTeam = 0;
    int m_fieldingTeam = 1;
    int m_pitchingStrategy = 0;
    int m_offensiveStrategy = 0;
    int m_defensiveAlignment = 0;
    int m_battingOrderSlot[2] = {}; // 0..8
    int m_seriesWins[2] = {};
    int m_managerTendencies[12] = {};
    int m_inning = 0;
    int m_leader = 0; // 0, 1, or 2 for a tie
    bool m_nonCounting = false;
    bool m_backgroundGame = false;
    // The set-up kept the players' records to give back: a game that kept nothing (played
    // through by its creator) never hands itself to the screen.
    bool m_keptAtSetUp = true;
    bool m_outOfTownScoreboard = false;
    CPlayer* m_pitcher = nullptr;
    CPlayer* m_playerOfTheGame = nullptr;
    CPlayer* m_savePitcher = nullptr;
    int m_seriesGameNumber = 0;
    int m_seriesWinsNeeded = 0;
    int m_postseasonRound = 0;
    int m_durationMinutes = 0;
    int m_attendance = 0;
    int m_runsByInning[BY_INNING_ROWS][2] = {};
    int m_hitsByInning[BY_INNING_ROWS][2] = {};
    int m_errorsByInning[BY_INNING_ROWS][2] = {};
    int m_pitcherBattingSlot[2] = {}; // PITCHER_SLOT_DESIGNATED_HITTER with the designated hitter
    bool m_useDH = false;
    bool m_postseasonGame = false;
    bool m_recordSetThisGame = false;
    CFirstBaserunner m_firstBaserunner[2] = {}; // by batting team

    // The game loop.
    uint8_t m_started = 0;
    uint8_t m_redrawNeeded = 0;
    uint8_t m_skipPause = 0;
    uint8_t m_savedHumanControl[8] = {};
    uint8_t m_alertShown = 0;
    int m_lastOutcome = 0;
    int m_previousOutcome = 0;

    // The plate appearance.
    uint8_t m_runnersInScoringPosition = 0;
    uint8_t m_closeAndLate = 0;
    uint8_t m_batterBatsRight = 0;

    // Runner moves, base running and substitutions.
    CPlayer* m_movingRunner = nullptr;
    uint8_t m_stealMark = 0;
    uint8_t m_hitAndRunMissed = 0;
    uint8_t m_defensiveChangePending[LINEUP_SLOTS] = {};
    uint8_t m_pitchingChangePending = 0;
    uint8_t m_mustReplacePitcher[2] = {}; // the pitcher has to leave: pinch-hit for or hurt
    uint8_t m_teamHadInjury[2] = {};      // a player of that side was injured in this game
    uint8_t m_ejectedFlag = 0;
    uint8_t m_calledThirdStrike = 0;
    int m_questionableCalls = 0; // questionable called third strikes the commentary told

    // The computer manager.
    uint8_t m_closerIn[2] = {}; // the manager has gone to his closer

    // Base running and batted balls.
    uint8_t m_hitAndRunOn = 0; // the batter made contact on the hit-and-run; cleared after him

    // ---- Minor-league game ----------------------------------------------------------
    // The level of a farm game (1 AAA, 2 AA, 3 A; MinorLeagueGame.h), 0 for a game of the
    // league. The shared routines test IsMinorLeague() wherever the farm game's own rule
    // differs from the major-league one.
    int m_minorLevel = 0;
    bool IsMinorLeague() const { return m_minorLevel != 0; }

    // The farm game's own rules, called from the shared routines where they differ
    // (MinorLeagueRules.cpp).
    // The deciding count straight into the count: the drawn pitches and those of the running
    // plays before it (m_extraBalls, m_extraStrikes), at most 3-2; the pitcher's pitches grow.
    void BuildMinorLeaguePitchCount(int outcome);
    // The count of a wild pitch or passed ball (ballEvent) or balk, kept for the deciding count.
    void DrawMinorLeaguePitchEventCount(bool ballEvent);
    // The runners' extra bases after a single through the infield (batter on first already).
    void TakeExtraBasesOnMinorLeagueInfieldSingle(int direction);
    void ChooseMinorLeagueOffensiveStrategy();
    bool ShouldChangeMinorLeaguePitcher(int team);
    // The best of the spare pitchers who may come in (a random one in a blowout), 0 for none.
    int ChooseAnyMinorLeagueReliever();
    // A game in the player's farm batting line of the level; a game (and a start) in the
    // pitcher's farm pitching line of the level.
    void CountMinorLeagueBatterGame(CPlayer& player);
    void CountMinorLeaguePitcherGame(CPlayer& pitcher, bool started);

protected:
    // One pass of the loop: the decisions, the running plays, the pitch and its end. An
    // out-of-town pass asks the alignment even for a normal-defence pitch and runs the pitch
    // events after a pitch-out too.
    void PlayPass(bool outOfTown = false);

    // Out-of-town games and the simulation alerts: what only the full game (CGame) holds.
    // One batter for each of the day's other games.
    virtual void AdvanceOtherGames() {}
    // An alert switched this quick-simulated game to display: the park pictures and the
    // players' file.
    virtual void PrepareDisplayAfterAlert() {}
    // Just before the end of the game is credited (the players' game logs among it).
    virtual void BeforeGameLogsCredited() {}
    // Leaving Simulate mode: the game screen's background and a fresh game screen.
    void ResumeDisplay();
    // The user chose Simulate at a prompt: the computer manages both sides until the inning.
    void EnterSimulateMode();
    // The offence's steal of second or third or double steal by the runners and the catcher.
    void ChooseSteal();
    // A hit of the current batter of kind 1..4 (the at-bat log entry of this at-bat).
    void LogHitInAtBatLog(int kind);
    void BookRunsOfPlay();

    // Base running and batted balls.
    // The play turns into another outcome (1, 2 or 10), played once more by its resolver.
    void ChangeOutcome(int outcome, int fielder, int location, int inOutfield, int extraBase = 0);
    // A player hurt on the play: the announcement, the pause and his replacement.
    void StopForInjury(int code, void (CGameState::*replace)());
    // The runs of a running play: no RBI; unearned when every run of it is.
    void BookRunsWithoutRbi(bool unearned);
    // The strike or ball of a steal attempt, drawn before the jump and counted after it.
    bool DrawStealPitchIsStrike(bool pitchOut);
    void CountStealPitch(bool strike);
    // Runners of the play: one base each, and the batter to first.
    void MoveEveryRunnerOneBase();
    void ScoreEveryRunner();
};

// The fence distance of the game's park in sector 1..7; 0 for any other sector.
int GetFenceDistance(int sector, const CGameState& game);

// The game lineup entry of batting-order slot 0..8.
inline CGameLineupEntry& LineupSlot(CTeam& team, int slot) { return team.m_gameLineup[slot + 1]; }
inline const CGameLineupEntry& LineupSlot(const CTeam& team, int slot) { return team.m_gameLineup[slot + 1]; }
// The listed player of slot 0..8, or null.
CPlayer* FindLineupPlayer(const CTeam& team, int slot);
// The batting-order slot 0..8 whose entry holds the id, or -1 (also for id 0).
int FindLineupSlot(const CTeam& team, int playerId);
// The players' monthly line of the league's month: 0 April .. 5 September; earlier months
// count as April, later ones as September.
int CurrentMonthIndex();

// ---- The computer manager -------------------------------------------------------------

// A playing-style setting of the league's era (-2 .. 2 when sound); 0 without an era.
int GetEraSetting(int32_t CEra::*setting);
// 2, 3 or 4: the first of the entries three days ago, two days ago and yesterday of the
// player's recent pitches above 20; 0 when none is.
int GetHeavyPitchingDay(const CPlayer& player);
// The pitcher of 1-based rotation slot k when he is on the team's list, else null.
CPlayer* FindRotationPitcher(const CTeam& team, int k);
// A farm pitcher's strength against the batter: his value against the batter's side, 1.2 times
// when he throws with the batter's hand (MinorLeagueRules.cpp).
int MinorLeagueStrengthAgainst(const CPlayer& pitcher, const CPlayer& batter);
// A game pitched (and started) in the pitcher's week line, his season or postseason line,
// and in the regular season his line of the month and his home or road line (team index).
void CountPitcherGame(CPlayer& pitcher, int teamIndex, bool started);
