// Drawing the player list panel: background, rows with position, name and the columns of
// every display mode, level marks, scroll bar and the footer with the scouting line.
#include <algorithm>
#include <climits>
#include <iterator>
#include <string>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "league/CareerTotals.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "screens/PlayerListPanel.h"
#include "teamops/RosterLevels.h"
#include "ui/drawing.h"

namespace {
constexpr int WHITE = 100;
constexpr int ROW_FONT = 10;
constexpr int MARK_FONT = 5;
// Pixels kept clear between a player's name and the next text of his row.
constexpr int NAME_GAP = 4;

// Name colours by the player's game status 0..6, and what each status means.
constexpr int HEALTH_COLORS[] = {WHITE, 9, 13, 7, 6, 2, 12};
// Runs index for index with HEALTH_COLORS, so a new status needs an entry in both: status 5 is
// "Injured" in colour 2.
constexpr const char* HEALTH_MEANINGS[] = {"Available", "In Lineup", "Unavailable", "Ejected",
                                           "Tired",     "Injured",   "Day-to-Day"};
// Also the name colour for a status outside the table.
constexpr int POSITION_COLOR = 6;

// A handedness character as text ("" for none).
std::string HandText(char hand) { return hand == 0 ? std::string() : std::string(1, hand); }

// "1 Year", "2 Years".
std::string YearsText(int years) { return IntToString(years) + (years == 1 ? " Year" : " Years"); }

// Right-aligned values of one row; x is relative to the panel's left edge. A writer that
// only measures draws nothing and keeps, like one that draws, the left end of its leftmost text.
class CRowWriter {
public:
    // With draw false the same calls only measure, so DrawColumns can run one set of column code
    // for both passes.
    CRowWriter(int left, int y, bool draw) : m_left(left), m_y(y), m_draw(draw) {}

    void Text(int x, const std::string& text, int color = WHITE) const {
        Put(x, TEXT_ALIGN_RIGHT, text, color);
    }
    void Int(int x, int value) const { Text(x, IntToString(value)); }
    void Decimal(int x, double value, int decimals) const { Text(x, FormatDecimal(value, decimals)); }
    // The bats and throws letters.
    void Hands(int batsX, int throwsX, const CPlayer& player) const {
        // An offset of 0 leaves the letter out; the career batting view passes 0 for the throwing
        // hand.
        if (batsX > 0)
            Text(batsX, HandText(player.m_bats), 6);
        if (throwsX > 0)
            Text(throwsX, HandText(player.m_throws), 6);
    }
    void Digit(int x, int value) const {
        // Measured as plain text before the draw test, so a digit counts towards Leftmost in both
        // passes.
        Reach(x, TEXT_ALIGN_RIGHT, IntToString(value));
        if (!m_draw)
            return;
        // DrawRatingDigit picks the colour but not the alignment, so the alignment is set here.
        SetTextAlignment(TEXT_ALIGN_RIGHT);
        DrawRatingDigit(m_left + x, m_y, value);
    }
    void Centered(int x, const std::string& text) const { Put(x, TEXT_ALIGN_CENTER, text, WHITE); }
    // The left end of the leftmost text written; INT_MAX when none inks.
    int Leftmost() const { return m_leftmost; }

private:
    void Put(int x, int align, const std::string& text, int color) const {
        // Comes before the draw test, otherwise a measuring pass would learn nothing. The return
        // below also leaves alignment and colour untouched, which DrawRow relies on.
        Reach(x, align, text);
        if (!m_draw)
            return;
        SetTextAlignment(align);
        SetTextColorIndex(color);
        DrawScreenText(m_left + x, m_y, text);
    }
    void Reach(int x, int align, const std::string& text) const {
        const int width = ScreenTextWidth(text);
        // Empty text, such as a missing hand letter, has no width and must not shorten the room
        // for the name. The result is a screen position, m_left included, so it compares directly
        // with m_right.
        if (width > 0)
            m_leftmost = std::min(m_leftmost, AlignedTextLeft(m_left + x, align, width));
    }

