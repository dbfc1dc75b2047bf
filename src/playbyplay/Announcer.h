// CAnnouncer: the program's announcer behind the engine's announcer seam. Every event the
// engine reports becomes lines of the game log (box\log<n>.txt, while the league's "Generate
// Game Logs" option is on) and, in a displayed game, radio-style commentary in the
// play-by-play box, one line at a time at the user's pace, drawn by the output it is given.
// An object installs itself as the seam for its lifetime and puts the previous one back when
// it goes.
//
// The commentary and log routines take no arguments: they read the event's digits and
// players from the game being announced (Game()). Every random choice is one draw in the
// order the routine makes its tests, so the same seed gives the same commentary.
#pragma once

#include <string>

#include "engine/GameSeams.h"
#include "playbyplay/CommentaryOutput.h"

class CGameState;
class CPlayer;
class CTeam;

// The batted-ball phrase held back to share one line with the direction phrase after it.
// Only one game is narrated at a time; every event clears the two flags.
extern std::string g_heldPhrase;
extern bool g_heldPhraseSet;
extern bool g_noHoldPhrase; // the kind phrase is said at once

// The league's play-by-play speed as stored (1..5); a damaged value counts as 3.
int GetEffectivePbpSpeed(int stored);

// How the commentary names a player: his nickname on a coin (never drawn without one), else
// his first, last or full name. Empty for no player, with no draw.
std::string ChoosePlayerName(const CPlayer* player);
// His errors this season at his position in today's game; a code that is no fielding
// position (designated hitter, pinch hitter or runner, a damaged byte) has none.
int SeasonErrorsAtGamePosition(const CPlayer* fielder);
// The player's batting this season against team number t, from his game log (only the
// entries in use, at most the season's games), into his m_recentBatting.
void ComputeBattingVsTeam(CPlayer& player, int team);
// His game of the day before, when his log holds 3 or more games and the last is dated
// yesterday, into his m_recentBatting; else that line stays empty.
void ComputeYesterdayBatting(CPlayer& player);

// "the pitcher" .. "the rightfielder" for positions 1..9; empty otherwise.
std::string DescribeFielder(int position);

class CAnnouncer : public CGameAnnouncer {
public:
    explicit CAnnouncer(CCommentaryOutput& output);
    ~CAnnouncer() override;
    CAnnouncer(const CAnnouncer&) = delete;
    CAnnouncer& operator=(const CAnnouncer&) = delete;

    // ---- The seam -------------------------------------------------------------------
    // The log lines, then (unless quick-simulated) the commentary of the code.
    void Announce(CGameState& game, int code) override;
    // The commentary alone: the pause line for 99, else the narration of the event's kind.
    void ShowCommentary(CGameState& game, int code) override;
    void ClearCommentaryBox(CGameState& game) override;
    // Shows one line in the box (scrolling from the 14th) and waits by the league's speed.
    void SayLine(CGameState& game, const std::string& text) override;
    // "5  Batting: ..." and "1    Pitching: ..." of half 0 (top) or 1 (bottom).
    void WriteHalfInningHeader(CGameState& game, int half) override;

    // The game the routines below work on; the seam calls set it.
    void Attach(CGameState& game) { m_game = &game; }
    CGameState& Game() const { return *m_game; }

    // ---- Phrase helpers -------------------------------------------------------------
    void SayLine(const std::string& text);
    // A batted ball's kind phrase: on a coin (always drawn) it is held for the direction
    // phrase, its "..." cut (from a phrase of 3 characters or less only when cutShortPhrases)
    // and one blank added; with g_noHoldPhrase or on a false coin it is said at once.
    void HoldOrSayKindPhrase(const std::string& phrase, bool cutShortPhrases);
    // The direction phrase, joined to a held kind phrase when the two make a line below 50
    // characters, else after the held phrase + "..." on its own line.
    void SayWithHeldPhrase(const std::string& direction);
    void SayExclamation();
    void SaySwing();

