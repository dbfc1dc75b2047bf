// The league structure editor: its screen, its loop and its operations on the team lists.
#include "setup/LeagueStructureEditor.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers.h"
#include "league/CoachGeneration.h"
#include "league/Era.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "screens/PickLists.h"
#include "season/Standings.h"
#include "setup/HistoricImport.h"
#include "setup/TeamImportDialog.h"
#include "teamops/TeamFinances.h"
#include "ui/MenuScreenLoop.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int WHITE = 100;
constexpr int TEAM_COLOR = 1;
constexpr int HUMAN_COLOR = 2;
constexpr int TITLE_COLOR = 6;
constexpr int PANEL_ALPHA = 200;
constexpr int BUTTON_HEIGHT = 18;
// PANEL_LEFT, PANEL_WIDTH and LEAGUE_SHIFT go together: the first league's panel spans x 12 to 500
// and the second's 512 to 1000, which leaves a 12-pixel gap and stays inside the 1024-pixel
// background.
constexpr int PANEL_LEFT = 12;
constexpr int PANEL_WIDTH = 488;
constexpr int PANEL_TOP = 80;
constexpr int LEAGUE_SHIFT = 500;
// Jobs are numbered from 1, so loops over them run up to and including this value.
constexpr int COACH_JOBS = 6;

// The blanks place the headings over the columns that Draw puts at left + 200, + 240 and + 285. A
// change of those offsets or of font 9 means spacing this string again.
const char* const COLUMN_HEADER =
    "Team                                            W          L               PCT.";

// Font, colour and alignment stay set after the call, so every text passes its own. A fit width is
// not touched here: one set by the caller applies to this text too.
void Text(int x, int y, int font, int color, int alignment, const std::string& text) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetTextAlignment(alignment);
    DrawScreenText(x, y, text);
}

// Every player of the organisation released with his contract cleared and free to be
// drafted or signed.
void ReleaseOrganization(CTeam& team) {
    // The ids are copied out before the first release, so the releasing loop does not walk
    // m_players while ReleasePlayer works on the team.
    team.BuildOrganizationListUnscouted();
    std::vector<int> ids;
    for (const CPlayer* player : team.m_players)
        if (player)
            ids.push_back(player->m_id);
    for (const int id : ids) {
        team.ReleasePlayer(id, true);
        // The flag is set after the release and then saved player by player; an id without a
        // player in memory is skipped.
        if (CPlayer* player = PlayerById(id)) {
            player->m_isDraftEligible = 1;
            player->Save(id);
        }
    }
    // Whatever the releases left in the list goes, so the team object names no player afterwards.
    team.m_players.clear();
}

// A coach id of 0 marks a vacant job, which is passed over.
void FireStaff(CTeam& team) {
    for (int job = 1; job <= COACH_JOBS; ++job)
        if (team.GetCoachId(job) != 0)
            team.FireCoach(job);
}

// A team's winning percentage as ".500" / "1.000".
std::string FormatPct(double pct) {
    char text[16];
    // Rounding comes before the zero is cut: 2 wins in 3 games give "0.667" and then ".667", while
    // 0.9996 becomes "1.000" and keeps its first digit.
    std::snprintf(text, sizeof text, "%.3f", pct);
    std::string shown = text;
    if (shown.rfind("0.", 0) == 0)
        shown.erase(0, 1);
    return shown;
}

// The rows the panel of a league needs: 40 pixels, 30 a division and 21 a team.
int PanelHeight(const CObjectList<CTeam> (&lists)[3], int divisions) {
    // Must be kept in step with the y steps in Draw. The fixed part is 100 with the 20 added at
    // the end; two divisions of five teams give 100 + 2 * (30 + 105) = 370, of which Draw uses
    // 346.
    int height = 40 + 30 + 10;
    for (int d = 0; d < divisions; ++d)
        height += 30 + 21 * static_cast<int>(lists[d].size());
    return height + 20;
}
} // namespace

// The constructor has already drawn the screen when Run starts the loop. The team lists belong to
// the editor and go with it on return.
void RunLeagueStructureEditor() {
    auto editor = std::make_unique<CLeagueStructureEditor>();
    editor->Run();
}

// The bar and the lists come before the first Redraw, because that draws g_menuBar and walks
// m_teamLists.
CLeagueStructureEditor::CLeagueStructureEditor() {
    BuildMainMenuBar();
    m_numberedTeamCount = g_league->GetTeamCount();
    FillTeamLists();
    Redraw();
}