    int m_left;
    int m_y;
    bool m_draw;
    // Mutable because the writing methods are const. The starting value loses to any real position
    // in std::min.
    mutable int m_leftmost = INT_MAX;
};

// Right edges of the ten rating digits, for batting and pitching alike: six columns 30 pixels
// apart, then the four wider left and right splits 45 apart.
constexpr int RATING_X[10] = {200, 230, 260, 290, 320, 350, 395, 440, 485, 530};
// Indices into the batting and pitching display grades, in column order.
constexpr int BATTING_GRADE_COLUMNS[10] = {6, 7, 8, 9, 11, 10, 12, 15, 0, 3};
// The order follows the headers, not the grades: the fifth column, "BB", reads grade 6 and the
// sixth, "K", reads grade 5.
constexpr int PITCHING_GRADE_COLUMNS[10] = {0, 1, 2, 4, 6, 5, 14, 18, 7, 11};

// Writes one salary row through the given writer, so it serves the measuring pass as well as the
// drawing one. The current contract and the extension are decided separately, and a row can show
// both.
void DrawSalaryInfo(const CRowWriter& row, const CPlayer& player) {
    row.Int(155, player.m_age);
    // A draft eligible player shows nothing about a contract or an extension, whatever those
    // fields hold.
    if (player.m_isDraftEligible != 0) {
        row.Text(340, "Free Agent");
        return;
    }
    if (player.m_contract.m_isBigLeague != 0) {
        row.Text(250, std::string(1, '$').append(FormatThousands(player.m_contract.m_salary)));
        // The last year of a contract stands out.
        row.Text(345, YearsText(player.m_contract.m_years), player.m_contract.m_years == 1 ? 6 : WHITE);
    } else {
        row.Text(330, "Minor League Contract");
    }
    // A salary above zero wins over the minor league flag; with neither, the extension columns
    // stay blank.
    if (player.m_extension.m_salary > 0) {
        row.Text(440, std::string(1, '$').append(FormatThousands(player.m_extension.m_salary)));
        row.Text(540, YearsText(player.m_extension.m_years));
    } else if (player.m_extension.m_isMinorLeague != 0) {
        row.Text(540, "Minor League Contract Extention");
    }
}
} // namespace

// Any status is accepted: one outside 0 to 6 gives POSITION_COLOR, the same colour 6 that "Tired"
// has.
int GameStatusNameColor(int status) {
    return status >= 0 && status < static_cast<int>(std::size(HEALTH_COLORS)) ? HEALTH_COLORS[status]
                                                                              : POSITION_COLOR;
}

const char* GameStatusMeaning(int status) {
    return status >= 0 && status < static_cast<int>(std::size(HEALTH_MEANINGS)) ? HEALTH_MEANINGS[status]
                                                                                : "";
}

// Takes its colour from the same function as the names in the rows, so legend and list cannot
// drift apart. An unknown status has an empty meaning and so no words to show.
void DrawGameStatusLegendEntry(int x, int y, int status) {
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SetTextColorIndex(GameStatusNameColor(status));
    DrawShadowedText(x, y, GameStatusMeaning(status));
}

// Colours by bands: 0 and 1 get colour 2, 2 and 3 get 12, 4 and 5 get 6, 6 to 8 get 9, and 9 or
// more keeps 10. The text lands according to the alignment the caller has set.
void DrawRatingDigit(int x, int y, int value) {
    int color = 10;
    if (value < 2)
        color = 2;
    else if (value < 4)
        color = 12;
    else if (value < 6)
        color = 6;
    else if (value < 9)
        color = 9;
    SetTextColorIndex(color);
    DrawShadowedText(x, y, IntToString(value));
}

