// Challenge-mode scoring: the formula, the verification record score.dat, the history lines
// and the score screen.
#include "ui/ChallengeScore.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

#include "common/helpers.h"
#include "league/League.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/window.h"
#include "ui/MessagePanel.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// The layout shares one centre line: 310 + 400 / 2 = 510 for the panel and 435 + 150 / 2 = 510 for
// the trophy, so moving the panel means moving CENTRE_X, TROPHY_X and the Close button with it.
// The trophy ends at 260 + 270 = 530, just above the champion's score line at 540.
constexpr int PANEL_LEFT = 310;
constexpr int PANEL_TOP = 200;
constexpr int PANEL_WIDTH = 400;
constexpr int PANEL_HEIGHT = 415;
constexpr int PANEL_ALPHA = 200;
constexpr int PANEL_TILE = 11;
constexpr int CENTRE_X = 510;
constexpr int TROPHY_X = 435;
constexpr int TROPHY_Y = 260;
constexpr int TROPHY_WIDTH = 150;
constexpr int TROPHY_HEIGHT = 270;
constexpr int CHAMPION_SCORE_Y = 540;
constexpr int SCORE_Y = 260;
constexpr int VERDICT_GAP = 25;
constexpr int HEADLINE_Y = 210;
constexpr int HEADLINE_GAP = 20;
// Inside the frame's brass edges.
constexpr int TEXT_WIDTH = PANEL_WIDTH - 24;

// The team's name and the headline stand 20 pixels apart: the large heading font where its
// line fits that, else the next smaller one, so that the two lines never touch.
int HeadlineFont() {
    for (const int font : {16, 15})
        if (const CFont* face = ScreenFont(font); face != nullptr && face->CellHeight() <= HEADLINE_GAP)
            return font;
    // Reached when neither larger font is loaded and low enough; this one is taken without a
    // height check.
    return 5;
}
// A score of at least this leaves score.dat; above it the user is told where it is.
constexpr int SCORE_FILE_THRESHOLD = 80;
constexpr int MAX_SCORE = 100;
constexpr int MAX_POSTSEASON_SERIES = 4;
constexpr int MAX_POSTSEASON_ROUNDS = 4;

// Indexed by score / 10, so the last entry answers to 100 alone. The null entry must never be
// returned, as a std::string cannot be built from it; ChallengeVerdict handles that band before it
// looks here.
const char* const VERDICTS[] = {
    "This is a terrible score! Job suggestion: Clubhouse Cleaner",
    "This is a very bad score! Job suggestion: Grounds Crew Member",
    "This is a bad score! Job suggestion: Bat Boy",
    "This is a rather weak score! Job suggestion: Official Scorer",
    "This is an average score! Job suggestion: 1st Base Coach",
    nullptr, // the coin decides
    "This is a good score! Job suggestion: Assistant Manager",
    "This is a very good score! Job suggestion: Team Manager",
    "This is an excellent score! Job suggestion: General Manager",
    "This is a brilliant score! Job suggestion: Team Owner",
    "This is the PERFECT score! Job suggestion: League Owner",
};
constexpr int COIN_BAND = 5;

// A stored percentage that is not a number or lies outside 0..1 must not reach the rounding.
double ClampWinPct(double winPct) {
    // Tested first because every comparison with NaN is false, so std::clamp would hand it back
    // unchanged.
    if (std::isnan(winPct))
        return 0;
    return std::clamp(winPct, 0.0, 1.0);
}

// Empty bracket slots hold 0, and a number no team of the league has matches nothing.
bool IsLeagueTeam(int number, const CLeague& league) {
    return number >= 1 && number <= league.GetTeamCount();
}

void AppendScoreHistory(const std::string& name, int score) {
    g_league->AppendLeagueHistory("~");
    g_league->AppendLeagueHistory("5   " + name + " CHALLENGE MODE SCORE: " + IntToString(score));
    g_league->AppendLeagueHistory("~");
}

// History lines and screen for one scored team.
void ReportScore(const CTeam& team, const CTeamChallengeScore& score, bool scoreFileSaved) {
    const std::string name = ToUpperLatin1(team.GetName());
    // The history is written before the screen opens, since ShowChallengeScore returns only once
    // the user has closed it.
    AppendScoreHistory(name, score.m_score);
    ShowChallengeScore(name, score.m_score, score.m_isChampion, scoreFileSaved);
}
} // namespace