// Reloads the lists from the league, indexed by league and then division. Changes held only in the
// old team objects are lost, and pointers got from FindTeam are invalid afterwards. Emptying all
// the places first leaves those without a division empty.
void CLeagueStructureEditor::FillTeamLists() {
    for (auto& entry : m_teamLists)
        for (auto& list : entry)
            DeleteAllObjects(list);
    const CLeague& league = *g_league;
    for (int e = 0; e < league.GetLeagueCount(); ++e) {
        const CLeagueConference& conference = league.GetConference(e);
        for (int d = 0; d < conference.GetDivisionCount(); ++d)
            m_teamLists[e][d] = LoadDivisionTeams(conference, d);
    }
}

// Both callbacks capture this, so the editor has to outlive the loop.
void CLeagueStructureEditor::Run() {
    RunMenuScreenLoop(
        m_buttons, [this](int code) { HandleCommand(code); }, [this] { Redraw(); });
}

void CLeagueStructureEditor::HandleCommand(int code) {
    // Each command's saves (league, teams, players, coaches) are one step.
    CLeagueStep step("The last change in the league structure editor was interrupted and has been undone.");
    // Operations queue their messages here instead of showing them, so that nothing is reported
    // before the commit has succeeded.
    m_toTell.clear();
    // A change that could not be written is undone whole: the lists are the folder's teams
    // again, not the change that was not saved, before the step says so. That redraw writes
    // nothing: the one message is the step's.
    step.RedrawWhenUndone([this] {
        // The queued messages describe a change that no longer holds. The count is read again from
        // the league because the operations alter it before the commit.
        m_toTell.clear();
        m_numberedTeamCount = g_league->GetTeamCount();
        FillTeamLists();
        BuildMainMenuBar();
        Redraw(false);
    });
    // Every command changes the league: over one that cannot be written, none runs.
    if (step.Failed())
        return;
    // Division buttons carry base + 10 * league + division. The decoding counts on bases of 10, 30
    // and 50: "Delete Division" for the second league's third division is 22, giving 22 / 10 - 1 =
    // 1 and 22 % 10 = 2. A last digit above 2 names no division and is ignored. The team commands
    // add a team number to their base, and the strict comparison keeps out number 0. Whether the
    // league and division exist is checked by the operations.
    if (code >= STRUCTURE_ADD_DIVISION && code <= STRUCTURE_ADD_DIVISION + 1)
        AddDivision(code - STRUCTURE_ADD_DIVISION);
    else if (code >= STRUCTURE_DELETE_DIVISION && code < STRUCTURE_ADD_TEAM && code % 10 < 3)
        DeleteDivision(code / 10 - 1, code % 10);
    else if (code >= STRUCTURE_ADD_TEAM && code < STRUCTURE_IMPORT_TEAM && code % 10 < 3)
        AddTeam(code / 10 - 3, code % 10);
    else if (code >= STRUCTURE_IMPORT_TEAM && code < STRUCTURE_IMPORT_TEAM + 20 && code % 10 < 3)
        ImportTeam(code / 10 - 5, code % 10);
    else if (code > STRUCTURE_EXCHANGE && code < STRUCTURE_DELETE_TEAM)
        Exchange(code - STRUCTURE_EXCHANGE);
    else if (code > STRUCTURE_DELETE_TEAM && code < STRUCTURE_DELETE_TEAM + 100)
        DeleteTeam(code - STRUCTURE_DELETE_TEAM);
    // A failed commit shows none of the queued messages; the screen is then the undo handler's
    // business.
    if (step.Commit())
        TellWhatChanged();
}

void CLeagueStructureEditor::TellWhatChanged() {
    if (m_toTell.empty())
        return;
    // The message boxes appear over the changed lists, not over what a question or dialog left on
    // the screen.
    Redraw();
    // The member is emptied before the first box opens, so a message cannot be shown twice. The
    // loop runs over the list that exchange returned, which lives until the loop ends.
    for (const auto& [title, text] : std::exchange(m_toTell, {}))
        g_leagueUi->ShowMessage(title, text);
}

// ---- Operations ----------------------------------------------------------------------------

void CLeagueStructureEditor::AddDivision(int entry) {
    CLeague& league = *g_league;
    // The command range admits two leagues, so the second one has to be refused here when the
    // league has just one.
    if (entry < 0 || entry >= league.GetLeagueCount())
        return;
    CLeagueConference& conference = league.GetConference(entry);
    const int count = conference.GetDivisionCount();
    if (count >= 3)
        return;
    // Places count from 0, so the old count is the index of the first free one: with two divisions
    // the name goes to place 2 and the count becomes 3. The new division has no teams, so no
    // renumbering is needed.
    conference.SetDivisionName(count, "New Division");
    conference.m_divisionCount = static_cast<uint8_t>(count + 1);
    SetUpPostseasonFormat();
}

