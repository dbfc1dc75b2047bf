// The league structure editor on a headless display: ten teams in two leagues of two
// divisions, each with five news files, a logo and a tagged record-book section, renumbered
// by deletions, exchanges, new teams and deleted divisions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "league/Coach.h"
#include "league/DraftState.h"
#include "league/Era.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/NameListsForBatch.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "setup/LeagueSetupScreen.h"
#include "setup/LeagueStructureEditor.h"
#include "setup/StatsDatabase.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/MenuScript.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"
#include "teamscreens/TeamOverviewScreen.h"
#include "transactions/TradeProposal.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"

#include "InStep.h"

namespace fs = std::filesystem;

namespace {
// The prefixes of a team's five news files; the file name is the prefix, the team's number and
// ".txt", such as tnews4.txt.
const char* const NEWS[] = {"this", "tnews", "tdev", "ttrans", "tinj"};
// Teams 1-3 and 4-5 in league 1, 6-8 and 9-10 in league 2: already in name order.
const char* const NAMES[] = {"Albany", "Boston", "Chicago", "Dallas",   "Denver",
                             "Eugene", "Fresno", "Gary",    "Hartford", "Houston"};
// Indexed by league, division and place. A zero fills the third place of a division of two teams.
const int DIVISIONS[2][2][3] = {{{1, 2, 3}, {4, 5, 0}}, {{6, 7, 8}, {9, 10, 0}}};
// Drawn at the top of each editor frame, so its last occurrence marks where the latest frame
// begins.
const char* const EDITOR_TITLE = "EDIT LEAGUE STRUCTURE";

// Keeps, at each message, the texts drawn since the question before it: what the message
// stands over.
class CScreenUnderMessages : public CRecordingLeagueUi {
public:
    EAnswer AskQuestion(const std::string& line1, const std::string& line2) override {
        const EAnswer answer = CRecordingLeagueUi::AskQuestion(line1, line2);
        // Cleared after the answer, so a message that follows is recorded with what was drawn
        // since the question. A test whose command asks nothing has to clear the log itself.
        headless::ClearDrawLog();
        return answer;
    }
    void ShowMessage(const std::string& line1, const std::string& line2) override {
        CRecordingLeagueUi::ShowMessage(line1, line2);
        // A copy of the texts at the moment of the message; entry m belongs to Messages()[m].
        m_screens.push_back(headless::TextsDrawn());
    }
    std::vector<std::vector<std::string>> m_screens;
};

// Where the text was drawn last among the texts; -1 when it was not.
std::ptrdiff_t LastAt(const std::vector<std::string>& texts, const std::string& text) {
    const auto found = std::find(texts.rbegin(), texts.rend(), text);
    // Turns the position from the end into one from the start: found one step from the end among
    // five texts, 5 - 1 - 1 = 3.
    return found == texts.rend() ? -1 : texts.rend() - found - 1;
}

// The texts of the editor's last frame among them (from its last title on).
std::vector<std::string> LastEditorFrame(const std::vector<std::string>& texts) {
    const std::ptrdiff_t title = LastAt(texts, EDITOR_TITLE);
    // Without a title there was no editor frame, and the result is empty; the tests check for that
    // before looking for names.
    return title < 0 ? std::vector<std::string>{}
                     : std::vector<std::string>(texts.begin() + title, texts.end());
}

// Compares whole texts, so a name inside a longer line does not count.
bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Marks everything that belongs to a team with its original name or number: files by their
// content, record sections by m_rate, staffs by coach id. After a renumbering the marks tell whose
// data stands under a number now. Tests call HandleCommand for a whole command, or Edit for one
// piece of it.
class LeagueStructureEditorTest : public ::testing::Test {
protected:
    LeagueStructureEditorTest() {
        // Held to the end of the constructor, which covers the saves of teams, record book and
        // league.
        CLayingOutLeague layingOut;
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        m_display = std::make_unique<CHeadlessDisplay>(options);
        EXPECT_EQ(m_display->Open(), 0);
        m_league = std::make_unique<CTestLeague>(10);
        CLeague& league = **m_league;
        league.m_leagueCount = 2;
        league.m_seasonGames = 162;
        for (int e = 0; e < 2; ++e) {
            CLeagueConference& conference = league.GetConference(e);
            conference.SetName(e == 0 ? "North" : "South");
            // The rule differs between the leagues, 0 in the first and 1 in the second, so a team
            // that changes leagues shows whether it took over the new rule.
            conference.m_designatedHitter = static_cast<uint8_t>(e);
            conference.m_divisionCount = 2;
            conference.SetDivisionName(0, e == 0 ? "East" : "Coast");
            conference.SetDivisionName(1, e == 0 ? "West" : "Plains");
            for (int d = 0; d < 2; ++d)
                for (int k = 0; k < 3; ++k)
                    conference.m_divisionTeams[d][k] = static_cast<uint8_t>(DIVISIONS[e][d][k]);
            // First and last team repeat the division table: 1 to 5 and 6 to 10.
            conference.m_firstTeam = static_cast<uint8_t>(e == 0 ? 1 : 6);
            conference.m_lastTeam = static_cast<uint8_t>(e == 0 ? 5 : 10);
        }
        fs::create_directories(Path("news"));
        fs::create_directories(Path("logos"));
        auto book = std::make_unique<CRecordBook>();
        for (int n = 1; n <= 10; ++n) {
            CTeam team;
            team.m_number = static_cast<uint8_t>(n);
            team.SetName(NAMES[n - 1]);
            team.m_conference = static_cast<uint8_t>(n <= 5 ? 0 : 1);
            // The same number serves as league index and as the rule, so one expected value checks
            // both.
            team.m_usesDesignatedHitter = team.m_conference;
            team.m_coachIds[0] = 100 * n; // no stored coach: the job counts as vacant
            EXPECT_TRUE(team.Save(n));
            for (const char* prefix : NEWS)
                Write("news/" + std::string(prefix) + std::to_string(n) + ".txt", Tag(prefix, n));
            Write("logos/logo" + std::to_string(n) + ".bmp", Tag("logo", n));
            // The section at index n - 1 is marked with the team's first number n; SectionTag
            // reads the mark back under whatever number the section has then.
            book->m_teamSections[n - 1][0].m_rate = n;
        }
        // Marks in the leagues' own sections, which no renumbering of teams may touch.
        book->m_leagueSections[0][0].m_rate = 7.5;
        book->m_leagueSections[1][3].m_rate = 8.5;
        EXPECT_TRUE(book->Save());
        EXPECT_TRUE(league.Save());
        // The league sections are taken from the start of the stored file as raw bytes, so a later
        // comparison notices a change in any of them.
        m_leagueSections = RecordsBytes().substr(0, sizeof book->m_leagueSections);
        g_command = CMD_NONE;
    }
    // Ends the league before the display whose folder holds its files, and leaves no command
    // behind for the next test.
    ~LeagueStructureEditorTest() override {
        m_league.reset();
        g_command = CMD_NONE;
    }

    // A piece of an editor's command, run in the step its command opens (HandleCommand).
    // Runs a piece of a command in the command's step; what it did is told once the step holds.
    template <class Run> static void Edit(CLeagueStructureEditor& editor, Run&& run) {
        RunInStep(
            "The last change in the league structure editor was interrupted and has been undone.",
            std::forward<Run>(run));
        // Called after RunInStep has returned, so the messages come outside the step.
        editor.TellWhatChanged();
    }