// Worked example: a .600 champion of market size 5 with 11 postseason wins and 3 losses gets 300 -
// 105 + 11 - 6 + 10 = 210, plus 40 for the title, so raw is 250 and the score 250 * 100 / 350,
// about 71.
CTeamChallengeScore ComputeTeamChallengeScore(const CTeam& team, const CLeague& league) {
    CTeamChallengeScore result;
    const int number = team.m_number;
    const bool inLeague = IsLeagueTeam(number, league);
    result.m_winPct = ClampWinPct(team.m_winPct);
    // Kept at 1 or more because the formula divides by it: the bonus runs from 50 in the smallest
    // market down to 5 in the largest.
    result.m_marketSize = std::clamp<int>(team.m_marketSize, 1, 10);

    // Without this guard a team numbered 0 would match the empty bracket slots, and an unset
    // champion too.
    if (inLeague)
        for (int series = 0; series < MAX_POSTSEASON_SERIES; ++series)
            for (int round = 0; round < MAX_POSTSEASON_ROUNDS; ++round)
                for (int side = 0; side < 2; ++side) {
                    if (league.m_seriesTeams[series][side][round] != number)
                        continue;
                    result.m_postseasonWins += league.m_seriesWins[series][side][round];
                    // The losses are the other side's wins in the same series, so a series won 4
                    // to 2 adds 4 and 2.
                    result.m_postseasonLosses += league.m_seriesWins[series][1 - side][round];
                }
    result.m_isChampion = inLeague && league.m_champion == number;

    // Half a point per thousandth of the winning percentage, giving 0 to 500.
    const int points = RoundToInt(result.m_winPct * 1000 / 2);
    double raw =
        points - 105 + result.m_postseasonWins - 2 * result.m_postseasonLosses + 50 / result.m_marketSize;
    if (result.m_isChampion)
        raw += 40;
    // No games at all is asked first, because a team that missed the postseason also has zero
    // losses and would otherwise collect the bonus for an unbeaten run.
    if (result.m_postseasonWins + result.m_postseasonLosses == 0)
        raw -= 50;
    else if (result.m_postseasonLosses == 0)
        raw += 40;
    result.m_raw = raw;
    // A raw value of 350 makes 100; anything beyond, or below zero, is cut off here, while m_raw
    // keeps the uncut figure.
    result.m_score = std::clamp(RoundToInt(raw * 100 / 350), 0, MAX_SCORE);
    return result;
}

CChallengeScoreTable BuildChallengeScoreTable(const CTeam& team, const CLeague& league,
                                              const CTeamChallengeScore& score) {
    CChallengeScoreTable table;
    // The copy below takes the whole name array, so both arrays must have the same size.
    static_assert(sizeof(table.m_teamName) == sizeof(team.m_name));
    std::memcpy(table.m_teamName, team.m_name, sizeof(table.m_teamName));
    table.m_year = league.m_year;
    table.m_gamesPlayed = team.m_gamesPlayed;
    table.m_wins = team.m_wins;
    table.m_losses = team.m_losses;
    // Taken from the score, not the team, so that the record holds the clamped figures the formula
    // used; the market size below likewise.
    table.m_winPct = score.m_winPct;
    table.m_postseasonWins = score.m_postseasonWins;
    table.m_postseasonLosses = score.m_postseasonLosses;
    table.m_marketSize = score.m_marketSize;
    table.m_isChampion = score.m_isChampion ? 1 : 0;
    table.m_score = score.m_score;
    // Comes after the last field is set; WriteScoreFile then writes the table's bytes as they
    // stand.
    table.Seal();
    return table;
}

std::string ScoreFilePath() { return ResolvePath(ProgramPath("score.dat")); }

// The file is the table's memory image, so a change to the struct's layout changes the file
// format. On failure the user is told at once, and the false result keeps ShowChallengeScore from
// announcing a saved record.
bool WriteScoreFile(const CChallengeScoreTable& table) {
    const std::string path = ScoreFilePath();
    if (WriteWholeFileAtomic(path, &table, sizeof(table)))
        return true;
    ShowMessage("Could not write the score file :", path);
    return false;
}

// Scores each human-managed team in turn, one screen after another. Each pass loads into a new
// CTeam, so a failed load cannot show the previous team's fields. No score.dat is written here.
void ComputeChallengeScore() {
    const CLeague& league = *g_league;
    for (int number = 1; number <= league.GetTeamCount(); ++number) {
        // A record that cannot be read stays zero: not human-managed.
        const auto team = std::make_unique<CTeam>();
        team->Load(number);
        if (!team->m_isHumanManaged)
            continue;
        ReportScore(*team, ComputeTeamChallengeScore(*team, league), true);
    }
}

