// A career league from the template: the template checked, then the new league folder made from
// it, the new league loaded under the folder's hidden name, and, once it has its name, the draft
// and the human team.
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
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/NewLeagueFolder.h"

namespace {
constexpr int CHALLENGE_CODE_BASE = 100000;
constexpr int CAREER_CODE_MAX = 99999;
constexpr int TEMPLATE_PARKS_MIN = NEW_TEAM_PARK;
constexpr int TEAM_BALLPARK_OFFSET = offsetof(CTeamRecord, m_ballpark);
const char* const LEAGUE_FOLDERS[] = {"NEWS", "BOX", "LOGOS", "EXPIMP"};
const char* const INFO_FOLDERS[] = {"NEWS", "BOX", "EXPIMP"};

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The file's size when it holds at least `records` records of `size` bytes.
bool HoldsRecords(const std::string& path, int64_t records, int64_t size) {
    return GetFileSize(path) >= records * size;
}

// The int32 count at offset 0, or -1.
int32_t ReadLeadingCount(const std::string& path) {
    int32_t count = -1;
    if (!ReadRecord(path, 0, &count, sizeof(count)))
        return -1;
    return count;
}

std::string Damaged(const char* file, const std::string& what) { return std::string(file) + ": " + what; }

std::string ValidateStructure(const CLeagueRecord& league) {
    const int teams = league.m_teamCount;
    if (teams < 2 || teams > LEAGUE_TEAM_MAX)
        return Damaged("league.dat", "team count " + std::to_string(teams) + " is outside 2..40");
    if (league.m_leagueCount < 1 || league.m_leagueCount > 2)
        return Damaged("league.dat",
                       "league count " + std::to_string(league.m_leagueCount) + " is outside 1..2");
    int next = 1;
    for (int index = 0; index < league.m_leagueCount; ++index) {
        const CLeagueConference& conference = league.m_leagues[index];
        if (conference.m_firstTeam != next || conference.m_lastTeam < conference.m_firstTeam)
            return Damaged("league.dat",
                           "league " + std::to_string(index + 1) + " does not hold the next teams");
        next = conference.m_lastTeam + 1;
    }
    if (next != teams + 1)
        return Damaged("league.dat", "the leagues do not hold the teams 1.." + std::to_string(teams));
    return {};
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

CCreateLeagueResult Refused(const std::string& message, const std::string& detail = {}) {
    return {false, message, detail};
}
} // namespace

std::string ValidateLeagueTemplate(const std::string& folder) {
    const std::string leaguePath = InFolder(folder, "league.dat");
    CLeagueRecord league{};
    if (!ReadRecord(leaguePath, 0, &league, sizeof(league)))
        return Damaged("league.dat",
                       "missing or shorter than " + std::to_string(LEAGUE_RECORD_SIZE) + " bytes");
    if (std::string problem = ValidateStructure(league); !problem.empty())
        return problem;
    const int teams = league.m_teamCount;

    if (!HoldsRecords(InFolder(folder, "Teams.dat"), teams + 1, TEAM_RECORD_SIZE))
        return Damaged("Teams.dat", "missing or shorter than " + std::to_string(teams) + " teams");
    if (!HoldsRecords(InFolder(folder, "Teams2.dat"), teams + 1, TEAM_STAFF_RECORD_SIZE))
        return Damaged("Teams2.dat", "missing or shorter than " + std::to_string(teams) + " teams");

    const int32_t players = ReadLeadingCount(InFolder(folder, "players.dat"));
    if (players < 0 || players > MAX_PLAYER_SLOTS ||
        !HoldsRecords(InFolder(folder, "players.dat"), int64_t{players} + 1, PLAYER_RECORD_SIZE))
        return Damaged("players.dat", "missing, or its count lies beyond the file");
    const int32_t coaches = ReadLeadingCount(InFolder(folder, "Coaches.dat"));
    if (coaches < 0 || coaches > COACH_MAX_ID ||
        !HoldsRecords(InFolder(folder, "Coaches.dat"), int64_t{coaches} + 1, COACH_RECORD_SIZE))
        return Damaged("Coaches.dat", "missing, or its count lies beyond the file");

    const int32_t parks = ReadLeadingCount(InFolder(folder, "Park.dat"));
    if (parks < TEMPLATE_PARKS_MIN || parks > PARK_MAX_NUMBER)
        return Damaged("Park.dat", "missing, or fewer than " + std::to_string(TEMPLATE_PARKS_MIN) + " parks");
    if (!HoldsRecords(InFolder(folder, "Park.dat"), int64_t{parks} + 1, PARK_RECORD_SIZE))
        return Damaged("Park.dat", "its count lies beyond the file");
    if (!HoldsRecords(InFolder(folder, "Parkconfig.dat"), int64_t{parks} + 1, PARK_CONFIG_RECORD_SIZE))
        return Damaged("Parkconfig.dat", "missing or shorter than " + std::to_string(parks) + " parks");
    for (int team = 1; team <= teams; ++team) {
        uint8_t park = 0;
        ReadRecord(InFolder(folder, "Teams.dat"), int64_t{team} * TEAM_RECORD_SIZE + TEAM_BALLPARK_OFFSET,
                   &park, sizeof(park));
        if (park < 1 || park > parks)
            return Damaged("Teams.dat", "team " + std::to_string(team) + " plays in no park of Park.dat");
    }

    if (!HoldsRecords(InFolder(folder, "schedule.dat"), SCHEDULE_DAYS + 1, SCHEDULE_DAY_SIZE))
        return Damaged("schedule.dat", "missing or shorter than " + std::to_string(SCHEDULE_DAYS) + " days");
    if (!HoldsRecords(InFolder(folder, "records.dat"), 1, RECORD_BOOK_SIZE))
        return Damaged("records.dat", "missing or shorter than the record book");
    return {};
}

CCreateLeagueResult CreateCareerLeague(const CCareerLeagueRequest& request) {
    const std::string templateFolder = ProgramPath(LEAGUE_TEMPLATE_FOLDER);
    CNewLeagueKind kind;
    kind.m_name = request.m_folderName;
    kind.m_checkSource = [&] { return ValidateLeagueTemplate(templateFolder).empty(); };
    kind.m_fillFolder = [&](const std::string& folder) {
        g_leagueUi->ShowPleaseWait("CREATING LEAGUE");
        return CopyTemplateFiles(templateFolder, folder) ? std::string() : folder;
    };
    kind.m_checkFolder = [](const std::string& folder) { return ValidateLeagueTemplate(folder).empty(); };
    kind.m_steps = [&] {
        CLeague& league = *g_league;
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
        return true;
    };
    const CNewLeagueFolderResult made = NewLeagueFolder(kind);
    switch (made.m_outcome) {
    case ENewLeagueOutcome::CREATED:
        break;
    case ENewLeagueOutcome::INVALID_NAME:
        return Refused("Invalid league name !");
    case ENewLeagueOutcome::SOURCE_REFUSED:
        return Refused("League template missing or damaged !");
    case ENewLeagueOutcome::NOT_PUT_AWAY:
    case ENewLeagueOutcome::STEPS_FAILED:
        return Refused({});
    default:
        return Refused("Could not create folder", made.m_folderPath);
    }

    CLeague& league = *g_league;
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