    // Names the original owner, for example "tnews of Dallas" for prefix tnews and number 4.
    static std::string Tag(const std::string& kind, int n) { return kind + " of " + NAMES[n - 1]; }
    std::string Path(const std::string& name) const { return m_display->Folder() / ("test.lg/" + name); }
    void Write(const std::string& name, const std::string& bytes) const {
        m_display->Folder().WriteFile("test.lg/" + name, bytes);
    }
    std::string Read(const std::string& name) const {
        // A missing file reads as an empty string, so a team without files compares equal to six
        // empty strings.
        return fs::is_regular_file(Path(name)) ? m_display->Folder().ReadFile("test.lg/" + name) : "";
    }
    std::string RecordsBytes() const { return Read("records.dat"); }
    static double SectionTag(int number) {
        // Reads the stored record book anew on each call, so the result is what is on disk and not
        // what an editor holds in memory.
        auto book = std::make_unique<CRecordBook>();
        book->Load();
        return book->m_teamSections[number - 1][0].m_rate;
    }
    // Fills the caller's object and returns it, so one line can load a team and check it while the
    // following lines go on using the same object. Anything unsaved in that object is overwritten.
    static CTeam& Stored(CTeam& team, int number) {
        team.Load(number);
        return team;
    }
    // Every news file and logo of team number n, as it stands.
    std::vector<std::string> FilesOf(int n) const {
        // Five news files and then the logo, the same order as in TagsOf, so the two lists can be
        // compared directly.
        std::vector<std::string> files;
        for (const char* prefix : NEWS)
            files.push_back(Read("news/" + std::string(prefix) + std::to_string(n) + ".txt"));
        files.push_back(Read("logos/logo" + std::to_string(n) + ".bmp"));
        return files;
    }
    // What FilesOf should give for the team that was first numbered old, under whatever number it
    // has now.
    std::vector<std::string> TagsOf(int old) const {
        std::vector<std::string> tags;
        for (const char* prefix : NEWS)
            tags.push_back(Tag(prefix, old));
        tags.push_back(Tag("logo", old));
        return tags;
    }
    // Every .txt and .bmp of news and logos holding the text.
    std::vector<std::string> LiveFilesHolding(const std::string& text) const {
        std::vector<std::string> found;
        for (const char* folder : {"news", "logos"})
            for (const auto& entry : fs::directory_iterator(Path(folder))) {
                // Limited to the two extensions in use, so a copy moved aside under another one,
                // such as .bak, does not count as live.
                const std::string ext = entry.path().extension().string();
                if (entry.is_regular_file() && (ext == ".txt" || ext == ".bmp") &&
                    Read(std::string(folder) + "/" + entry.path().filename().string()) == text)
                    found.push_back(entry.path().filename().string());
            }
        return found;
    }
    static std::vector<int> Slots(int entry, int division) {
        std::vector<int> slots;
        // Looks at all ten places of a division and leaves out the empty ones, which hold zero.
        for (int k = 0; k < 10; ++k)
            if (const int team = g_league->GetConference(entry).GetDivisionTeam(division, k))
                slots.push_back(team);
        return slots;
    }