void CLeagueStructureEditor::DeleteDivision(int entry, int division) {
    CLeague& league = *g_league;
    if (entry < 0 || entry >= league.GetLeagueCount())
        return;
    CLeagueConference& conference = league.GetConference(entry);
    const int count = conference.GetDivisionCount();
    if (division < 0 || division >= count)
        return;
    // Nothing has been changed up to this question, so a "no" can simply return.
    if (!g_leagueUi->AskYesNo("Delete " + conference.GetDivisionName(division) + " ?", ""))
        return;
    CObjectList<CTeam>& deleted = m_teamLists[entry][division];
    // Counted now, because the list is empty by the time the league's team count is lowered.
    const int removed = static_cast<int>(deleted.size());
    // Players and staff are let go while the team objects still exist; DeleteAllObjects destroys
    // them right after.
    for (auto& team : deleted) {
        ReleaseOrganization(*team);
        FireStaff(*team);
    }
    DeleteAllObjects(deleted);
    // The later divisions move up with their names, slots and lists; the last place is left
    // empty and unnamed.
    for (int d = division; d + 1 < 3; ++d) {
        // Names, team slots and lists must shift together, or a division would show another's
        // teams. Deleting place 0 moves 1 to 0 and 2 to 1; deleting place 2 skips the loop and
        // leaves just the clearing below.
        std::memcpy(conference.m_divisionNames[d], conference.m_divisionNames[d + 1],
                    sizeof conference.m_divisionNames[d]);
        std::memcpy(conference.m_divisionTeams[d], conference.m_divisionTeams[d + 1],
                    sizeof conference.m_divisionTeams[d]);
        m_teamLists[entry][d] = std::move(m_teamLists[entry][d + 1]);
    }
    std::memset(conference.m_divisionNames[2], 0, sizeof conference.m_divisionNames[2]);
    std::memset(conference.m_divisionTeams[2], 0, sizeof conference.m_divisionTeams[2]);
    // A list that has been moved from is not guaranteed to be empty, so it is cleared explicitly.
    m_teamLists[entry][2].clear();
    conference.m_divisionCount = static_cast<uint8_t>(count - 1);
    league.m_teamCount = static_cast<int16_t>(std::max(0, league.GetTeamCount() - removed));
    // The format first, so the renumbering's save of league.dat carries it.
    SetUpPostseasonFormat();
    RenumberAndRebuildMenu();
    // Queued after the renumbering, so a notice about changed team numbers comes first.
    m_toTell.emplace_back("The players have been dumped", "to the free agent pool.");
}

// Tells the user the reason itself, so callers just return on false. It indexes m_teamLists
// unchecked: callers test entry and division earlier in the same condition, and the short circuit
// protects the access.
bool CLeagueStructureEditor::HasRoomForTeam(int entry, int division) const {
    if (m_teamLists[entry][division].size() >= STRUCTURE_DIVISION_TEAMS) {
        g_leagueUi->ShowMessage("Already 10 teams in division !", "");
        return false;
    }
    // Team numbers, the record book and the head-to-head counts hold 40 teams.
    if (g_league->GetTeamCount() >= STRUCTURE_MAX_TEAMS) {
        g_leagueUi->ShowMessage("Max. 40 teams are allowed.", " Too many teams !");
        return false;
    }
    return true;
}

// Takes over the team. The list and the league's count are both brought up to date before the
// renumbering, which therefore finds them in agreement.
void CLeagueStructureEditor::AppendTeam(int entry, int division, std::unique_ptr<CTeam> team) {
    m_teamLists[entry][division].push_back(std::move(team));
    g_league->m_teamCount = static_cast<int16_t>(g_league->GetTeamCount() + 1);
    RenumberAndRebuildMenu();
}

void CLeagueStructureEditor::AddTeam(int entry, int division) {
    const CLeague& league = *g_league;
    if (entry < 0 || entry >= league.GetLeagueCount() || division < 0 ||
        division >= league.GetConference(entry).GetDivisionCount() || !HasRoomForTeam(entry, division))
        return;
    auto team = std::make_unique<CTeam>();
    team->SetName("New Team");
    // The rule comes from the league the team joins, not from a default of the team.
    team->m_usesDesignatedHitter = league.GetConference(entry).m_designatedHitter;
    team->m_ballpark = 31;
    team->m_rotationSize = 5;
    team->m_nextStarter = 1;
    AppendTeam(entry, division, std::move(team));
}