    // ---- Pitch narration and strikeouts -----------------------------------------------
    // Introductions, outs, count and delivery; also the whole commentary of a balk.
    void NarratePitch();
    void NarrateStrikeout();
    void NarrateCalledStrikeout();
    void NarrateSwingingStrikeout();
    void SayStrikeoutRemarks();
    // The pitcher's introduction marks him introduced first and ends with the pause for a
    // key, but for a reliever short of 5 innings; the home starter's opens the broadcast.
    void IntroducePitcher(bool isReliever);
    void IntroduceReliever(const CPlayer& pitcher, const CTeam& team, const std::string& name);
    void IntroduceStarter(const CPlayer& pitcher, const CTeam& team, const std::string& name);
    void SayPostseasonOpening();
    void SayAllStarOpening();
    void SayRegularOpening();
    void SayPostseasonFigures(const CPlayer& pitcher);
    void SayRegularFigures(const CPlayer& pitcher, const CTeam& team);
    // The batter at the plate; before his first plate appearance his season remarks (which
    // use his m_recentBatting as their work line), afterwards his game so far.
    void IntroduceBatter();
    void SayTodaysRemark(const CPlayer& batter);
    void SaySituationalRemark(const CPlayer& batter);
    void SaySeasonRemarks(CPlayer& batter);
    void SayLeaderRanks(const CPlayer& batter);

    // ---- Interruptions ------------------------------------------------------------------
    void NarrateInjury();
    // Clears m_commentaryShown: the next event starts a new box.
    void NarratePitchingChange();
    void NarrateDefensiveSubstitution();
    // Row 1 of an empty box, then the pause (skipped for a player the team does not know).
    void NarratePinchHitter();
    void NarrateBenchClearingFight();

    // ---- Summaries --------------------------------------------------------------------
    void NarrateHalfInningOver();
    void NarrateGameOver();
    // Adds this game's win to the game's copy of the series (the league's bracket is the
    // engine's to update).
    void NarrateSeriesState(int winner, int loser);
    void NarrateScoreState();

    // ---- Hit follow-ups -----------------------------------------------------------------
    void NarrateHitFollowUp();
    void NarrateFirstBigLeagueHit();
    void NarrateFirstBigLeagueHomeRun();
    void NarrateHittingStreak();
    void NarrateMultiHitGame();
    // The record remarks of the rows tried on this hit (kind 2 double, 3 triple, 4 home run,
    // 0 the common ones); then nothing is pending any more.
    void SayRecordRemarks(int kind);
    void SayRbiTotal();

    // ---- Batted-ball stages ------------------------------------------------------------
    // A ground ball told in stages: its kind, where it goes with the fielder's chance, the
    // fielding, the throw (to m_throwTarget 3 first, 2 second, 4 home) and the call at base
    // 1..4. They change nothing but the held phrase and write no log line.
    void SayGrounderKind();
    void SayGrounderDirection();
    void SayFielding();
    void SayThrow();
    void SayOutCall(int base);
    // A ball in the air: its kind, its zone and depth, the fielder's pursuit and the catch.
    void SayAirBallKind();
    // A liner off the pitcher that bounces to an infielder, who picks it up; the hit or the
    // out goes on from there.
    void SayBallOffThePitcher();
    void SayAirBallDirection();
    void SayFielderPursuit();
    void SayCatch();
    // The commentary of a fly, pop or line-drive out. The rare ball off the pitcher turns
    // the kind into a line drive and credits the pitcher an assist: only a displayed game
    // has it.
    void NarrateAirOut();

    // ---- Infield outs, double and triple plays ------------------------------------------
    // The rare ground ball off the pitcher credits him an assist: only a displayed game has
    // it. A double play taken to second by the fielder himself goes up the middle.
    void NarrateGroundOut();
    void NarrateForceOutAtSecond();
    void NarrateForceOutAtThird();
    void NarrateForceOutAtHome();
    void NarrateDoublePlayFailed();
    void NarrateDoublePlay();
    void NarrateTriplePlay();

    // ---- Errors ---------------------------------------------------------------------------
    void NarrateFieldingError();
    void NarrateDroppedBall();
    void NarrateThrowingError();
    // The error charged to a fielder: by name, or with the count to say and his position in
    // this game (in a postseason game only the two lines without a count).
    void SayErrorCharge(const CPlayer* fielder, int count);
    // "Charge an error to " or "That is an error by " and his last name.
    void SayShortErrorCharge(const CPlayer* fielder);
    // A ball that gets past a fielder: the single, then the error.
    void NarrateBallPastFielder();

    // ---- Base hits and home runs --------------------------------------------------------
    // The hits set the batted-ball kind, the difficulty and the throw target the stages
    // read; after an outfield single the engine reads the kind set here for the runners.
    void NarrateSingle();
    void SaySingleGroundBallLine();
    void NarrateDouble();
    void NarrateDoubleThrowIn();
    void NarrateTriple();
    // A liner, lazy fly or looper that falls in: its kind drawn, told through the air-ball
    // stages, then "it drops in" or "it falls in".
    void SayBallDroppingIn();
    // The ball fielder at the track, near the wall or at the warning track.
    void SayTrackLine();
    void NarrateHomeRun();
    // How far the last home run went; the hit follow-up says it.
    void SayHomeRunDistance();