    // Declared before the league and so destroyed after it.
    std::unique_ptr<CHeadlessDisplay> m_display;
    std::unique_ptr<CTestLeague> m_league;
    std::string m_leagueSections;
};

TEST_F(LeagueStructureEditorTest, DeletingTeamThreeMovesTheLaterTeamsDownWithTheirFilesAndRecords) {
    CRecordingLeagueUi ui;
    CLeagueStructureEditor editor;
    // The yes is scripted ahead, because the question comes up inside HandleCommand.
    ui.ScriptYesNo(true);
    // The command code carries the team: the base plus its number, here Chicago.
    editor.HandleCommand(STRUCTURE_DELETE_TEAM + 3);
    CLeague& league = **m_league;
    EXPECT_EQ(league.GetTeamCount(), 9);
    // Each team above the deleted one moves down by one: Dallas from 4 to 3, Houston from 10 to 9.
    // Its name, number, files and record section must all arrive together.
    for (int old = 4; old <= 10; ++old) {
        CTeam team;
        EXPECT_EQ(Stored(team, old - 1).GetName(), NAMES[old - 1]);
        // Still the team loaded by the line before.
        EXPECT_EQ(team.m_number, old - 1);
        EXPECT_EQ(FilesOf(old - 1), TagsOf(old)) << old;
        EXPECT_EQ(SectionTag(old - 1), old);
    }
    for (const std::string& tag : TagsOf(3))
        EXPECT_TRUE(LiveFilesHolding(tag).empty()) << tag;
    EXPECT_EQ(FilesOf(10), std::vector<std::string>(6)); // nothing left under the old last number
    // The last number is free now, and its record section is cleared rather than left as a second
    // copy of Houston's.
    EXPECT_EQ(SectionTag(10), 0);
    EXPECT_EQ(RecordsBytes().substr(0, m_leagueSections.size()), m_leagueSections);
    // The division lists close the gap and follow the new numbers: {1, 2, 3} becomes {1, 2}, and
    // {4, 5} becomes {3, 4}.
    EXPECT_EQ(Slots(0, 0), (std::vector<int>{1, 2}));
    EXPECT_EQ(Slots(0, 1), (std::vector<int>{3, 4}));
    EXPECT_EQ(Slots(1, 0), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(Slots(1, 1), (std::vector<int>{8, 9}));
    EXPECT_EQ(league.GetConference(0).GetFirstTeam(), 1);
    EXPECT_EQ(league.GetConference(0).GetLastTeam(), 4);
    EXPECT_EQ(league.GetConference(1).GetFirstTeam(), 5);
    EXPECT_EQ(league.GetConference(1).GetLastTeam(), 9);
    EXPECT_EQ(ui.Events().front().line1, "Delete Chicago ?");
    EXPECT_EQ(ui.Messages(),
              (std::vector<std::string>{"Team numbers have changed.|Please generate a new schedule.",
                                        "The players and coaches have been|dumped to the free agent pool."}));
    // The stored league agrees with memory.
    CLeague stored;
    stored.Load();
    EXPECT_EQ(stored.GetTeamCount(), 9);
    // Houston, the second team of the last division, stored under 9 instead of 10.
    EXPECT_EQ(stored.GetConference(1).GetDivisionTeam(1, 1), 9);
}

// Every team number stored outside the team files follows its team: deleting team 3 moves
// teams 4..10 to 3..9, and what named team 3 names no team.
TEST_F(LeagueStructureEditorTest, DeletingTeamThreeRenumbersOffersProposalsTheDraftAndTheLeague) {
    CTestPlayers players;
    // One team below the deleted one, the deleted one, the one just above it and the highest; the
    // expected numbers are 2, none, 3 and 9. The coaches' offers below use the same four.
    const int offeringTeams[] = {2, 3, 4, 10};
    for (int k = 0; k < 4; ++k) {
        CPlayer& player = players.Add(k + 1, "Agent" + std::to_string(k));
        player.m_bestOffer = CContractTerms{0, 1, {}, 2, 900000, offeringTeams[k]};
    }
    CLeague& league = **m_league;
    {
        // Covers the writes of the preparation; its scope closes before the editor runs.
        CLayingOutLeague layingOut;
        for (int k = 0; k < 4; ++k) {
            CCoach coach;
            coach.m_isAvailable = 1;
            coach.m_offeringTeam = offeringTeams[k];
            coach.m_offeredJob = 2;
            coach.m_salary = 300000;
            coach.m_contractYears = 3;
            ASSERT_TRUE(coach.Save(k + 1));
        }
        CCoach employed; // employed, with an offer from team 3: his own contract stays
        employed.m_offeringTeam = 3;
        employed.m_salary = 500000;
        employed.m_contractYears = 2;
        ASSERT_TRUE(employed.Save(5));
        ASSERT_TRUE(WriteCoachCount(5));

        // Team A, team B and whether closed. The first is open and names team 3, the second is
        // open without it, the third is closed and below it, the fourth is closed and names it.
        const int proposals[][3] = {{2, 3, 0}, {4, 10, 0}, {1, 2, 1}, {3, 7, 1}};
        for (int k = 0; k < 4; ++k) {
            CTradeProposal proposal;
            proposal.m_playersFromA[0] = 1;
            proposal.m_teamA = proposals[k][0];
            proposal.m_teamB = proposals[k][1];
            proposal.m_isClosed = static_cast<uint8_t>(proposals[k][2]);
            ASSERT_TRUE(proposal.Write(k + 1));
        }
        ASSERT_TRUE(WriteTradeProposalCount(4));

        CDraftState draft;
        // The deleted team stands in slot 2, ahead of the team on the clock in slot 3, so the
        // current slot must move back with the order.
        const int order[] = {5, 3, 10, 1, 2, 4, 6, 7, 8, 9};
        for (int slot = 1; slot <= 10; ++slot)
            draft.SetTeamAtSlot(slot, order[slot - 1]);
        draft.m_round = 2;
        draft.m_slot = 3; // team 10 is on the clock
        draft.m_roundCount = 40;
        ASSERT_TRUE(draft.Save());

        // With an initial draft pending, the checks below expect the stored draft order to be
        // renumbered in place.
        league.m_isInitialDraftPending = 1;
        league.m_champion = 10;
        league.m_humanTeam = 4;
        // One series place holds the deleted team and must become 0, the other holds team 8 and
        // must become 7.
        league.m_seriesTeams[0][0][0] = 3;
        league.m_seriesTeams[0][1][0] = 8;
        {
            CTeam dallas;
            Stored(dallas, 4);
            // The game counts are indexed by the opponent's number less one: five wins over the
            // team to be deleted, two over team 5 and seven losses to team 10.
            dallas.m_winsVsTeam[3 - 1] = 5;
            dallas.m_winsVsTeam[5 - 1] = 2;
            dallas.m_lossesVsTeam[10 - 1] = 7;
            ASSERT_TRUE(dallas.Save(4));
        }
    }

    CRecordingLeagueUi ui;
    CLeagueStructureEditor editor;
    ui.ScriptYesNo(true);
    editor.HandleCommand(STRUCTURE_DELETE_TEAM + 3);
    ASSERT_EQ(league.GetTeamCount(), 9);

    // Player offers: team 3's is withdrawn whole, the others name the new numbers.
    EXPECT_EQ(g_allPlayers[0]->m_bestOffer.m_offeringTeam, 2);
    // Team, salary and years all go to zero together, so no half of an offer is left without a
    // team behind it.
    EXPECT_EQ(g_allPlayers[1]->m_bestOffer.m_offeringTeam, 0);
    EXPECT_EQ(g_allPlayers[1]->m_bestOffer.m_salary, 0);
    EXPECT_EQ(g_allPlayers[1]->m_bestOffer.m_years, 0);
    EXPECT_EQ(g_allPlayers[2]->m_bestOffer.m_offeringTeam, 3);
    EXPECT_EQ(g_allPlayers[2]->m_bestOffer.m_salary, 900000);
    EXPECT_EQ(g_allPlayers[3]->m_bestOffer.m_offeringTeam, 9);

    // Coach offers, as stored.
    const int coachTeams[] = {2, 0, 3, 9, 0};
    const int coachSalaries[] = {300000, 0, 300000, 300000, 500000};
    for (int id = 1; id <= 5; ++id) {
        CCoach coach;
        ASSERT_TRUE(coach.Load(id));
        EXPECT_EQ(coach.m_offeringTeam, coachTeams[id - 1]) << id;
        EXPECT_EQ(coach.m_salary, coachSalaries[id - 1]) << id;
    }

    // Trade.dat: a proposal naming team 3 is closed and names no team there.
    const int stored[][3] = {{2, 0, 1}, {3, 9, 0}, {1, 2, 1}, {0, 6, 1}};
    ASSERT_EQ(ReadTradeProposalCount(), 4);
    for (int k = 0; k < 4; ++k) {
        CTradeProposal proposal;
        ASSERT_TRUE(proposal.Read(k + 1));
        EXPECT_EQ(proposal.m_teamA, stored[k][0]) << k;
        EXPECT_EQ(proposal.m_teamB, stored[k][1]) << k;
        EXPECT_EQ(proposal.m_isClosed != 0, stored[k][2] != 0) << k;
        // The players of a proposal are left as they were, even where a team was taken out.
        EXPECT_EQ(proposal.m_playersFromA[0], 1);
    }

    // The initial draft keeps its order and the team on the clock, team 3's place gone.
    CDraftState after;
    after.Load();
    // The old order 5, 3, 10, 1, 2, 4, 6, 7, 8, 9 without the 3 and with each higher number
    // lowered by one. The slot left over at the end is 0.
    const int renumberedOrder[] = {4, 9, 1, 2, 3, 5, 6, 7, 8, 0};
    for (int slot = 1; slot <= 10; ++slot)
        EXPECT_EQ(after.GetTeamAtSlot(slot), renumberedOrder[slot - 1]) << slot;
    // The former team 10 is still on the clock, now as team 9 in slot 2; the round and the number
    // of rounds do not change.
    EXPECT_EQ(after.m_slot, 2);
    EXPECT_EQ(after.m_round, 2);
    EXPECT_EQ(after.m_roundCount, 40);

    // The league record, in memory and stored.
    CLeague storedLeague;
    storedLeague.Load();
    // The same checks for the league in memory and the one just loaded, so neither can lag behind
    // the other.
    for (const CLeague* l : {&league, &storedLeague}) {
        EXPECT_EQ(l->m_champion, 9);
        EXPECT_EQ(l->m_humanTeam, 3);
        EXPECT_EQ(l->m_seriesTeams[0][0][0], 0);
        EXPECT_EQ(l->m_seriesTeams[0][1][0], 7);
    }

    // Dallas, now team 3, counts its games against the teams' new numbers.
    CTeam dallas;
    ASSERT_EQ(Stored(dallas, 3).GetName(), "Dallas");
    // The two wins over Denver move from index 5 - 1 to 4 - 1, the seven losses to Houston from 10
    // - 1 to 9 - 1.
    EXPECT_EQ(dallas.m_winsVsTeam[4 - 1], 2);
    EXPECT_EQ(dallas.m_lossesVsTeam[9 - 1], 7);
    // This place now stands for Dallas itself: the five wins over the deleted team are dropped,
    // not passed on to the team that took its number.
    EXPECT_EQ(dallas.m_winsVsTeam[3 - 1], 0);
    EXPECT_EQ(dallas.m_lossesVsTeam[10 - 1], 0);
}

// The editor is drawn again before the messages of a change: the screen under "Team numbers
// have changed." and under the message after it lists the teams as they now are.
TEST_F(LeagueStructureEditorTest, TheMessagesOfADeletionStandOverTheTeamsAsTheyNowAre) {
    CScreenUnderMessages ui;
    CLeagueStructureEditor editor;
    ui.ScriptYesNo(true);
    editor.HandleCommand(STRUCTURE_DELETE_TEAM + 3);
    ASSERT_EQ(ui.Messages().size(), 2u);
    // Checked before the loop, which indexes the messages and the screens side by side.
    ASSERT_EQ(ui.m_screens.size(), 2u);
    for (std::size_t m = 0; m < 2; ++m) {
        SCOPED_TRACE(ui.Messages()[m]);
        // Earlier frames may still list the deleted team, so the last one is looked at alone.
        const std::vector<std::string> frame = LastEditorFrame(ui.m_screens[m]);
        ASSERT_FALSE(frame.empty());
        EXPECT_FALSE(Holds(frame, "Chicago"));
        for (const char* kept : {"Albany", "Boston", "Dallas", "Houston"})
            EXPECT_TRUE(Holds(frame, kept)) << kept;
    }
}

TEST_F(LeagueStructureEditorTest, AnsweringNoChangesNothing) {
    CRecordingLeagueUi ui;
    CLeagueStructureEditor editor;
    // The whole team file as bytes, so that any write that alters it is noticed.
    const std::string teams = Read("Teams.dat");
    // One no for each of the two commands below.
    ui.ScriptYesNo(false);
    ui.ScriptYesNo(false);
    for (const int code : {STRUCTURE_DELETE_TEAM + 3, STRUCTURE_DELETE_DIVISION + 1})
        editor.HandleCommand(code);
    EXPECT_EQ(Read("Teams.dat"), teams);
    EXPECT_EQ((*m_league)->GetTeamCount(), 10);
    EXPECT_EQ(FilesOf(3), TagsOf(3));
    EXPECT_TRUE(ui.Messages().empty());
}

// Number 10 is given up and handed out again. The files and records of its first holder must be
// gone, or the new team would show them as its own.
TEST_F(LeagueStructureEditorTest, TheHighestTeamsFilesDoNotPassToALaterNewTeam) {
    CRecordingLeagueUi ui;
    CLeagueStructureEditor editor;
    ui.ScriptYesNo(true);
    Edit(editor, [&] { editor.DeleteTeam(10); });
    EXPECT_EQ(FilesOf(10), std::vector<std::string>(6));
    EXPECT_EQ(FilesOf(9), TagsOf(9));
    // Only the deleted team lost its number: the schedule still fits.
    EXPECT_EQ(ui.Messages(),
              (std::vector<std::string>{"The players and coaches have been|dumped to the free agent pool."}));

    // The second division of the second league, counted from zero.
    Edit(editor, [&] { editor.AddTeam(1, 1); });
    CTeam team;
    EXPECT_EQ(Stored(team, 10).GetName(), "New Team");
    EXPECT_EQ(team.m_ballpark, 31);
    EXPECT_EQ(team.m_rotationSize, 5);
    EXPECT_EQ(team.m_nextStarter, 1);
    // Taken from the league the team joins, which plays with the rule.
    EXPECT_EQ(team.m_usesDesignatedHitter, 1);
    EXPECT_EQ(team.m_conference, 1);
    EXPECT_EQ(team.GetCoachId(1), 0);
    // A new team starts without a coach in the first job and without players.
    EXPECT_EQ(team.CountFilledSlots({0, 250}), 0);
    EXPECT_EQ(FilesOf(10), std::vector<std::string>(6));
    // The record section under the reused number is empty too, and not Houston's.
    EXPECT_EQ(SectionTag(10), 0);
    EXPECT_EQ((*m_league)->GetTeamCount(), 10);
    EXPECT_EQ(Slots(1, 1), (std::vector<int>{9, 10}));
}

TEST_F(LeagueStructureEditorTest, TeamsAreNumberedByNameInByteOrderWhateverTheListOrder) {
    // Listed as albany, Zeta, Boston: capitals sort first.
    const char* const names[] = {"albany", "Zeta", "Boston"};
    // Renames the first three teams and leaves their files and record sections as they are, so
    // those still tell the old numbers.
    for (int n = 1; n <= 3; ++n) {
        CLayingOutLeague layingOut;
        CTeam team;
        Stored(team, n).SetName(names[n - 1]);
        team.Save(n);
    }
    CRecordingLeagueUi ui;
    CLeagueStructureEditor editor;
    // Exchanging a team with itself moves nothing, but it runs the renumbering that follows each
    // exchange.
    Edit(editor, [&] { editor.ExchangeTeams(1, 1); }); // changes nothing but renumbers
    // In byte order B comes before Z, and every capital before a small a; an order that ignored
    // case would put albany first.
    const struct {
        const char* name;
        int old;
    } expected[] = {{"Boston", 3}, {"Zeta", 2}, {"albany", 1}};
    for (int n = 1; n <= 3; ++n) {
        CTeam team;
        EXPECT_EQ(Stored(team, n).GetName(), expected[n - 1].name);
        EXPECT_EQ(FilesOf(n), TagsOf(expected[n - 1].old)) << n;
        EXPECT_EQ(SectionTag(n), expected[n - 1].old);
    }
    // A division whose order was already right keeps its numbers, files included.
    EXPECT_EQ(FilesOf(4), TagsOf(4));
    EXPECT_EQ(ui.Messages(),
              (std::vector<std::string>{"Team numbers have changed.|Please generate a new schedule."}));

    // Once in order, a renumbering gives every team its number again.
    ui.ClearEvents();
    Edit(editor, [&] { editor.ExchangeTeams(2, 2); });
    EXPECT_EQ(FilesOf(1), TagsOf(3));
    // When no team gets another number, the schedule still fits and nobody is asked for a new one.
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(LeagueStructureEditorTest, ExchangedTeamsChangeLeaguesAndRulesWhileStaffsStayWithThePlaces) {
    CRecordingLeagueUi ui;
    CLeagueStructureEditor editor;
    Edit(editor, [&] { editor.ExchangeTeams(1, 6); });
    // North East now holds Eugene, Boston, Chicago; South Coast Albany, Fresno, Gary.
    CTeam team;
    // Each division is renumbered by name after the exchange: Boston, Chicago and Eugene become 1
    // to 3, Albany, Fresno and Gary 6 to 8. Eugene has the coach id 100 that was Albany's and
    // Albany the 600 that was Eugene's, while files and record sections go with the teams.
    const struct {
        int number;
        const char* name;
        int old;
        int conference;
        int coach;
    } expected[] = {{1, "Boston", 2, 0, 200}, {3, "Eugene", 6, 0, 100}, {6, "Albany", 1, 1, 600}};
    for (const auto& e : expected) {
        EXPECT_EQ(Stored(team, e.number).GetName(), e.name);
        EXPECT_EQ(team.m_conference, e.conference) << e.name;
        EXPECT_EQ(team.m_usesDesignatedHitter, e.conference) << e.name;
        EXPECT_EQ(team.GetCoachId(1), e.coach) << e.name;
        EXPECT_EQ(FilesOf(e.number), TagsOf(e.old)) << e.name;
        EXPECT_EQ(SectionTag(e.number), e.old) << e.name;
    }
    // The leagues' own records stay the same when teams change leagues.
    EXPECT_EQ(RecordsBytes().substr(0, m_leagueSections.size()), m_leagueSections);
}

TEST_F(LeagueStructureEditorTest, FortyTeamsRefuseAFortyFirstAndAFullDivisionRefusesAnEleventh) {
    CRecordingLeagueUi ui;
    CLeagueStructureEditor editor;
    const std::string teams = Read("Teams.dat");
    const std::string league = Read("league.dat");
    (*m_league)->m_teamCount = 40;
    // Called directly and not through Edit, as a refusal comes before anything is changed. The
    // team count of 40 is set in memory alone, just for these two calls.
    editor.AddTeam(0, 0);
    editor.ImportTeam(0, 0);
    (*m_league)->m_teamCount = 10;
    // Seven empty entries beside Albany, Boston and Chicago fill the division's ten places in the
    // editor's list.
    for (int i = 0; i < 7; ++i)
        editor.m_teamLists[0][0].push_back(std::make_unique<CTeam>());
    editor.AddTeam(0, 0);
    editor.ImportTeam(0, 0);
    // Adding and importing refuse with the same words, first for the full league and then for the
    // full division.
    EXPECT_EQ(ui.Messages(), (std::vector<std::string>{"Max. 40 teams are allowed.| Too many teams !",
                                                       "Max. 40 teams are allowed.| Too many teams !",
                                                       "Already 10 teams in division !|",
                                                       "Already 10 teams in division !|"}));
    EXPECT_EQ(Read("Teams.dat"), teams);
    EXPECT_EQ(Read("league.dat"), league);
    EXPECT_EQ((*m_league)->GetTeamCount(), 10);
}

TEST_F(LeagueStructureEditorTest, APendingAmateurDraftGetsAFreshOrderAndOtherwiseDraftDatStays) {
    {
        CLayingOutLeague layingOut;
        // A filler of equal bytes, so any write to the file would show in the comparison.
        Write("draft.dat", std::string(300, '\x07'));
    }
    {
        CRecordingLeagueUi ui;
        CLeagueStructureEditor editor;
        // This renumbers, but no draft is pending and the draft file must be left alone.
        Edit(editor, [&] { editor.ExchangeTeams(2, 2); });
        EXPECT_EQ(Read("draft.dat"), std::string(300, '\x07'));
    }
    (*m_league)->m_isAmateurDraftPending = 1;
    CRecordingLeagueUi ui;
    CLeagueStructureEditor editor;
    ui.ScriptYesNo(true);
    Edit(editor, [&] { editor.DeleteTeam(4); });
    CDraftState draft;
    draft.Load();
    // The draft starts again at the first slot of the first round, with five rounds and marked as
    // an amateur draft, whatever the filler held.
    EXPECT_EQ(draft.m_round, 1);
    EXPECT_EQ(draft.m_slot, 1);
    EXPECT_EQ(draft.m_roundCount, 5);
    EXPECT_EQ(draft.m_isCareerDraft, 1);
    EXPECT_EQ(draft.m_isAmateurDraft, 1);
    // Four flags checked as one sum, which must be zero.
    EXPECT_EQ(draft.m_isStarted + draft.m_isFinished + draft.m_isSerpentine + draft.m_isReversed, 0);
    // The order itself is not fixed by the test. Nine slots that give nine different numbers from
    // 1 to 9 show that each remaining team has exactly one place.
    std::set<int> order;
    for (int slot = 1; slot <= 9; ++slot)
        order.insert(draft.GetTeamAtSlot(slot));
    EXPECT_EQ(order, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(draft.GetTeamAtSlot(10), 0);
}

TEST_F(LeagueStructureEditorTest, DeletingTheFirstOfThreeDivisionsReleasesItsPlayersAndMovesTheOthersUp) {
    CTestPlayers players;
    CPlayer& player = players.Add(5, "Keeper", 60);
    player.m_contract.m_salary = 500000;
    player.m_contract.m_years = 3;
    {
        CLayingOutLeague layingOut;
        CTeam albany;
        // Puts the contracted player into Albany's organization, so deleting Albany's division has
        // someone to release.
        Stored(albany, 1).AddPlayerToOrganization(5);
        albany.Save(1);
    }
    CRecordingLeagueUi ui;
    CLeagueStructureEditor editor;
    // Gives the first league a third division without teams, so that a filled and an empty one
    // both have to move up.
    Edit(editor, [&] { editor.AddDivision(0); });
    CLeague& league = **m_league;
    EXPECT_EQ(league.GetConference(0).GetDivisionName(2), "New Division");
    EXPECT_EQ(league.GetConference(0).GetDivisionCount(), 3);
    const std::string teams = Read("Teams.dat");
    EXPECT_EQ(Read("Teams.dat"), teams); // adding a division renumbers nothing
    ui.ScriptYesNo(true);
    // Takes Albany, Boston and Chicago with it, which leaves seven teams.
    Edit(editor, [&] { editor.DeleteDivision(0, 0); });
    EXPECT_EQ(ui.Events().front().line1, "Delete East ?");
    EXPECT_EQ(league.GetTeamCount(), 7);
    const CLeagueConference& north = league.GetConference(0);
    EXPECT_EQ(north.GetDivisionCount(), 2);
    EXPECT_EQ(north.GetDivisionName(0), "West");
    EXPECT_EQ(north.GetDivisionName(1), "New Division");
    // The names move up by one place as well, and the last place is cleared rather than keeping a
    // second "New Division".
    EXPECT_EQ(north.GetDivisionName(2), "");
    EXPECT_EQ(Slots(0, 0), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Slots(0, 1).empty());
    EXPECT_TRUE(Slots(0, 2).empty());
    // The second league's teams 6, 7 and 8 are now 3, 4 and 5, three numbers lower.
    EXPECT_EQ(Slots(1, 0), (std::vector<int>{3, 4, 5}));
    CTeam team;
    EXPECT_EQ(Stored(team, 1).GetName(), "Dallas");
    // Eugene, formerly team 6, brought its files along to number 3.
    EXPECT_EQ(FilesOf(3), TagsOf(6));
    // The player is released, not merely taken off the team: salary and years are zero, and he can
    // be drafted.
    EXPECT_EQ(player.m_contract.m_salary, 0);
    EXPECT_EQ(player.m_contract.m_years, 0);
    EXPECT_EQ(player.m_isDraftEligible, 1);
    EXPECT_EQ(ui.Messages().back(), "The players have been dumped|to the free agent pool.");
}

// With one league the rounds are its divisions less one; with two leagues they equal the smaller
// division count. Leagues of one and three divisions therefore get a single round, not three.
TEST_F(LeagueStructureEditorTest, PostseasonRoundsFollowTheSmallerDivisionCount) {
    const struct {
        int leagues;
        int divisions[2];
        int rounds;
        std::vector<int> bestOf;
        std::vector<std::string> names;
    } cases[] = {
        {1, {1, 0}, 0, {}, {}},
        {1, {2, 0}, 1, {7}, {"World Championship"}},
        {1, {3, 0}, 2, {7, 7}, {"League Series", "World Championship"}},
        {2, {1, 3}, 1, {7}, {"World Championship"}},
        {2, {2, 2}, 2, {7, 7}, {"League Series", "World Championship"}},
        {2, {3, 3}, 3, {5, 7, 7}, {"Divisional Series", "League Series", "World Championship"}},
    };
    CRecordingLeagueUi ui;
    CLeagueStructureEditor editor;
    CLeague& league = **m_league;
    for (const auto& c : cases) {
        league.m_leagueCount = static_cast<int16_t>(c.leagues);
        for (int e = 0; e < 2; ++e)
            league.GetConference(e).m_divisionCount = static_cast<uint8_t>(c.divisions[e]);
        // A name left in the third round, to see whether a format that does not use that round
        // leaves it alone.
        std::snprintf(league.m_roundNames[2].m_name, sizeof league.m_roundNames[2].m_name, "Old Final");
        // A win left over from an earlier postseason; setting up a format must clear it.
        league.m_seriesWins[0][0][0] = 3;
        editor.SetUpPostseasonFormat();
        EXPECT_EQ(league.m_postseasonRoundCount, c.rounds) << c.leagues << c.divisions[0];
        EXPECT_EQ(league.m_seriesWins[0][0][0], 0);
        // Compares the rounds in use; the expected lists have no entries beyond them.
        for (int r = 0; r < c.rounds; ++r) {
            EXPECT_EQ(league.m_postseasonBestOf[r], c.bestOf[r]);
            EXPECT_EQ(std::string(league.m_roundNames[r].m_name), c.names[r]);
        }
        if (c.rounds < 3) { // an unused round keeps its name
            EXPECT_EQ(std::string(league.m_roundNames[2].m_name), "Old Final");
        }
    }
}

// The deletion is one step: a file that cannot be moved aside fails it, and the whole deletion
// is undone, every file under its own name again.
TEST_F(LeagueStructureEditorTest, AFileThatCannotBeMovedAsideKeepsItsNameAndNothingIsLost) {
    // A folder stands under the name to which tnews4.txt would be moved, which makes that move
    // fail in the middle of the deletion.
    fs::create_directories(Path("news/tnews4.bak"));
    CRecordingLeagueUi ui;
    CLeagueStructureEditor editor;
    const std::string teams = Read("Teams.dat");
    ui.ScriptYesNo(true);
    editor.HandleCommand(STRUCTURE_DELETE_TEAM + 3);
    // The failure alone is told: nothing of the renumbering or of the players dumped, undone.
    const std::vector<std::string> messages = ui.Messages();
    // ASSERT, since the checks below read the last message; the list is printed in full when the
    // count is wrong.
    ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
    // A search from the end limited to position 0 is a test for the beginning of the text. The
    // reason inside the brackets is not compared, and the end of the message is checked
    // separately.
    EXPECT_EQ(messages.back().rfind("Could not save file :|news/tnews4.bak (", 0), 0u) << messages.back();
    EXPECT_TRUE(
        messages.back().ends_with(". The last change in the league structure editor has been undone."))
        << messages.back();
    EXPECT_EQ(Read("news/tnews4.txt"), Tag("tnews", 4));
    EXPECT_EQ(Read("news/tdev3.txt"), Tag("tdev", 3));
    EXPECT_EQ(Read("news/tnews5.txt"), Tag("tnews", 5));
    // The failure came with the files partly renumbered, yet each team has its own five news files
    // and logo again.
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(FilesOf(n), TagsOf(n)) << n;
    EXPECT_EQ(Read("Teams.dat"), teams);
    // The league in memory is back as well, not just the files.
    EXPECT_EQ((*m_league)->GetTeamCount(), 10);
    // The rollback is complete and nothing waits to be undone later.
    EXPECT_FALSE(IsLeagueAwaitingRollback());
    // Every team's news and logos are still somewhere in the folders.
    std::set<std::string> present;
    for (const char* folder : {"news", "logos"})
        for (const auto& entry : fs::directory_iterator(Path(folder)))
            if (entry.is_regular_file())
                present.insert(Read(std::string(folder) + "/" + entry.path().filename().string()));
    for (int n = 1; n <= 10; ++n)
        for (const std::string& tag : TagsOf(n))
            EXPECT_TRUE(present.count(tag)) << tag;
}

TEST_F(LeagueStructureEditorTest, LeagueSetupOpensTheEditorAndEscapeLeavesBoth) {
    CRecordingLeagueUi ui;
    CLeagueSetupScreen screen;
    screen.BuildMenu();
    ScriptMenuChoice(*g_menuBar, "League Setup", "Edit League Structure");
    // One Escape is enough for both: it closes the editor, and League Setup ends with the same
    // close command.
    headless::Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_TRUE(ui.Messages().empty());
    const std::vector<std::string> texts = headless::TextsDrawn();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "EDIT LEAGUE STRUCTURE"), texts.end());
}

// The preparation gives Denver, listed second in its division, the better record, so the order on
// the panel must differ from the order of the numbers.
TEST_F(LeagueStructureEditorTest, PanelsShowDivisionsLastFirstWithTeamsInStandingsOrderAndTheirButtons) {
    CTeam team;
    {
        CLayingOutLeague layingOut;
        Stored(team, 5).m_wins = 10;
        team.m_losses = 5;
        team.m_gamesPlayed = 15;
        team.m_winPct = 10.0 / 15;
        team.m_isHumanManaged = 1;
        team.Save(5);
        // Loading team 4 into the same object replaces Denver's values, the human-managed flag
        // among them, so Dallas does not inherit it.
        Stored(team, 4).m_wins = 5;
        team.m_losses = 10;
        team.m_gamesPlayed = 15;
        team.m_winPct = 5.0 / 15;
        team.Save(4);
    }
    (*m_league)->GetConference(1).m_divisionCount = 3;
    CRecordingLeagueUi ui;
    // Cleared before the editor is made, because its constructor already draws the frame read
    // below.
    headless::ClearDrawLog();
    CLeagueStructureEditor editor;
    const std::vector<std::string> texts = headless::TextsDrawn();
    // The index of a text's first occurrence; a smaller index means that it was drawn earlier.
    const auto at = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) - texts.begin();
    };
    EXPECT_LT(at("West"), at("East"));
    EXPECT_LT(at("Denver"), at("Dallas")); // the leader first
    // The percentages stand in the same order as the teams: 10 / 15 = .667 before 5 / 15 = .333.
    EXPECT_LT(at(".667"), at(".333"));
    EXPECT_LT(at("Team                                            W          L               PCT."),
              at("Denver"));
    // Denver is human-managed: colour 2.
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && (record.text == "Denver" || record.text == "Dallas")) {
            EXPECT_EQ(record.color, record.text == "Denver" ? 2 : 1) << record.text;
        }
    // The commands of all the buttons as a set, since the checks ask whether a code is offered and
    // not where.
    std::set<int> codes;
    for (int i = 0; i < editor.m_buttons.Count(); ++i)
        codes.insert(editor.m_buttons.At(i)->m_command);
    EXPECT_TRUE(codes.count(STRUCTURE_ADD_DIVISION));      // North has two divisions
    EXPECT_FALSE(codes.count(STRUCTURE_ADD_DIVISION + 1)); // South has three
    for (const int code : {10, 11, 30, 31, 50, 51, 20, 21, 22, 40, 42, 60, 62, 101, 110, 201, 210})
        EXPECT_TRUE(codes.count(code)) << code;
    EXPECT_EQ(editor.m_buttons.m_focusedButton, 0);
    // The leader's place is shown, and drawing writes nothing: Teams.dat keeps its own.
    int shown = 0;
    for (const auto& entry : editor.m_teamLists)
        for (const auto& list : entry)
            for (const auto& listed : list)
                if (listed->m_number == 5 || listed->m_number == 4) {
                    // Denver leads and has place 1, Dallas place 2, in the editor's own copies of
                    // the teams.
                    EXPECT_EQ(listed->m_divisionPlace, listed->m_number == 5 ? 1 : 2);
                    ++shown;
                }
    EXPECT_EQ(shown, 2);
    // The stored teams still have no place, so the values above were worked out for showing and
    // not saved.
    EXPECT_EQ(Stored(team, 5).m_divisionPlace, 0);
    EXPECT_EQ(Stored(team, 4).m_divisionPlace, 0);
}

