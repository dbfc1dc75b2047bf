// Renumbering after a change of the league structure: every team gets its position as its
// number, and its news files, logo and record-book section move with it. Files are first moved
// aside to their .bak names in one rename each, so a failure leaves a file where it was.
#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/DraftState.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/LeagueStructureEditor.h"

namespace {
const char* const NEWS_FILES[] = {"this", "tnews", "tdev", "ttrans", "tinj"};

struct CTeamFile {
    std::string current; // the name the team's file has under number n
    std::string backup;
};

// The six files of team number n: five in news, the logo in logos.
std::vector<CTeamFile> TeamFiles(int number) {
    std::vector<CTeamFile> files;
    const std::string n = IntToString(number);
    for (const char* prefix : NEWS_FILES)
        files.push_back({LeaguePath("news/" + std::string(prefix) + n + ".txt"),
                         LeaguePath("news/" + std::string(prefix) + n + ".bak")});
    files.push_back({LeaguePath("logos/logo" + n + ".bmp"), LeaguePath("logos/logo" + n + ".bak")});
    return files;
}

// Every file (not folder) named *.bak in the folder.
void DeleteBackups(const std::string& folder) {
    for (const std::string& name : ListFolder(folder)) {
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".bak") != 0)
            continue;
        const std::string path = folder + "/" + name;
        if (IsPlainFile(path))
            RemoveFile(path);
    }
}

int TeamNamePredicate(const CTeam* later, const CTeam* earlier) {
    const std::string a = later->GetName();
    const std::string b = earlier->GetName();
    if (StringLess(a, b))
        return -1;
    return StringLess(b, a) ? 1 : 0;
}

bool IsTeamNumber(int number) { return number >= 1 && number <= STRUCTURE_MAX_TEAMS; }
} // namespace

void CLeagueStructureEditor::RenumberTeamFiles() {
    CLeague& league = *g_league;
    g_leagueUi->ShowPleaseWait("Please wait...");

    DeleteBackups(LeaguePath("news"));
    // Old logo backups would otherwise be restored to a team that has no logo.
    DeleteBackups(LeaguePath("logos"));

    // Every number a team held before the change: the count of the last numbering covers a
    // deleted team with the highest number, whose files must not stay for a later team.
    int highest = std::max(league.GetTeamCount(), m_numberedTeamCount);
    for (auto& entry : m_teamLists)
        for (auto& list : entry)
            for (auto& team : list)
                highest = std::max<int>(highest, team->m_number);
    highest = std::min(highest, STRUCTURE_MAX_TEAMS);
    // Names whose file could not be moved aside: they keep their file, nothing overwrites it.
    std::set<std::string> kept;
    for (int t = 1; t <= highest; ++t) {
        for (const CTeamFile& file : TeamFiles(t)) {
            if (!IsPlainFile(file.current))
                continue;
            if (!RenamePath(file.current, file.backup)) {
                ShowSaveFailure(file.current);
                kept.insert(file.current);
            }
        }
    }

    auto oldBook = std::make_unique<CRecordBook>();
    oldBook->Load();
    auto newBook = std::make_unique<CRecordBook>();
    std::memcpy(newBook->m_leagueSections, oldBook->m_leagueSections, sizeof newBook->m_leagueSections);

    for (int e = 0; e < 2; ++e)
        std::memset(league.GetConference(e).m_divisionTeams, 0,
                    sizeof league.GetConference(e).m_divisionTeams);

    bool numbersChanged = false;
    int n = 1;
    int teamsInEntry[2] = {0, 0};
    for (int e = 0; e < 2; ++e) {
        CLeagueConference& conference = league.GetConference(e);
        for (int d = 0; d < 3; ++d) {
            CObjectList<CTeam>& list = m_teamLists[e][d];
            ShellSortObjects(list, TeamNamePredicate);
            for (std::size_t k = 0; k < list.size() && IsTeamNumber(n); ++k) {
                CTeam& team = *list[k];
                const int old = team.m_number;
                if (IsTeamNumber(old)) {
                    std::memcpy(newBook->m_teamSections[n - 1], oldBook->m_teamSections[old - 1],
                                sizeof newBook->m_teamSections[n - 1]);
                    const std::vector<CTeamFile> from = TeamFiles(old);
                    const std::vector<CTeamFile> to = TeamFiles(n);
                    for (std::size_t f = 0; f < from.size(); ++f)
                        if (IsPlainFile(from[f].backup) && !kept.count(to[f].current))
                            CopyFileTo(from[f].backup, to[f].current);
                    numbersChanged = numbersChanged || old != n;
                }
                team.m_number = static_cast<uint8_t>(n);
                team.m_conference = static_cast<uint8_t>(e);
                team.m_usesDesignatedHitter = conference.m_designatedHitter;
                team.Save(n);
                if (k < LEAGUE_DIVISION_SLOTS)
                    conference.m_divisionTeams[d][k] = static_cast<uint8_t>(n);
                ++teamsInEntry[e];
                ++n;
            }
        }
    }

    newBook->Save();
    oldBook.reset();
    newBook.reset();

    CLeagueConference& first = league.GetConference(0);
    CLeagueConference& second = league.GetConference(1);
    first.m_firstTeam = 1;
    first.m_lastTeam = static_cast<uint8_t>(teamsInEntry[0]);
    second.m_firstTeam = static_cast<uint8_t>(first.m_lastTeam + 1);
    second.m_lastTeam = static_cast<uint8_t>(second.m_firstTeam + teamsInEntry[1] - 1);

    if (league.m_isAmateurDraftPending) {
        // The opening state of the yearly amateur draft with a fresh order.
        CDraftState draft;
        draft.m_round = 1;
        draft.m_slot = 1;
        draft.m_roundCount = 5;
        draft.m_isCareerDraft = 1;
        draft.m_isAmateurDraft = 1;
        draft.RandomizeDraftOrder();
        draft.Save();
    }

    league.Save();
    m_numberedTeamCount = league.GetTeamCount();
    if (numbersChanged)
        g_leagueUi->ShowMessage("Team numbers have changed.", "Please generate a new schedule.");
}