// Outside challenge mode every human-managed team is scored; in it only m_humanTeam is, and only
// that path can write score.dat.
void FinishChallengeSeason() {
    if (!g_league)
        return;
    const CLeague& league = *g_league;
    if (!league.m_isChallengeMode) {
        ComputeChallengeScore();
        return;
    }
    const int number = league.m_humanTeam;
    if (!IsLeagueTeam(number, league))
        return;
    const auto team = std::make_unique<CTeam>();
    team->Load(number);
    // A record that cannot be read (or is not this team's) would score a team of zeros.
    if (team->m_number != number)
        return;
    const CTeamChallengeScore score = ComputeTeamChallengeScore(*team, league);
    // Settled before ReportScore, which passes it on to decide whether the file's path is shown.
    // It stays false for a low score or a failed write.
    bool saved = false;
    if (score.m_score >= SCORE_FILE_THRESHOLD)
        saved = WriteScoreFile(BuildChallengeScoreTable(*team, league, score));
    ReportScore(*team, score, saved);
}

int ShowChallengeScore(const std::string& teamName, int score, bool isChampion, bool scoreFileSaved) {
    {
        // The inner block destroys the screen before the message below can open.
        CChallengeScoreScreen screen(teamName, score, isChampion);
        screen.Run();
    }
    if (g_league && g_league->m_isChallengeMode && score > SCORE_FILE_THRESHOLD && scoreFileSaved)
        ShowMessage3("Your score exceeds 80 points!", "Your score record was saved as:", ScoreFilePath());
    return 0;
}

std::string ChallengeVerdict(int score) {
    // Integer division gives the band: 79 falls in 7, 100 in 10. Clamping first keeps the index
    // inside VERDICTS.
    const int band = std::clamp(score, 0, MAX_SCORE) / 10;
    if (band == COIN_BAND)
        return CoinFlip() ? "This is a rather good score! Job suggestion: Hitting Coach"
                          : "This is a rather good score! Job suggestion: Pitching Coach";
    return VERDICTS[band];
}

// The verdict is drawn once and kept, so a redraw cannot flip the coin again and change the text.
// Draw reads these members, so it runs only after they are set.
CChallengeScoreScreen::CChallengeScoreScreen(std::string teamName, int score, bool isChampion)
    : m_teamName(std::move(teamName)), m_isChampion(isChampion), m_score(score),
      m_verdict(ChallengeVerdict(score)) {
    Draw();
}

void CChallengeScoreScreen::Draw() {
    FadeInScreen();
    BeginScreenBatch();
    SelectPanelTile(PANEL_TILE);
    DrawFramedPanel(PANEL_LEFT, PANEL_TOP, PANEL_WIDTH, PANEL_HEIGHT, PANEL_ALPHA);

    SelectFontIndex(HeadlineFont());
    SetTextColorIndex(0);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawScreenText(CENTRE_X, HEADLINE_Y, FitTextMiddle(m_teamName, TEXT_WIDTH));
    DrawScreenText(CENTRE_X, HEADLINE_Y + HEADLINE_GAP,
                   m_isChampion ? "CONGRATULATIONS, CHAMP!" : "THE SEASON IS OVER!");

    {
        const std::unique_ptr<CSurface> trophy = CreateSystemSurface(TROPHY_WIDTH, TROPHY_HEIGHT);
        // If the picture cannot be loaded its space stays empty and the rest is drawn as usual.
        const bool loaded = trophy && LoadBitmapFile(trophy.get(), ProgramPath("graphics/trophy.bmp"));
        if (m_isChampion && loaded)
            BlitSurfaceKeyed(trophy.get(), TROPHY_X, TROPHY_Y, TROPHY_WIDTH, TROPHY_HEIGHT, 0);
    }

    const int scoreY = m_isChampion ? CHAMPION_SCORE_Y : SCORE_Y;
    SelectFontIndex(5);
    SetTextColorIndex(1);
    DrawScreenText(CENTRE_X, scoreY, "YOUR SCORE: " + IntToString(m_score) + "/100");
    SelectFontIndex(1);
    DrawScreenText(CENTRE_X, scoreY + VERDICT_GAP, FitTextMiddle(m_verdict, TEXT_WIDTH));

    // Draw runs again on CMD_REDRAW; without clearing, each run would add another Close button.
    m_buttons.Clear();
    m_buttons.Add(410, 585, 610, 605, CMD_CLOSE, false, "Close");
    m_buttons.DrawAll();
    m_buttons.At(0)->Focus();
    m_buttons.m_focusedButton = 0;
    EndScreenBatch();
}

int CChallengeScoreScreen::Run() {
    for (;;) {
        m_buttons.TakeDialogTurn(EDialogMessage::Always);
        // A restored display would otherwise hide the score before it was seen.
        if (g_command == CMD_REDRAW) {
            Draw();
            continue;
        }
        // Any command other than a redraw ends the screen, and it is cleared so that the caller
        // does not act on it as well.
        if (g_command != CMD_NONE) {
            g_command = CMD_NONE;
            return 0;
        }
    }
}