// Draws the whole panel from back to front: background, top line, visible rows, scroll bar and,
// where the view has one, the footer. The copies are refreshed first because the row count and the
// rows are read from them afterwards.
void CPlayerListPanel::Draw() {
    // The players may have changed since the copies were made (a game's statuses, its lines).
    RefreshCopies();
    UpdateThumbLength();
    SetTextAlignment(TEXT_ALIGN_LEFT);
    const int count = RowCount();
    // One past the last row to draw. With first row 10, 20 visible rows and 25 players this is 25,
    // so 15 rows are drawn and the rest of the panel stays empty.
    const int lastRow = std::min(m_firstRow + m_visibleRows, count);

    SelectPanelTile(m_displayMode == LIST_VIEW_CAREER_PITCHING ? 17 : 1);
    // The panel reaches 10 pixels beyond the list on the left and right. A full-size list gets 20
    // pixels more height than a compact one, which is the room DrawFooter writes in.
    DrawPanel(m_left - 10, m_top - 10, m_right - m_left + 20,
              LIST_ROW_HEIGHT * m_visibleRows + (m_compact != 0 ? 22 : 42), 255);
    g_colorIndex = 5;
    DrawLine(m_left - 5, m_top + 2, m_right + 5, m_top + 2);

    if (m_visibleRows > 0) {
        // Starting at 0 or later keeps the index inside m_players should m_firstRow be negative.
        for (int i = std::max(m_firstRow, 0); i < lastRow; ++i)
            DrawRow(*m_players[static_cast<std::size_t>(i)], m_top + 5 + LIST_ROW_HEIGHT * (i - m_firstRow));
    }
    DrawEmptyListText();
    DrawScrollBar();
    // The career and extension views get no footer, although their panel keeps the height for one.
    if (m_compact == 0 && m_displayMode != LIST_VIEW_CAREER_BATTING &&
        m_displayMode != LIST_VIEW_CAREER_PITCHING && m_displayMode != LIST_VIEW_EXTENSION)
        DrawFooter();
    // Presented once, after every part has been drawn.
    PresentScreen();
}

// Draws one row in two passes over its columns. The first only measures how far left the figures
// reach, the name is then cut to fit, and the second pass draws the figures. Compact lists have no
// figure columns and use fixed ends for the name instead.
void CPlayerListPanel::DrawRow(const CPlayer& player, int y) const {
    g_colorIndex = 5;
    DrawLine(m_left - 5, y + 19, m_right + 5, y + 19);

    SetTextAlignment(TEXT_ALIGN_LEFT);
    SelectFontIndex(ROW_FONT);
    SetTextColorIndex(POSITION_COLOR);
    // The pitching views show the role for everyone, position players included; a compact list
    // shows it for pitchers only. All other rows show the fielding position.
    const bool roleColumn =
        (m_compact != 0 && player.m_isPitcher != 0) || m_displayMode == LIST_VIEW_PITCHING_STATS ||
        m_displayMode == LIST_VIEW_PITCHING_STATS_2 || m_displayMode == LIST_VIEW_PITCHING_RATINGS ||
        m_displayMode == LIST_VIEW_PITCHING_TALENT;
    DrawScreenText(m_left + 5, y,
                   roleColumn ? PitcherRoleAbbrev(player.m_pitcherRole) : PositionAbbrev(player.m_position));

    SetTextColorIndex(GameStatusNameColor(player.m_healthStatus));
    // The range test keeps a number that is no team away from GetTeamAbbreviation; such a row has
    // no team column and gives the name more room.
    const bool teamColumn = m_compact != 0 && m_listMode == PLAYER_LIST_CUSTOM &&
                            player.m_displayTeamNumber >= 1 && player.m_displayTeamNumber <= LEAGUE_TEAM_MAX;
    // The name ends a gap before what the row shows next; a name too long for that is cut,
    // keeping the days left on the disabled list whole.
    int nameEnd = m_right;
    if (m_compact == 0)
        nameEnd = std::min(nameEnd, DrawColumns(player, y, false));
    else if (teamColumn)
        nameEnd = m_left + 130;
    else if (m_listMode == PLAYER_LIST_AAA || m_listMode == PLAYER_LIST_AA || m_listMode == PLAYER_LIST_A)
        nameEnd = m_left + 145;
    std::string days;
    if (m_listMode == PLAYER_LIST_DISABLED)
        days = "(" + IntToString(player.m_dlDaysLeft) + ")";
    // Only the initial of the first name is shown, as in "J. Smith".
    const std::string name = player.FirstName().substr(0, 1) + ". " + player.LastName();
    // The name starts at offset 33. With m_left at 100 and a team column, nameEnd is 230 and the
    // room is 230 - 4 - 133 = 93 pixels, less the days in brackets and the space before them.
    const int nameRoom =
        nameEnd - NAME_GAP - (m_left + 33) - (days.empty() ? 0 : ScreenTextWidth(" " + days));
    DrawScreenText(m_left + 33, y, FitTextEnd(name, nameRoom) + " " + days);

    if (teamColumn)
        DrawScreenText(m_left + 130, y, GetTeamAbbreviation(player.m_displayTeamNumber));
    // The mark and the columns never meet in one row: the mark needs a compact list, the columns a
    // full-size one.
    DrawLevelMark(player, y);
    // Runs after the name because the drawing pass changes the text colour and alignment.
    if (m_compact == 0)
        DrawColumns(player, y, true);
    g_colorIndex = 0;
}

