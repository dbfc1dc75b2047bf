// A career league from the template: the template checked, the new folder made and checked
// beside the program's leagues under a hidden name, the current league put away, the folder
// given its name, and the new league loaded.
#include "setup/CareerLeague.h"

#include <cstddef>
#include <cstdint>

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/ScheduleDay.h"
#include "league/SeasonFeats.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
constexpr int CHALLENGE_CODE_BASE = 100000;
constexpr int CAREER_CODE_MAX = 99999;
const char* const LEAGUE_FOLDERS[] = {"NEWS", "BOX", "LOGOS", "EXPIMP"};
const char* const INFO_FOLDERS[] = {"NEWS", "BOX", "EXPIMP"};

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool CopyTemplateFiles(const std::string& from, const std::string& to) {
    for (const char* name : LEAGUE_TEMPLATE_FILES) {
        const std::string source = InFolder(from, name);
        const std::string target = InFolder(to, name);
        if (!CopyFileTo(source, target) || GetFileSize(target) != GetFileSize(source))
            return false;
    }
    for (const char* folder : LEAGUE_FOLDERS)
        if (!CreateFolder(InFolder(to, folder)))
            return false;
    // A logo the template lacks is simply not there; the screens draw no logo then.
    for (int number = 1; number <= LEAGUE_TEMPLATE_LOGOS; ++number) {
        const std::string logo = "logo" + std::to_string(number) + ".bmp";
        const std::string source = InFolder(from, logo);
        if (FileExists(source) && !CopyFileTo(source, InFolder(to, "Logos/" + logo)))
            return false;
    }
    for (const char* folder : INFO_FOLDERS)
        if (!WriteWholeFileAtomic(InFolder(to, std::string(folder) + "/info.txt"), std::string("INFO\n")))
            return false;
    return true;
}

// The current league into its own folder, as the shut-down saves it. Nothing to do when no
// league is loaded or its folder has gone. False after the message when a save failed.
bool PutCurrentLeagueAway() {
    if (!g_league || (g_league->GetTeamCount() == 0 && g_allPlayers.empty()))
        return true;
    if (g_leagueFolder.empty() || !FolderExists(ProgramPath(g_leagueFolder)))
        return true;
    if (!g_league->Save() || !SaveAllPlayers())
        return false;
    return !g_specialFeats || g_specialFeats->Save();
}

CCreateLeagueResult Refused(const std::string& message, const std::string& detail = {}) {
    return {false, message, detail};
}
} // namespace

CCreateLeagueResult CreateCareerLeague(const CCareerLeagueRequest& request) {
    const std::string& name = request.m_folderName;
    // The name becomes a folder of the program folder: a plain name that hides nothing.
    if (!IsSafeFileName(name) || name[0] == '.')
        return Refused("Invalid league name !");
    const std::string templateFolder = ProgramPath(LEAGUE_TEMPLATE_FOLDER);
    if (!ValidateLeagueTemplate(templateFolder).empty())
        return Refused("League template missing or damaged !");
    const std::string folderName = name + ".lg";
    const std::string target = ProgramPath(folderName);
    if (FolderExists(target) || FileExists(target))
        return Refused("Could not create folder", target);

    // Made whole under a name no league can have, and only then given its own.
    g_leagueUi->ShowPleaseWait("CREATING LEAGUE");
    const std::string building = ProgramPath("." + folderName + ".new");
    RemoveFolder(building); // what an interrupted creation left
    if (!CreateFolder(building) || !CopyTemplateFiles(templateFolder, building) ||
        !ValidateLeagueTemplate(building).empty()) {
        RemoveFolder(building);
        return Refused("Could not create folder", target);
    }
    if (!PutCurrentLeagueAway()) {
        RemoveFolder(building);
        return Refused({});
    }
    if (FolderExists(target) || FileExists(target) || !RenamePath(building, target)) {
        RemoveFolder(building);
        return Refused("Could not create folder", target);
    }

    g_allPlayers.clear();
    g_leagueFolder = folderName;
    if (!g_league)
        g_league = std::make_unique<CLeague>();
    CLeague& league = *g_league;
    league.Load();
    CopyToFixedField(request.m_leagueName, league.m_name, sizeof(league.m_name));
    league.m_challengeCode = request.m_isChallengeMode ? CHALLENGE_CODE_BASE + RandomInt(CHALLENGE_CODE_BASE)
                                                       : RandomInt(CAREER_CODE_MAX);
    league.m_isChallengeMode = request.m_isChallengeMode ? 1 : 0;
    league.m_noticeInjuries = 1;
    league.m_noticeTradeOffers = 1;
    league.m_simulateMinors = 1;
    LoadAllPlayers();

    if (request.m_startWithDraft && request.m_prepareInitialDraft)
        request.m_prepareInitialDraft();
    if (request.m_isChallengeMode) {
        const int team = request.m_chooseHumanTeam ? request.m_chooseHumanTeam() : request.m_humanTeam;
        if (team >= 1 && team <= league.GetTeamCount()) {
            league.m_humanTeam = team;
            CTeam human;
            human.Load(team);
            human.m_isHumanManaged = 1;
            human.Save(team);
        }
    }
    return {true, {}, {}};
}