void CLeagueStructureEditor::ImportTeam(int entry, int division) {
    CLeague& league = *g_league;
    if (entry < 0 || entry >= league.GetLeagueCount() || division < 0 ||
        division >= league.GetConference(entry).GetDivisionCount() || !HasRoomForTeam(entry, division))
        return;
    auto team = std::make_unique<CTeam>();
    int year = 0;
    {
        // The dialog works on the team through a plain pointer, so the team is created first and
        // outlives it. The block ends the dialog before the screen is redrawn.
        CHistoricalTeamImport dialog(team.get());
        year = dialog.Run();
    }
    // Year 0 means that nothing was chosen. The team object is freed on return and has not been
    // added to a list or counted.
    if (year == 0)
        return;
    // The finished form goes before the import's panels and messages.
    Redraw();
    const std::string selection = league.m_selectedHistoricTeam;
    team->SetName(selection.substr(0, 20));
    // The added comma closes the first field even when the selection contains none. The
    // abbreviation is taken from the full selection, not from the name cut to 20 characters.
    team->SetAbbreviation(GetCsvField(0, selection + ","));
    team->m_usesDesignatedHitter = league.GetConference(entry).m_designatedHitter;
    team->m_ballpark = 31;
    // Without a loaded era the rotation falls back to 5, the same as for a new empty team.
    team->m_rotationSize = static_cast<uint8_t>(league.m_era ? league.m_era->m_typicalRotation : 5);
    team->m_nextStarter = 1;
    ImportHistoricalTeamPlayers(year, *team);
    GenerateTeamCoaches(*team);
    InitTeamFinances(*team);
    AppendTeam(entry, division, std::move(team));
    // The league's own method, unlike the call for the single team above; it runs once the new
    // team is in the league's count.
    league.InitTeamFinances();
}

// Returns a pointer into the lists, which keep ownership, or null for an unknown number. Numbers
// may change with each renumbering, so neither should be kept across one.
CTeam* CLeagueStructureEditor::FindTeam(int number) {
    for (auto& entry : m_teamLists)
        for (auto& list : entry)
            for (auto& team : list)
                if (team->m_number == number)
                    return team.get();
    return nullptr;
}

void CLeagueStructureEditor::Exchange(int number) {
    const int second = ChooseTeam("Choose 2nd Team");
    // Whatever code the choosing left behind is dropped, even when no team was picked, so the loop
    // does not take it for a command.
    g_command = CMD_NONE;
    if (second == 0)
        return;
    // These pointers serve the check and the names in the question; ExchangeTeams looks the teams
    // up again by number.
    CTeam* a = FindTeam(number);
    CTeam* b = FindTeam(second);
    if (!a || !b)
        return;
    if (!g_leagueUi->AskYesNo("Exchange " + a->GetName() + " and " + b->GetName() + " ?", ""))
        return;
    ExchangeTeams(number, second);
}

void CLeagueStructureEditor::ExchangeTeams(int first, int second) {
    CTeam* a = FindTeam(first);
    CTeam* b = FindTeam(second);
    if (!a || !b)
        return;
    // The team records change places; the staff records (coach ids) stay with their places.
    if (a != b)
        std::swap(a->Record(), b->Record());
    // The team objects stay in their lists and just their records have changed places, so numbers
    // and menu have to be brought into line with the new positions.
    RenumberAndRebuildMenu();
}

void CLeagueStructureEditor::DeleteTeam(int number) {
    for (auto& entry : m_teamLists) {
        for (auto& list : entry) {
            // A number found in none of the lists ends the method without any change.
            const auto it = std::find_if(list.begin(), list.end(),
                                         [number](const auto& team) { return team->m_number == number; });
            if (it == list.end())
                continue;
            CTeam& team = **it;
            if (!g_leagueUi->AskYesNo("Delete " + team.GetName() + " ?", ""))
                return;
            // Both calls need the object that the reference points to; the erase below destroys
            // it, so the reference must not be used after that.
            ReleaseOrganization(team);
            FireStaff(team);
            list.erase(it);
            g_league->m_teamCount = static_cast<int16_t>(std::max(0, g_league->GetTeamCount() - 1));
            RenumberAndRebuildMenu();
            m_toTell.emplace_back("The players and coaches have been", "dumped to the free agent pool.");
            // Leaves at once, as the search is over and the iterator is no longer valid. The
            // postseason format is left alone because it depends on the number of divisions, not
            // of teams.
            return;
        }
    }
}

