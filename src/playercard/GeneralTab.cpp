// The card's General tab: who the player is and the ratings that do not depend on the
// opponent's hand, in three columns of panels. It shows the stored values (no scouting view).
#include <array>
#include <string>

#include "common/helpers.h"
#include "league/InjuryTable.h"
#include "league/Player.h"
#include "league/texttables.h"
#include "playercard/PlayerViewer.h"
#include "ui/drawing.h"

namespace {

// DrawLeftColumn counts these two codes as hurt. The diagnosis row tests for a status above 4
// instead, so any renumbering must keep both codes above 4.
constexpr int STATUS_INJURED = 5;
constexpr int STATUS_DAY_TO_DAY = 6;

// A word table: the words for 0, 1 and 2, and the one for every other value.
struct CWordTable {
    std::array<const char*, 3> words;
    const char* other;
    // The range test comes before the cast, because a negative value turned into size_t would
    // index far outside the array.
    const char* operator()(int value) const {
        return value >= 0 && value <= 2 ? words[static_cast<std::size_t>(value)] : other;
    }
};

// The fallback here is the word for 0, while the two tables below fall back to their word for 2. A
// stored 3 therefore reads "Durable" here but "Strong" and "Loyal" there.
constexpr CWordTable INJURY_PRONENESS_WORDS{{"Durable", "Normal", "Prone"}, "Durable"};
constexpr CWordTable DESIRE_TO_WIN_WORDS{{"Minimal", "Average", "Strong"}, "Strong"};
constexpr CWordTable LOYALTY_WORDS{{"Minimal", "Average", "Loyal"}, "Loyal"};

std::string HealthStatusWord(int status) {
    if (status == STATUS_INJURED)
        return "Injured";
    if (status == STATUS_DAY_TO_DAY)
        return "Day-to-Day";
    return "OK";
}

bool IsPitcher(const CPlayer& player) { return player.m_position == 1; }

// Font, alignment and colour are shared drawing state, so Label and Value set all three on each
// call. Code that draws directly after them must select its own again.
void Label(int x, int y, const std::string& text) {
    SelectFontIndex(5);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SetTextColorIndex(6);
    DrawShadowedText(x, y, text);
}

void Value(int x, int y, const std::string& text) {
    SelectFontIndex(5);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SetTextColorIndex(100);
    DrawShadowedText(x, y, text);
}

void Panel(int x, int y, int width, int height) {
    SelectPanelTile(14);
    DrawPanel(x, y, width, height, 200);
}

// A rating of 1..5 as a gauge and its letter.
void RatingGauge(int gaugeX, int rowY, int letterX, int rating) {
    // Callers keep letterX 90 to the right of gaugeX, which leaves 10 between the 80-wide bar and
    // the letter.
    DrawGaugeBar(gaugeX, rowY - 1, 80, 20, rating, 5);
    Value(letterX, rowY, GradeLetter(rating));
}

// The editor's buttons lie over the labels they name; null while the editor is off.
struct CEditorButtons {
    CScreenButtons* buttons;
    // The code doubles as the field number and must be unique across the tab: 0-8 in the left
    // column, 11-22 in the middle, 23-33 on the right and 90-93 for the injury panel. A button is
    // 20 high, so rows 25 apart never overlap.
    void Add(int x, int y, int width, int code, const std::string& caption) const {
        if (buttons != nullptr)
            buttons->Add(x, y, x + width, y + 20, CMD_CARD_EDIT_FIRST + code, false, caption);
    }
};

// One row of the left column: label, ":" and value, and its editor field (-1: none).
struct CLeftRow {
    const char* label;
    std::string value;
    int field;
};

// Rows 25 apart from 10 below the panel's top; returns the y of the last row.
int DrawLeftPanel(int top, int height, const CLeftRow* rows, int count, const CEditorButtons& editor) {
    // The height must be 25 per row plus 10, as in 110 for four rows. With top 130 the rows fall
    // at 140, 165, 190 and 215, and 215 is returned. The caller adds 40 to get the next top, 255,
    // which is 15 below this panel's bottom edge.
    Panel(20, top, 330, height);
    int y = top + 10;
    for (int i = 0; i < count; ++i, y += 25) {
        Label(30, y, rows[i].label);
        Label(130, y, ":");
        Value(150, y, rows[i].value);
        if (rows[i].field >= 0)
            editor.Add(30, y, 100, rows[i].field, rows[i].label);
    }
    return y - 25;
}

// The pitches of the last five days and today's count while a game is counting his.
void DrawPitchCountPanel(const CPlayer& player, int top) {
    Panel(20, top, 330, 80);
    const int y = top + 10;
    const std::string label = "Pitches thrown last 5 days : ";
    Label(30, y, label);
    // The day's total has priority and the running game's count stands in when there is none. If
    // neither is positive, the "today" note is left out.
    int today = player.m_todaysPitches;
    if (today <= 0)
        today = player.m_gamePitches;
    if (today > 0) {
        // The font is selected before the call because ScreenTextWidth is evaluated as an
        // argument, before Value selects it.
        SelectFontIndex(5);
        Value(30 + ScreenTextWidth(label), y, "  (" + IntToString(today) + " today)");
    }
    // Headings run 5 to 1 from left to right, at x 90 to 330. The array runs the same way:
    // m_recentPitches[0] stands under 5 and m_recentPitches[4] under 1. Right alignment keeps each
    // count flush with its heading.
    for (int day = 5; day >= 1; --day) {
        const int x = 90 + 60 * (5 - day);
        SelectFontIndex(5);
        SetTextAlignment(TEXT_ALIGN_RIGHT);
        SetTextColorIndex(6);
        DrawShadowedText(x, y + 25, IntToString(day));
        SetTextColorIndex(100);
        DrawShadowedText(x, y + 45, IntToString(player.m_recentPitches[5 - day]));
    }
}

void DrawInjuryPanel(const CPlayer& player, int x, int top, const CEditorButtons& editor) {
    Panel(x, top, 330, 140);
    const int labelX = x + 10;
    int y = top + 10;
    // Captures y by reference and moves it down one row per call, so the order of the calls is the
    // order on screen. The caption is separate from the label because the button may word it
    // differently.
    auto row = [&](const char* label, const std::string& value, int field, const char* caption) {
        Label(labelX, y, label);
        Label(labelX + 130, y, ":");
        if (!value.empty())
            Value(labelX + 140, y, value);
        editor.Add(labelX, y, 130, field, caption);
        y += 25;
    };
    row("Status", HealthStatusWord(player.m_healthStatus), 90, "Status");

    // Drawn by hand because the name uses another font, set 3 lower, and this row has no editor
    // button. It must therefore advance y itself.
    Label(labelX, y, "Diagnosis");
    Label(labelX + 130, y, ":");
    // Injury types count from 1: type 1 is element 0 of g_injuryTypes, and 0 means no diagnosis to
    // show.
    const int type = player.m_injuryType;
    // A type past the injury table has no name: the row stays empty.
    if (player.m_healthStatus > 4 && type > 0 && type <= static_cast<int>(g_injuryTypes.size())) {
        SelectFontIndex(1);
        SetTextAlignment(TEXT_ALIGN_LEFT);
        SetTextColorIndex(100);
        DrawShadowedText(labelX + 140, y + 3, g_injuryTypes[static_cast<std::size_t>(type - 1)]->GetName());
    }
    y += 25;

    row("Recovery Time", FormatPlayerCardInjuryDuration(player.m_injuryDays), 91, "Recovery Time");
    // The stored figure is the loss, so a penalty of 15 shows as "85 %". For any other status the
    // row is skipped but its space is kept, so the row for days on the DL stays in place.
    if (player.m_healthStatus == STATUS_DAY_TO_DAY)
        row("Effectiveness", IntToString(100 - player.m_injuryPenaltyPct) + " %", 92, "Effectiveness");
    else
        y += 25;
    row("Days on DL left", IntToString(player.m_dlDaysLeft) + " days", 93, "DL time left");
}

// The left column; with the pitch-count panel drawn the injury panel goes under the middle one.
// The editor shows the injury panel for everybody and no pitch counts.
void DrawLeftColumn(const CPlayer& player, const CEditorButtons& editor) {
    const CLeftRow names[] = {
        {"First Name", player.FirstName(), 0},
        {"Last Name", player.LastName(), 1},
        {"Nickname", player.Nickname(), 2},
        {"Number", IntToString(player.m_uniformNumber), 3},
    };
    int last = DrawLeftPanel(130, 110, names, 4, editor);

    const CLeftRow birth[] = {
        {"Birthday",
         IntToString(player.m_birthMonth) + "/" + IntToString(player.m_birthDay) + "/" +
             IntToString(player.m_birthYear),
         4},
        {"Age", IntToString(player.m_age), -1},
    };
    last = DrawLeftPanel(last + 40, 60, birth, 2, editor);

    const bool pitcher = IsPitcher(player);
    const CLeftRow hands[] = {
        {"Bats", HandednessName(player.m_bats), 5},
        {"Throws", HandednessName(player.m_throws), 6},
        {"Position", PositionName(player.m_position), 7},
        {"Role", PitcherRoleName(player.m_pitcherRole), 8},
    };
    // The role is the last row so that a count of 3 drops it for everyone but pitchers. The panel
    // height must follow the count.
    last = DrawLeftPanel(last + 40, pitcher ? 110 : 85, hands, pitcher ? 4 : 3, editor);

    const bool editing = editor.buttons != nullptr;
    const int status = player.m_healthStatus;
    const bool hurt = status == STATUS_INJURED || status == STATUS_DAY_TO_DAY;
    const bool pitchCount = pitcher && !hurt && !editing;
    if (pitchCount)
        DrawPitchCountPanel(player, last + 40);
    // Days left on the DL bring up the panel even for a player who is not hurt. That is the only
    // way a pitcher gets both panels, since pitchCount already excludes a hurt player and the
    // editor. The injury panel then moves to 380, 530, below the middle column, which ends at 510.
    if (hurt || editing || player.m_dlDaysLeft > 0)
        DrawInjuryPanel(player, pitchCount ? 380 : 20, pitchCount ? 530 : last + 40, editor);
}

void DrawMiddleColumn(const CPlayer& player, const CEditorButtons& editor) {
    Panel(360, 130, 300, 380);
    SelectFontIndex(2);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SetTextColorIndex(6);
    DrawShadowedText(370, 140, "DEFENSIVE RATINGS");
    Label(410, 180, "Range:");
    Label(520, 180, "Fielding Pct.:");

    for (int position = 1; position <= 9; ++position) {
        const int y = 205 + 25 * (position - 1);
        SelectFontIndex(5);
        SetTextAlignment(TEXT_ALIGN_LEFT);
        // The player's own position is picked out in colour 10.
        SetTextColorIndex(position == player.m_position ? 10 : 6);
        DrawShadowedText(370, y, PositionAbbrev(position));
        const int rating = player.m_defense[position];
        RatingGauge(400, y, 490, rating);
        // A rating of 0 leaves the percentage blank, but the gauge and the editor button are still
        // drawn so that a rating can be entered.
        if (rating > 0)
            Value(535, y, FormatDecimal(player.m_fieldingPct[position], 3));
        editor.Add(370, y, 28, 10 + position, PositionAbbrev(position));
        // Entry 10 of m_defense holds the passed-ball figure, not a tenth position's rating. It is
        // shown, and can be edited, only when the player has a catcher's rating.
        if (position == 2 && rating > 0) {
            Label(580, y, "PB's:");
            Value(630, y, IntToString(player.m_defense[10]));
            editor.Add(580, y, 45, 21, "PB:");
        }
    }

    Label(370, 435, "Throwing-Arm Ratings:");
    Label(370, 460, "Catcher");
    RatingGauge(450, 460, 540, player.m_catcherArm);
    editor.Add(370, 460, 75, 20, "Catcher");
    Label(370, 485, "Outfield");
    RatingGauge(450, 485, 540, player.m_outfieldArm);
    editor.Add(370, 485, 75, 22, "Outfield");
}

struct CRatingRow {
    const char* label;
    int rating;
    int field;
    const char* caption; // of the editor's button
};

// A right-column panel with a title and rating rows; returns the y of the last row.
int DrawRatingPanel(int top, const char* title, int firstRowOffset, const CRatingRow* rows, int count,
                    const CEditorButtons& editor) {
    // The height is fixed at 150, room for four rows when firstRowOffset is 40. With top 130 the
    // rows start at 180 and end at 255, the value returned.
    Panel(670, top, 327, 150);
    SelectFontIndex(2);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SetTextColorIndex(6);
    DrawShadowedText(680, top + 10, title);
    int y = top + 10 + firstRowOffset;
    for (int i = 0; i < count; ++i, y += 25) {
        Label(680, y, rows[i].label);
        RatingGauge(880, y, 970, rows[i].rating);
        editor.Add(680, y, 190, rows[i].field, rows[i].caption);
    }
    return y - 25;
}

void DrawRightColumn(const CPlayer& player, const CEditorButtons& editor) {
    const CRatingRow offence[] = {
        {"Running Speed", player.m_speed, 27, "Speed"},
        {"Stealing Ability", player.m_stealing, 28, "Stealing"},
        {"Sacrifice Bunt", player.m_sacrificeBunt, 29, "Sac Bunt"},
        {"Bunt for Hit", player.m_buntForHit, 30, "Bunt for Hit"},
    };
    int last = DrawRatingPanel(130, "OFFENSIVE RATINGS", 40, offence, 4, editor);
    int top = last + 40;

    if (IsPitcher(player)) {
        const CRatingRow pitching[] = {
            {"Duration as Starter", player.m_durationAsStarter, 23, "Duration SP"},
            {"Duration as Reliever", player.m_durationAsReliever, 24, "Duration RP"},
            {"Holding Runners", player.m_holdingRunners, 25, "Holding BR"},
        };
        // The table fills three of the panel's four rows. Adding 25 to the returned y gives the
        // fourth, where the groundball percentage goes as text because it is no 1..5 rating. The
        // next panel's top is then counted from that row.
        last = DrawRatingPanel(top, "PITCHER RATINGS", 40, pitching, 3, editor) + 25;
        Label(680, last, "Groundball Percentage :");
        Value(885, last, IntToString(player.m_groundballPct) + " %");
        editor.Add(680, last, 190, 26, "Groundball %");
        top = last + 40;
    }

    // From here on the panels hang from top, so they sit higher for a hitter (295) than for a
    // pitcher (450), whose extra panel comes first.
    Panel(670, top, 327, 50);
    Label(680, top + 10, "Injury Rating:");
    Value(800, top + 10, INJURY_PRONENESS_WORDS(player.m_injuryProneness));
    editor.Add(680, top + 10, 110, 31, "Injury Rating");

    top += 58;
    Panel(670, top, 327, 70);
    // The editor's buttons cover the longer label whole, its shadow too, and end before the values.
    constexpr int CHARACTER_BUTTON_WIDTH = 178;
    Label(680, top + 10, "Desire to play for winner:");
    Value(860, top + 10, DESIRE_TO_WIN_WORDS(player.m_desireForWinner));
    editor.Add(680, top + 10, CHARACTER_BUTTON_WIDTH, 32, "Desire to play for winner");
    Label(680, top + 35, "Loyalty:");
    Value(860, top + 35, LOYALTY_WORDS(player.m_loyalty));
    editor.Add(680, top + 35, CHARACTER_BUTTON_WIDTH, 33, "Loyalty");
}

} // namespace