    // ---- Close plays and runners moving up ----------------------------------------------
    void SayClosePlay();
    void NarrateRunnerAdvance();
    void NarrateNobodyMoved();

    // ---- Runners thrown out or not, steals, bunts, walks and pitches that get away -------
    // A runner's try for home or third after a catch or on a hit, the runner scoring while
    // the batter-runner goes for second, and the batter-runner thrown out at a base.
    void NarrateRunnerAdvanceTry();
    void NarrateOutStretching();
    void NarrateRunnerSentOnHit();
    // Steals of second and third (the double steal among them), pickoffs and the runner
    // doubled off after a line drive.
    void NarrateStealOfSecond();
    void NarrateStealOfThird();
    void NarratePickoff();
    void NarrateLineDriveDoublePlay();
    // The bunt's opening (type 0 sacrifice, 1 bunt for a hit, 2 squeeze): it aims the ball by
    // the fielder and makes it a bunt (kind 9) for the ground-ball stages that follow.
    void NarrateBuntSetUp(int buntType);
    void NarrateSacrificeBunt();
    void NarrateBuntLeadRunnerOut();
    void NarrateBuntForHit();
    void NarrateSqueeze();
    void NarrateHitAndRunMissed();
    void NarrateBuntFouledTwice();
    void NarrateBuntFoulStrikeout();
    // Ball four and the other free passes, the wild pitch, the passed ball and the ground
    // ball that hits a runner.
    void NarrateBall();
    void NarrateRunnerHitByBattedBall();
    void NarrateWildPitch();
    void NarratePassedBall();

    // ---- Game log ---------------------------------------------------------------------
    void WriteLogEntry(int code);
    void WriteBatterHeading();
    std::string DescribeFlyDirection() const;
    std::string DescribeGroundDirection() const;
    void LogStrikeout();
    void LogBall();
    void LogSingle();
    void LogDouble();
    void LogTriple();
    void LogHomeRun();
    void LogGroundOut();
    void LogAirOut();
    void LogRunnerAdvances();
    void LogTriplePlay();
    void LogDoublePlay();
    void LogForceOutAtSecond();
    void LogForceOutAtThird();
    void LogRunnerHitByBattedBall();
    void LogRunnerAdvanceTry();
    void LogOutStretching();
    void LogForceOutAtHome();
    void LogRunnerSentOnHit();
    void LogFieldingError();
    void LogDroppedBall();
    void LogThrowingError();
    void LogStealSecond();
    void LogLineDriveDoublePlay();
    void LogStealThird();
    void LogBallPastFielder();
    void LogSacrificeBunt();
    void LogBuntLeadRunnerOut();
    void LogBuntForHit();
    void LogSqueeze();
    void LogHitAndRunMissed();
    void LogWildPitch();
    void LogPassedBall();
    void LogPickoff();
    void LogPitchingChange();
    void LogDefensiveSubstitution();
    void LogPinchHitter();
    void LogHalfInningOver();
    void LogGameOver();
    void LogBatterUp();
    void LogInjury();
    void LogBuntFoulStrikeout();

    // Digit 1..4 of the event being announced.
    int Digit(int n) const;
    // The called narration and the looking line: a called third strike, or an ejection
    // (which the engine lets clear the called mark).
    bool IsCalledThirdStrike() const;

private:
    // The ball fielder as the chance and pursuit lines name him: full name or position and
    // last name, and on two coins a name of ChoosePlayerName.
    std::string NameBallFielder();
    // The steal of second (third false) or third: one narration, its bases as parameters.
    void NarrateSteal(bool third);
    // A stolen base's season or postseason count, the catcher's thrown-out record.
    void SayStolenBaseRemark(const CPlayer* runner);
    void SayCatcherRemark();
    // The pickoff's runner diving back, the tag and the call, safe or picked off.
    void SayPickoffSlide(const CPlayer* runner, int tagger, bool pickedOff);
    // The bunt put in play that beats the throw to first.
    void SayBuntSingle(int buntType);
    // Splits a code (not the pause) into the game's m_eventKind and m_eventDigits.
    void DecodeEvent(int code);
    void WriteLog(const std::string& line);
    // "5  Score: " order: the visitors first only when they lead.
    std::string ScoreText() const;

    CCommentaryOutput& m_output;
    CGameAnnouncer* m_previous;
    CGameState* m_game = nullptr;
};