// Import Team on a built 1955 league with the test database and a teams.csv of one team.
class StructureImportTest : public ::testing::Test {
protected:
    // The members are built in the order display, league, database folder; the body then opens the
    // display, fills the folder and points the league at it.
    StructureImportTest() : m_display(CDisplayOptions{}), m_league(Spec()) {
        EXPECT_EQ(m_display.Open(), 0);
        const std::string fixture = std::string(KORVANE_TEST_DATA_DIR) + "stats4x/";
        for (const char* name : {"master.csv", "batting.csv", "fielding.csv", "pitching.csv"})
            fs::copy_file(fixture + name, m_database.Path() + name);
        // A single team in 1955, so the first row of the dialog's list is known to be Boston.
        m_database.WriteFile("teams.csv", "yearID,teamID,lgID,name\n1955,BOS,AL,Boston\n");
        g_league->m_databasePath = m_database.Path();
        g_command = CMD_NONE;
    }
    ~StructureImportTest() override {
        g_command = CMD_NONE;
        // The loaded statistics are shared state outside the fixture. They are dropped here,
        // before the member holding their folder is destroyed.
        ClearStatsDatabase();
    }
    static CTestLeagueSpec Spec() {
        CTestLeagueSpec spec;
        spec.m_year = 1955;
        spec.m_fillMinorClubs = false;
        spec.m_scheduleDays = 6;
        return spec;
    }