void CLeagueStructureEditor::RenumberAndRebuildMenu() {
    // Runs before the menu and the redraw, since the Exchange and Delete buttons carry team
    // numbers in their codes and would otherwise act on the old ones.
    const bool numbersChanged = RenumberTeamFiles();
    // The Teams menu lists the teams under their new numbers.
    BuildMainMenuBar();
    Redraw();
    if (numbersChanged)
        m_toTell.emplace_back("Team numbers have changed.", "Please generate a new schedule.");
}

void CLeagueStructureEditor::SetUpPostseasonFormat() {
    CLeague& league = *g_league;
    CLeagueRecord& record = league;
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    constexpr std::size_t first = offsetof(CLeagueRecord, m_postseasonBestOf);
    // Zeroes the record from m_postseasonBestOf up to, but not including, m_roundNames. This
    // relies on the field order in CLeagueRecord: a field inserted between the two would be wiped
    // as well. The round count and series lengths are therefore written after it.
    std::memset(bytes + first, 0, offsetof(CLeagueRecord, m_roundNames) - first);
    const bool twoLeagues = league.GetLeagueCount() == 2;
    // With two leagues the smaller division count decides: 3 and 2 divisions give 2, hence a
    // League Series and a World Championship.
    const int divisions = twoLeagues ? std::min(league.GetConference(0).GetDivisionCount(),
                                                league.GetConference(1).GetDivisionCount())
                                     : league.GetConference(0).GetDivisionCount();
    struct CRound {
        const char* name;
        int bestOf;
    };
    static const CRound DIVISIONAL = {"Divisional Series", 5};
    static const CRound LEAGUE_SERIES = {"League Series", 7};
    static const CRound WORLD = {"World Championship", 7};
    std::vector<CRound> rounds;
    // A single league needs one round fewer: one division plays no postseason round, two play the
    // World Championship, three a League Series before it.
    if (!twoLeagues) {
        if (divisions == 2)
            rounds = {WORLD};
        else if (divisions != 1)
            rounds = {LEAGUE_SERIES, WORLD};
    } else if (divisions == 1) {
        rounds = {WORLD};
    } else if (divisions == 2) {
        rounds = {LEAGUE_SERIES, WORLD};
    } else {
        rounds = {DIVISIONAL, LEAGUE_SERIES, WORLD};
    }
    league.m_postseasonRoundCount = static_cast<uint8_t>(rounds.size());
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        league.m_postseasonBestOf[r] = static_cast<uint8_t>(rounds[r].bestOf);
        char* field = league.m_roundNames[r].m_name;
        std::memset(field, 0, sizeof league.m_roundNames[r].m_name);
        // Copies at most one byte less than the field holds; the field was zeroed before, so the
        // name always ends in a zero. Names beyond the new round count keep their old text.
        std::strncpy(field, rounds[r].name, sizeof league.m_roundNames[r].m_name - 1);
    }
}

// ---- Drawing -------------------------------------------------------------------------------

void CLeagueStructureEditor::Redraw(bool storeStandings) {
    // Has to be paired with EndScreenBatch below, so no early return may come between them.
    BeginScreenBatch();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1023, 767, 1000);
    // Draw adds the buttons anew, and DrawAll paints them after the panels, which would otherwise
    // cover them.
    m_buttons.Clear();
    SelectPanelTile(1);
    DrawPanel(312, 30, 400, 40, PANEL_ALPHA);
    Text(512, 38, 2, TITLE_COLOR, TEXT_ALIGN_CENTER, "EDIT LEAGUE STRUCTURE");
    Draw(storeStandings);
    m_buttons.DrawAll();
    if (g_menuBar)
        g_menuBar->Draw();
    // The list has just been rebuilt, perhaps shorter, so an old focus index might point past its
    // end.
    m_buttons.m_focusedButton = 0;
    EndScreenBatch();
}