// Marks players on a compact farm list who seem to be at the wrong level: ">>" for too weak, "<<"
// for good enough one level up. Other lists, and a panel without a team, get no mark.
void CPlayerListPanel::DrawLevelMark(const CPlayer& player, int y) const {
    if (m_compact == 0 || m_team == nullptr ||
        (m_listMode != PLAYER_LIST_AAA && m_listMode != PLAYER_LIST_AA && m_listMode != PLAYER_LIST_A))
        return;
    const int level = m_listMode + 1; // ROSTER_LEVEL_AAA, _AA or _A
    SelectFontIndex(MARK_FONT);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    // This test comes first, so a player who fails at his own level is not tried for the one
    // above.
    if (!IsPlayerGoodEnoughForLevel(level, player)) {
        // Should go down a level.
        SetTextColorIndex(2);
        DrawScreenText(m_left + 145, y, ">>");
    } else if ((level == ROSTER_LEVEL_AA || level == ROSTER_LEVEL_A) &&
               IsPlayerGoodEnoughForLevel(level - 1, player)) {
        // Ready for the level above.
        SetTextColorIndex(9);
        DrawScreenText(m_left + 145, y, "<<");
    }
    // Gives back the font DrawRow had selected before the smaller mark.
    SelectFontIndex(ROW_FONT);
}