    // The import dialog's form answered: the year, the team list, its first row, "IMPORT TEAM".
    static void ScriptImportOfTheFirstTeam(CRecordingLeagueUi& ui) {
        ui.ScriptText("1955");
        // The form's rows are 25 apart from y 225 on: row 3 at 300 is the year, row 2 at 275 opens
        // the team list, and row 11 at 500 imports. The list that opens has its first row at y
        // 170.
        headless::Click(300, 225 + 25 * 3);
        headless::Click(300, 225 + 25 * 2);
        headless::Click(200, 170);
        headless::Click(300, 225 + 25 * 11);
    }

    CHeadlessDisplay m_display;
    CTestLeague m_league;
    CTempFolder m_database;
};

TEST_F(StructureImportTest, AnImportedTeamIsNamedAfterItsSelectionWithPlayersCoachesAndFinances) {
    // Checked in each test, because a failed build could not stop the test from inside the
    // fixture's constructor.
    ASSERT_TRUE(m_league.IsBuilt());
    const CNameListsForBatch names;
    CRecordingLeagueUi ui;
    CLeagueStructureEditor editor;
    // The dialog's form answered; then Cancel.
    ScriptImportOfTheFirstTeam(ui);
    // The offset counts ten for each league and one for each division, so 10 is the first division
    // of the second league.
    editor.HandleCommand(STRUCTURE_IMPORT_TEAM + 10);
    // Row 12 at y 525 is Cancel. The second command must add nothing, so the count checked below
    // rises for the first one alone.
    headless::Click(300, 225 + 25 * 12);
    editor.HandleCommand(STRUCTURE_IMPORT_TEAM + 10);
    EXPECT_EQ(headless::StepsLeft(), 0u);

    CLeague& league = *g_league;
    ASSERT_EQ(league.GetTeamCount(), 5);
    CTeam team;
    // The new team sorts first in its division, so it is found in place 0.
    team.Load(league.GetConference(1).GetDivisionTeam(0, 0));
    // The name is the selected list entry as a whole, with team, league and year; the abbreviation
    // is its first part.
    EXPECT_EQ(team.GetName(), "BOS,AL,1955");
    EXPECT_EQ(team.GetAbbreviation(), "BOS");
    EXPECT_EQ(team.m_ballpark, 31);
    EXPECT_EQ(team.m_rotationSize, league.m_era->m_typicalRotation);
    EXPECT_EQ(team.m_conference, 1);
    team.BuildOrganizationListUnscouted();
    EXPECT_FALSE(team.m_players.empty());
    // Each of the six jobs is filled, unlike in a team made with Add Team.
    for (int job = 1; job <= 6; ++job)
        EXPECT_NE(team.GetCoachId(job), 0) << job;
    EXPECT_EQ(team.m_fanLoyalty, 5);
    EXPECT_EQ(team.m_lastAttendance, 2300000);
    EXPECT_EQ(team.m_ticketPrice, 7);
    EXPECT_EQ(league.GetConference(1).GetLastTeam(), 5);

    // Deleting its division puts the coaches back in the pool and the players in free agency.
    ui.ScriptYesNo(true);
    editor.HandleCommand(STRUCTURE_DELETE_DIVISION + 10);
    for (int job = 1; job <= 6; ++job) {
        CCoach coach;
        // The object loaded before the deletion still has the coach ids and the list of players,
        // which is how they can be followed once the team itself is gone.
        ASSERT_TRUE(coach.Load(team.GetCoachId(job)));
        EXPECT_EQ(coach.m_isAvailable, 1) << job;
    }
    for (const CPlayer* player : team.m_players)
        EXPECT_EQ(player->m_contract.m_salary, 0);
    EXPECT_EQ(league.GetTeamCount(), 2);
    // A league may be left without any division.
    EXPECT_EQ(league.GetConference(1).GetDivisionCount(), 0);
}