void CLeagueStructureEditor::Draw(bool storeStandings) {
    const CLeague& league = *g_league;
    const int leagues = league.GetLeagueCount();
    // The standings that changed are stored, in one step of their own opened at the first (a
    // full disk says so once): a look at standings stored already writes nothing and opens none.
    std::optional<CLeagueStep> step;
    // Opens the step on the first call and does nothing on later ones, so the divisions of both
    // leagues share one step.
    const auto openStep = [&step] {
        if (!step)
            step.emplace("The saving of the standings was interrupted and has been undone.");
    };
    // Both panels get the height of the taller league, so they end on the same line.
    int height = 0;
    for (int e = 0; e < leagues; ++e)
        height = std::max(height, PanelHeight(m_teamLists[e], league.GetConference(e).GetDivisionCount()));
    for (int e = 0; e < leagues; ++e) {
        const CLeagueConference& conference = league.GetConference(e);
        const int left = PANEL_LEFT + e * LEAGUE_SHIFT;
        const int right = left + PANEL_WIDTH;
        SelectPanelTile(1);
        DrawPanel(left, PANEL_TOP, right - left, height, PANEL_ALPHA);
        Text((left + right) / 2, PANEL_TOP + 8, 2, TITLE_COLOR, TEXT_ALIGN_CENTER, conference.GetName());
        int y = PANEL_TOP + 34;
        const int divisions = conference.GetDivisionCount();
        if (divisions < 3)
            m_buttons.Add(left + 10, y, left + 130, y + BUTTON_HEIGHT, STRUCTURE_ADD_DIVISION + e, false,
                          "Add Division");
        y += 26;
        // The last division is drawn first, which is why the column header belongs to index
        // divisions - 1.
        for (int d = divisions - 1; d >= 0; --d) {
            Text(left + 10, y + 2, 9, WHITE, TEXT_ALIGN_LEFT, conference.GetDivisionName(d));
            // The 10 added here is taken off again in each button code, so the offset is 10 * e +
            // d, as HandleCommand expects.
            const int code = 10 * (e + 1) + d;
            m_buttons.Add(right - 390, y, right - 270, y + BUTTON_HEIGHT,
                          STRUCTURE_DELETE_DIVISION + code - 10, false, "Delete Division");
            m_buttons.Add(right - 260, y, right - 140, y + BUTTON_HEIGHT, STRUCTURE_ADD_TEAM + code - 10,
                          false, "Add Team");
            m_buttons.Add(right - 130, y, right - 10, y + BUTTON_HEIGHT, STRUCTURE_IMPORT_TEAM + code - 10,
                          false, "Import Team");
            y += 24;
            if (d == divisions - 1) {
                Text(left + 10, y, 9, WHITE, TEXT_ALIGN_LEFT, COLUMN_HEADER);
                y += 16;
            }
            // The division's teams in standings order, sorted as the day change sorts them;
            // standings that changed are stored (not in the redraw of an undone step).
            std::vector<CTeam*> teams;
            // Sorting works on this list of plain pointers and leaves the order in m_teamLists as
            // it is.
            for (auto& team : m_teamLists[e][d])
                teams.push_back(team.get());
            InStoredStandingsDirection(league, e, d, [&] {
                if (storeStandings)
                    UpdateStandingsRecords(teams, openStep);
                else
                    ComputeStandingsUnsaved(teams);
            });
            for (const CTeam* team : teams) {
                Text(left + 10, y + 2, 9, team->m_isHumanManaged ? HUMAN_COLOR : TEAM_COLOR, TEXT_ALIGN_LEFT,
                     team->GetName());
                Text(left + 200, y + 2, 9, WHITE, TEXT_ALIGN_LEFT, IntToString(team->m_wins));
                Text(left + 240, y + 2, 9, WHITE, TEXT_ALIGN_LEFT, IntToString(team->m_losses));
                // "1.000" is drawn smaller where it would run under the Exchange button.
                SetTextFitWidth(right - 170 - (left + 285) - 4);
                // The width allowed is 488 - 170 - 285 - 4 = 29 pixels.
                Text(left + 285, y + 2, 9, WHITE, TEXT_ALIGN_LEFT, FormatPct(team->m_winPct));
                // Without this reset the limit would stay on for the texts drawn afterwards.
                SetTextFitWidth(0);
                m_buttons.Add(right - 170, y, right - 90, y + BUTTON_HEIGHT,
                              STRUCTURE_EXCHANGE + team->m_number, false, "Exchange");
                m_buttons.Add(right - 80, y, right - 10, y + BUTTON_HEIGHT,
                              STRUCTURE_DELETE_TEAM + team->m_number, false, "Delete");
                y += 21;
            }
            // These 6 pixels and the 24 of the division's title row make up the 30 a division that
            // PanelHeight counts.
            y += 6;
        }
    }
}
