// A career league from the template: the template checked, then the new league folder made from
// it, the new league loaded under the folder's hidden name, and, once it has its name, the draft
// and the human team.
#include "setup/CareerLeague.h"

#include <cstddef>
#include <cstdint>

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/NewLeagueFolder.h"

namespace {
// Creates a career league in two stages. CreateCareerLeague first describes the new league as a
// set of functions that check the template, copy it, check the copy and fill in the league record;
// NewLeagueFolder is given them, and its outcome becomes a message. Only after a success do the
// draft and the choice of the human team run, in a league step of their own on g_league, so
// undoing them does not undo the creation.
constexpr int CHALLENGE_CODE_BASE = 100000;
constexpr int CAREER_CODE_MAX = 99999;
CCreateLeagueResult Refused(const std::string& message, const std::string& detail = {}) {
    return {false, message, detail};
}
} // namespace

CCreateLeagueResult NewLeagueFolderResult(const CNewLeagueFolderResult& made) {
    switch (made.m_outcome) {
    case ENewLeagueOutcome::CREATED:
        return {true, {}, {}};
    case ENewLeagueOutcome::INVALID_NAME:
        return Refused("Invalid league name !");
    case ENewLeagueOutcome::SOURCE_REFUSED:
        return Refused("League template missing or damaged !");
    case ENewLeagueOutcome::NOT_PUT_AWAY:
    case ENewLeagueOutcome::STEPS_FAILED:
        return Refused({});
    // Any outcome not named above is reported as a folder that could not be made, with its path.
    default:
        return Refused("Could not create folder", made.m_folderPath);
    }
}

CNewLeagueKind TemplateLeagueKind(const std::string& name, std::span<const char* const> files, int logos) {
    const std::string templateFolder = ProgramPath(LEAGUE_TEMPLATE_FOLDER);
    CNewLeagueKind kind;
    kind.m_name = name;
    // The folder name is captured by value because the functions run after this one has returned.
    kind.m_checkSource = [templateFolder] { return ValidateLeagueTemplate(templateFolder).empty(); };
    kind.m_fillFolder = [templateFolder, files, logos](const std::string& folder) {
        g_leagueUi->ShowPleaseWait("CREATING LEAGUE");
        // An empty string means success; on failure the folder's path is returned.
        return CopyTemplateFiles(templateFolder, folder, files, logos) ? std::string() : folder;
    };
    return kind;
}

CCreateLeagueResult CreateCareerLeague(const CCareerLeagueRequest& request) {
    CNewLeagueKind kind =
        TemplateLeagueKind(request.m_folderName, LEAGUE_TEMPLATE_FILES, LEAGUE_TEMPLATE_LOGOS);
    kind.m_checkFolder = [](const std::string& folder) { return ValidateLeagueTemplate(folder).empty(); };
    // Captures the request by reference, which holds because the kind is used up before this
    // function returns.
    kind.m_steps = [&] {
        CLeague& league = *g_league;
        // Loading comes first, since it would overwrite the name, code and switches set below.
        league.Load();
        CopyToFixedField(request.m_leagueName, league.m_name, sizeof(league.m_name));
        league.m_challengeCode = request.m_isChallengeMode
                                     ? CHALLENGE_CODE_BASE + RandomInt(CHALLENGE_CODE_BASE)
                                     : RandomInt(CAREER_CODE_MAX);
        league.m_isChallengeMode = request.m_isChallengeMode ? 1 : 0;
        league.m_noticeInjuries = 1;
        league.m_noticeTradeOffers = 1;
        league.m_simulateMinors = 1;
        LoadAllPlayers();
        // Its name and code are the league's from its first start on.
        return league.Save();
    };
    if (CCreateLeagueResult refused = NewLeagueFolderResult(NewLeagueFolder(kind)); !refused.m_created)
        return refused;

    CLeague& league = *g_league;
    // What is chosen over the named league (a draft to start with, the human team) is one step.
    CLeagueStep step("The new league's draft and team choice were interrupted and have been undone.");
    // Both are needed: the wish alone, without a function to run, starts no draft.
    if (request.m_startWithDraft && request.m_prepareInitialDraft)
        request.m_prepareInitialDraft();
    if (request.m_isChallengeMode) {
        const int team = request.m_chooseHumanTeam ? request.m_chooseHumanTeam() : request.m_humanTeam;
        // Team numbers start at 1, so the default 0 makes no team human.
        if (team >= 1 && team <= league.GetTeamCount()) {
            league.m_humanTeam = team;
            CTeam human;
            // The whole record is loaded first so that saving it changes only the human flag.
            human.Load(team);
            human.m_isHumanManaged = 1;
            human.Save(team);
        }
    }
    step.Commit();
    return {true, {}, {}};
}