// A team imported in mid-season takes a number other teams had: the schedule's games, played
// and to come, follow their teams to the new numbers, so the new team has no game of another
// team (its overview shows no last game) and every played game still names who played it.
TEST_F(StructureImportTest, AMidSeasonImportLeavesTheNewTeamNoOtherTeamsGame) {
    ASSERT_TRUE(m_league.IsBuilt());
    // Names do not change in an import, so they identify the teams on both sides of the
    // renumbering.
    const auto nameOf = [](int number) {
        CTeam team;
        team.Load(number);
        return team.GetName();
    };
    // Every game of the first half of the schedule played; the league date after them.
    std::vector<int> gameDays;
    // Collects the days with at least one game. Days without one would add nothing to the
    // comparison and would shift the halfway point.
    for (int number = 1; number <= SCHEDULE_LAST_DAY; ++number) {
        CScheduleDay day;
        day.Load(number);
        if (std::any_of(std::begin(day.m_games), std::end(day.m_games),
                        [](const auto& g) { return !g.IsFree(); }))
            gameDays.push_back(number);
    }
    // With four or more days, both the played and the coming half hold at least two.
    ASSERT_GE(gameDays.size(), 4u);
    // A game with its teams by name instead of number, so the lists from before and after the
    // import can be compared directly.
    struct CGameTeams {
        int id;
        std::string home, visitors;
        bool played;
    };
    std::vector<CGameTeams> before;
    for (std::size_t k = 0; k < gameDays.size(); ++k) {
        CScheduleDay day;
        day.Load(gameDays[k]);
        // Days in the first half count as played: with six game days, those at index 0, 1 and 2.
        const bool played = k < gameDays.size() / 2;
        for (CScheduledGame& game : day.m_games) {
            if (game.IsFree())
                continue;
            if (played)
                game.RecordResult(game.m_homeTeam, game.m_visitingTeam, 4, 2, 9, 0, 0);
            before.push_back({game.m_gameId, nameOf(game.m_homeTeam), nameOf(game.m_visitingTeam), played});
        }
        const CLayingOutLeague layingOut;
        ASSERT_TRUE(day.Save(gameDays[k]));
    }
    // The league stands at the first day whose games are still to come.
    g_league->m_dayNumber = static_cast<int16_t>(gameDays[gameDays.size() / 2]);

    CRecordingLeagueUi ui;
    CLeagueStructureEditor editor;
    // Into the first league: every team of the second moves up a number.
    ScriptImportOfTheFirstTeam(ui);
    // No offset: the first division of the first league.
    editor.HandleCommand(STRUCTURE_IMPORT_TEAM);
    ASSERT_EQ(headless::StepsLeft(), 0u);
    int imported = 0;
    // The number is looked up by name, because it depends on where the name sorts among the
    // division's teams.
    for (int number = 1; number <= g_league->GetTeamCount(); ++number)
        if (nameOf(number) == "BOS,AL,1955")
            imported = number;
    ASSERT_NE(imported, 0);
    // If the new team had the highest number, no other team would have moved and the test would
    // show nothing.
    ASSERT_LT(imported, g_league->GetTeamCount()); // another team now has its old number

    // Read again from the same days in the same order, so game k here is game k of the first list.
    std::vector<CGameTeams> after;
    for (int number : gameDays) {
        CScheduleDay day;
        day.Load(number);
        for (const CScheduledGame& game : day.m_games) {
            if (game.IsFree())
                continue;
            EXPECT_NE(game.m_homeTeam, imported) << "game " << game.m_gameId;
            EXPECT_NE(game.m_visitingTeam, imported) << "game " << game.m_gameId;
            after.push_back(
                {game.m_gameId, nameOf(game.m_homeTeam), nameOf(game.m_visitingTeam), game.m_isPlayed != 0});
        }
    }
    // ASSERT, because the loop uses one index for both lists.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(after[k].id, before[k].id);
        EXPECT_EQ(after[k].home, before[k].home) << "game " << before[k].id;
        EXPECT_EQ(after[k].visitors, before[k].visitors) << "game " << before[k].id;
        // The result stays with its game: played games are still marked so and coming ones are
        // not.
        EXPECT_EQ(after[k].played, before[k].played) << "game " << before[k].id;
    }

    CTeam team;
    team.Load(imported);
    team.BuildOrganizationList();
    headless::ClearDrawLog();
    CTeamOverviewScreen overview(team);
    // The overview writes "NONE" at x 807 when the team has no last game; the position tells this
    // text from the same word elsewhere on the screen.
    bool noLastGame = false;
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.text == "NONE" && record.left == 807)
            noLastGame = true;
    EXPECT_TRUE(noLastGame);
}