// Writes the figures of the current display mode and returns the screen x of the leftmost one, or
// INT_MAX if nothing was written. DrawRow calls it twice per row, so both passes must write the
// same texts at the same offsets, or the name would be cut for a different row.
int CPlayerListPanel::DrawColumns(const CPlayer& player, int y, bool draw) const {
    // One flag swaps all six statistic lines together, so the splits against left and right always
    // belong to the same season as the totals. Ratings, salary and career views do not use these
    // lines and look the same either way.
    const bool prior = m_showPriorStats != 0;
    const CSeasonBattingLine& batting = prior ? player.m_previousSeasonBatting : player.m_seasonBatting;
    const CBattingLine& battingVsLeft = prior ? player.m_previousBattingVsLeft : player.m_battingVsLeft;
    const CBattingLine& battingVsRight = prior ? player.m_previousBattingVsRight : player.m_battingVsRight;
    const CSeasonPitchingLine& pitching = prior ? player.m_previousSeasonPitching : player.m_seasonPitching;
    const CPitchingLine& pitchingVsLeft = prior ? player.m_previousPitchingVsLeft : player.m_pitchingVsLeft;
    const CPitchingLine& pitchingVsRight =
        prior ? player.m_previousPitchingVsRight : player.m_pitchingVsRight;
    const CRowWriter row(m_left, y, draw);

    switch (m_displayMode) {
    case LIST_VIEW_BATTING_STATS:
        // Offsets are right edges, set a few pixels inside the matching header of
        // PlayerListControls.cpp: "Avg" ends at 162, its value at 158. The order of the calls
        // follows the header table.
        row.Decimal(158, batting.m_avg, 3);
        row.Int(188, batting.m_homeRuns);
        row.Int(218, batting.m_rbi);
        row.Int(248, batting.m_hits);
        row.Int(278, batting.m_doubles);
        row.Int(308, batting.m_triples);
        row.Int(338, batting.m_atBats);
        row.Int(368, batting.m_runs);
        row.Int(398, batting.m_stolenBases);
        row.Int(428, batting.m_caughtStealing);
        row.Int(458, batting.m_walks);
        row.Int(488, batting.m_strikeouts);
        row.Hands(520, 543, player);
        break;
    case LIST_VIEW_BATTING_STATS_2:
        row.Hands(147, 170, player);
        row.Int(200, batting.m_atBats);
        row.Decimal(240, batting.m_avg, 3);
        row.Decimal(280, batting.m_obp, 3);
        row.Decimal(320, batting.m_slg, 3);
        row.Decimal(365, battingVsLeft.m_avg, 3);
        row.Decimal(410, battingVsLeft.m_slg, 3);
        row.Decimal(455, battingVsRight.m_avg, 3);
        row.Decimal(500, battingVsRight.m_slg, 3);
        row.Decimal(545, batting.m_ops, 3);
        break;
    case LIST_VIEW_PITCHING_STATS:
        row.Text(157, FormatEra(pitching));
        row.Int(187, pitching.m_wins);
        row.Int(217, pitching.m_losses);
        row.Int(247, pitching.m_saves);
        row.Int(277, pitching.m_games);
        // The digit after the point counts thirds of an inning, not tenths: 45 innings and 2
        // thirds read "45.2".
        row.Text(317, IntToString(pitching.m_innings) + "." + IntToString(pitching.m_thirds));
        row.Int(347, pitching.m_hits);
        row.Int(377, pitching.m_walks);
        row.Int(407, pitching.m_strikeouts);
        row.Decimal(452, pitchingVsLeft.m_avgAgainst, 3);
        row.Decimal(497, pitchingVsRight.m_avgAgainst, 3);
        row.Hands(518, 541, player);
        break;
    case LIST_VIEW_PITCHING_STATS_2:
        row.Hands(147, 170, player);
        row.Int(210, pitching.m_battersFaced);
        row.Int(240, pitching.m_doubles);
        row.Int(270, pitching.m_triples);
        row.Int(300, pitching.m_homeRuns);
        row.Int(330, pitching.m_wildPitches);
        row.Int(360, pitching.m_gamesStarted);
        row.Int(390, pitching.m_completeGames);
        row.Int(420, pitching.m_shutouts);
        row.Decimal(460, pitching.m_runnersPerNine, 1);
        row.Decimal(500, pitching.m_hitsPerNine, 1);
        row.Decimal(540, pitching.m_walksPerNine, 1);
        break;
    case LIST_VIEW_BATTING_RATINGS:
    case LIST_VIEW_PITCHING_RATINGS: {
        // Inside this block the name means the flag and hides the season batting line declared
        // above.
        const bool batting = m_displayMode == LIST_VIEW_BATTING_RATINGS;
        row.Hands(147, 170, player);
        for (int i = 0; i < 10; ++i)
            row.Digit(RATING_X[i], batting ? player.m_battingDisplayGrades[BATTING_GRADE_COLUMNS[i]]
                                           : player.m_pitchingDisplayGrades[PITCHING_GRADE_COLUMNS[i]]);
        break;
    }
    case LIST_VIEW_GENERAL_RATINGS:
        row.Hands(147, 170, player);
        row.Int(200, player.m_age);
        row.Text(230, GradeLetter(player.m_speed));
        row.Text(260, GradeLetter(player.m_stealing));
        row.Text(290, GradeLetter(player.m_sacrificeBunt));
        row.Text(320, GradeLetter(player.m_buntForHit));
        row.Text(350, PitcherRoleAbbrev(player.m_pitcherRole));
        row.Text(380, GradeLetter(player.m_durationAsReliever));
        // Under the middle of its header, clear of the first fielding letter.
        row.Text(407, GradeLetter(player.m_durationAsStarter));
        // Under the nine fielding headers, 15 pixels apart.
        for (int position = 1; position <= 9; ++position)
            row.Text(428 + 15 * (position - 1), GradeLetter(player.m_defense[position]),
                     position % 2 == 1 ? 9 : 6);
        break;
    case LIST_VIEW_BATTING_TALENT: {
        row.Hands(146, 170, player);
        // The last two are swapped to suit the headers: the fifth column, "Walks", reads talent 5
        // and the sixth, "Strikeouts", reads talent 4.
        constexpr int TALENT_COLUMNS[6] = {0, 1, 2, 3, 5, 4};
        for (int i = 0; i < 6; ++i)
            row.Centered(210 + 60 * i, RatingWord5(player.m_battingTalent[TALENT_COLUMNS[i]]));
        break;
    }
    case LIST_VIEW_PITCHING_TALENT: {
        row.Hands(146, 170, player);
        // Talent 2 is passed over, so there are five columns here, centred from 210 to 450.
        constexpr int TALENT_COLUMNS[5] = {0, 1, 3, 5, 4};
        for (int i = 0; i < 5; ++i)
            row.Centered(210 + 60 * i, RatingWord5(player.m_pitchingTalent[TALENT_COLUMNS[i]]));
        break;
    }
    case LIST_VIEW_SALARY_INFO:
        DrawSalaryInfo(row, player);
        break;
    // Career figures come from the CareerTotals functions and not from the season lines chosen
    // above.
    case LIST_VIEW_CAREER_BATTING:
        row.Decimal(165, GetCareerBattingAverage(player), 3);
        row.Int(215, GetCareerHomeRuns(player));
        row.Int(265, GetCareerRbi(player));
        row.Int(315, GetCareerHits(player));
        row.Int(365, GetCareerDoubles(player));
        row.Int(405, GetCareerTriples(player));
        row.Int(455, GetCareerRuns(player));
        row.Int(495, GetCareerStolenBases(player));
        row.Hands(523, 0, player);
        break;
    case LIST_VIEW_CAREER_PITCHING:
        row.Text(167, FormatCareerEra(player));
        row.Int(217, GetCareerWins(player));
        row.Int(267, GetCareerLosses(player));
        row.Int(317, GetCareerSaves(player));
        row.Int(377, GetCareerInningsPitched(player));
        row.Int(427, GetCareerWalksAllowed(player));
        row.Int(477, GetCareerPitchingStrikeouts(player));
        row.Hands(506, 529, player);
        break;
    case LIST_VIEW_EXTENSION:
        // This season and the last side by side, whatever the prior-season flag says.
        row.Int(180, player.m_age);
        row.Int(250, player.m_contract.m_salary);
        row.Decimal(295, player.m_seasonBatting.m_avg, 3);
        row.Decimal(340, player.m_previousSeasonBatting.m_avg, 3);
        row.Decimal(385, player.m_seasonBatting.m_slg, 3);
        row.Decimal(430, player.m_previousSeasonBatting.m_slg, 3);
        row.Text(475, FormatEra(player.m_seasonPitching));
        row.Text(520, FormatEra(player.m_previousSeasonPitching));
        break;
    // An unknown mode writes nothing, and the name may then run to the right edge.
    default:
        break;
    }
    return row.Leftmost();
}

// The dividing line is drawn in every case; the scouting text needs a league with the coach system
// switched on.
void CPlayerListPanel::DrawFooter() const {
    const int lineY = m_top + LIST_ROW_HEIGHT * m_visibleRows + 4;
    g_colorIndex = WHITE;
    DrawLine(m_left - 10, lineY, m_right + 10, lineY);
    if (!g_league || g_league->m_isCoachSystemOn == 0)
        return;
    std::string text = "Scouting by: ";
    // A missing scout is a normal state and is shown as "NONE".
    if (m_scout == nullptr)
        text += "NONE";
    else
        text += m_scout->FirstName() + " " + m_scout->LastName() +
                ",  Skills: " + RatingWord10(m_scout->m_scoutHitting) + " (Hitters), " +
                RatingWord10(m_scout->m_scoutPitching) + " (Pitchers)";
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(6);
    // Centred on a fixed offset, not on the panel's real width, and 5 pixels below the dividing
    // line.
    DrawScreenText(m_left + 280, m_top + LIST_ROW_HEIGHT * m_visibleRows + 9, text);
}