void CPlayerViewer::DrawGeneralTab() {
    // Borrows the viewer's button list for this one call. The columns draw the same either way and
    // need no test of the mode, apart from the choice of panels in DrawLeftColumn.
    const CEditorButtons editor{m_editorMode != 0 ? &m_buttons : nullptr};
    DrawLeftColumn(*m_player, editor);
    DrawMiddleColumn(*m_player, editor);
    DrawRightColumn(*m_player, editor);
}

std::string FormatPlayerCardInjuryDuration(int days) {
    // 255 and 254 are marker values, not day counts. They must be tested first, or they would come
    // out as "36-37 weeks" and "36 weeks".
    if (days == 255)
        return "Out for season";
    if (days == 254)
        return "Career over !";
    // A negative count is read as none.
    if (days < 7)
        return IntToString(days < 0 ? 0 : days) + " days";
    // A remainder of 3 or 4 days lies midway between two weeks and gives a range: 10 days are 1
    // week and 3 days, so "1-2 weeks". That test must come before the one-week test, or 10 days
    // would read "one week". 14 days give "2 weeks".
    const int weeks = days / 7;
    const int rest = days % 7;
    if (rest == 3 || rest == 4)
        return IntToString(weeks) + "-" + IntToString(weeks + 1) + " weeks";
    if (weeks == 1)
        return "one week";
    return IntToString(weeks) + " weeks";
}