// The import's form is gone before the messages after it: the editor, with the new team, is
// drawn over it first.
TEST_F(StructureImportTest, TheMessageAfterAnImportStandsOverTheEditorNotTheForm) {
    ASSERT_TRUE(m_league.IsBuilt());
    const CNameListsForBatch names;
    CScreenUnderMessages ui;
    CLeagueStructureEditor editor;
    // An import asks no yes-or-no question, the point at which this UI clears the log, so it is
    // cleared by hand.
    headless::ClearDrawLog();
    ScriptImportOfTheFirstTeam(ui);
    editor.HandleCommand(STRUCTURE_IMPORT_TEAM);
    ASSERT_EQ(headless::StepsLeft(), 0u);
    ASSERT_EQ(ui.Messages(),
              std::vector<std::string>{"Team numbers have changed.|Please generate a new schedule."});
    const std::vector<std::string>& texts = ui.m_screens.front();
    ASSERT_TRUE(Holds(texts, "IMPORT TEAM")); // the form was drawn
    // The editor's title comes after the form's last text, so the editor was drawn over the form
    // before the message.
    EXPECT_LT(LastAt(texts, "IMPORT TEAM"), LastAt(texts, EDITOR_TITLE));
    EXPECT_TRUE(Holds(LastEditorFrame(texts), "BOS,AL,1955"));
}

// The README's example databases as they are in the repository, one of each layout, through
// the dialog's form and team list.
TEST_F(StructureImportTest, TheExampleDatabasesImportATeam) {
    ASSERT_TRUE(m_league.IsBuilt());
    // One example database and what its import should give: the extra click for its layout, the
    // row to choose in the team list, and the resulting name, abbreviation and a player's last
    // name.
    struct CCase {
        const char* folder;
        bool version4;
        int listRow;
        const char* selection;
        const char* abbreviation;
        const char* player;
    };
    const CCase cases[] = {
        {"stats4x", true, 0, "BOS,AL,1955", "BOS", "Doe"},
        {"stats3x", false, 1, "NY,AL,1955", "NY", "Smith"},
    };
    const CNameListsForBatch names;
    CRecordingLeagueUi ui;
    CLeagueStructureEditor editor;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.folder);
        g_league->m_databasePath = std::string(KORVANE_TEST_DATA_DIR) + c.folder;
        // Counted for each case, since the team imported by the case before stays in the league.
        const int teamsBefore = g_league->GetTeamCount();
        ui.ScriptText("1955");
        headless::Click(300, 225 + 25 * 3);
        // The older layout needs one more click, on row 1 at y 250, before the team list is
        // opened.
        if (!c.version4)
            headless::Click(300, 225 + 25 * 1);
        headless::Click(300, 225 + 25 * 2);
        // The list's rows are 25 apart too: row 0 at y 170, row 1 at 195.
        headless::Click(200, 170 + 25 * c.listRow);
        headless::Click(300, 225 + 25 * 11);
        // Removes the events of the case before, so the messages checked below come from this
        // import.
        ui.ClearEvents();
        editor.HandleCommand(STRUCTURE_IMPORT_TEAM + 10);
        EXPECT_EQ(headless::StepsLeft(), 0u);
        // No "Could not find database!": at most the editor's word on renumbered teams.
        for (const std::string& message : ui.Messages())
            EXPECT_EQ(message, "Team numbers have changed.|Please generate a new schedule.");
        ASSERT_EQ(g_league->GetTeamCount(), teamsBefore + 1);

        CTeam team;
        // Stops with the matching team still loaded. Without a match the last team is left in the
        // object, and the ASSERT after the loop reports it.
        for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
            team.Load(number);
            if (team.GetAbbreviation() == c.abbreviation)
                break;
        }
        ASSERT_EQ(team.GetAbbreviation(), c.abbreviation);
        EXPECT_EQ(team.GetName(), c.selection);
        team.BuildOrganizationListUnscouted();
        // A known player of the example data in the team's organization shows that players were
        // read, and not just the team's entry.
        const auto found =
            std::find_if(team.m_players.begin(), team.m_players.end(),
                         [&](const CPlayer* player) { return player->LastName() == c.player; });
        EXPECT_NE(found, team.m_players.end());
    }
}
} // namespace
