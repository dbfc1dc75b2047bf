// The previous version's league folder copied into a new league folder and given what that
// version did not have: teams2.dat and parkconfig.dat, the last 40 bytes of league.dat, coaches,
// players' traits and the parks' field pictures.
#include "setup/PreviousVersionImport.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "common/helpers.h"
#include "league/CoachGeneration.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/TeamRecord.h"
#include "league/startup.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/CareerLeague.h"
#include "setup/NewLeagueFolder.h"

namespace {

const char* const LEAGUE_FOLDERS[] = {"NEWS", "BOX", "EXPIMP", "LOGOS"};
// The old league's sub-folders that come along, in this order, and where they go.
const char* const COPIED_FOLDERS[] = {"BOX", "NEWS"};
// The files the previous version did not have, from the template folder.
const char* const TEMPLATE_FILES[] = {"teams2.dat", "parkconfig.dat"};

constexpr int IMPORTED_TRADE_FREQUENCY = 3;
constexpr int IMPORTED_INJURY_FREQUENCY = 3;
constexpr int IMPORTED_ERA = 5;
constexpr int IMPORTED_PBP_SPEED = 3;
constexpr int STAR_OVERALL_VALUE = 370;
const char* const ROOKIE_AWARD = "Newcomer of the Year";
const char* const FIELD_PICTURE = "FIELD1.BMP";

// The typed folder as a path: "\" appended when missing, relative to the program folder unless
// it starts at the root.
std::string OldFolderPath(std::string typed) {
    if (typed.back() != '\\' && typed.back() != '/')
        typed += '\\';
    if (typed[0] == '/' || typed[0] == '\\')
        return typed;
    return g_programFolder + typed;
}

// Every regular file with a plain name in one folder into another: never a link, a folder or
// a special file. Each name is shown while it is copied. The target that could not be written,
// or empty.
std::string CopyPlainFiles(const std::string& from, const std::string& to) {
    for (const std::string& name : ListFolder(from)) {
        const std::string source = PathInFolder(from, name);
        if (!IsSafeFileName(name) || !IsPlainFile(source))
            continue;
        g_leagueUi->ShowPleaseWait(name);
        const std::string target = PathInFolder(to, name);
        if (!CopyFileTo(source, target) || GetFileSize(target) != GetFileSize(source))
            return target;
    }
    return {};
}

std::string FillFolder(const std::string& old, const std::string& folder) {
    for (const char* name : LEAGUE_FOLDERS)
        if (!CreateFolder(PathInFolder(folder, name)))
            return PathInFolder(folder, name);
    if (std::string failed = CopyPlainFiles(old, folder); !failed.empty())
        return failed;
    // A template without them leaves the league to make them when it first writes a team or park.
    const std::string templateFolder = ProgramPath(LEAGUE_TEMPLATE_FOLDER);
    for (const char* name : TEMPLATE_FILES) {
        const std::string source = PathInFolder(templateFolder, name);
        const std::string target = PathInFolder(folder, name);
        if (FileExists(source) && !CopyFileTo(source, target))
            return target;
    }
    for (const char* sub : COPIED_FOLDERS) {
        const std::string from = PathInFolder(old, sub);
        if (!IsPlainFolder(from))
            continue;
        if (std::string failed = CopyPlainFiles(from, PathInFolder(folder, sub)); !failed.empty())
            return failed;
    }
    return {};
}

// The 40 bytes the previous version's league.dat did not have, zero as that version left them.
void ClearNewLeagueBytes(CLeague& league) {
    auto* bytes = reinterpret_cast<uint8_t*>(&league.GetRecord());
    std::fill(bytes + PREVIOUS_LEAGUE_RECORD_SIZE, bytes + LEAGUE_RECORD_SIZE, uint8_t{0});
    // No challenge code any more, so no challenge mode.
    league.m_isChallengeMode = 0;
}

void DrawPlayerTraits() {
    for (const auto& player : g_allPlayers) {
        if (player->m_overallValues[0] > STAR_OVERALL_VALUE && RandomInt(3) == 1)
            player->m_desireForWinner = 2;
        else
            player->m_desireForWinner = RandomInt(5) == 1 ? 1 : 0;
        if (RandomInt(3) == 1)
            player->m_loyalty = 1;
        else
            player->m_loyalty = RandomInt(5) == 1 ? 2 : 0;
    }
}

// Parks 1..max(count, 31) with the field picture; a number past the old file keeps the park
// before it, so that every league has the park new teams play in.
bool ConvertParks() {
    const int last = std::max(ReadParkCount(), NEW_TEAM_PARK);
    CPark park;
    for (int number = 1; number <= last; ++number) {
        park.Load(number);
        park.SetFieldPictureFile(FIELD_PICTURE);
        if (!park.Save(number))
            return false;
    }
    return WriteParkCount(last);
}

// The league's steps with the new folder current.
bool ConvertLeague() {
    g_leagueUi->ShowPleaseWait("LOADING LEAGUE");
    CLeague& league = *g_league;
    league.Load();
    ClearNewLeagueBytes(league);
    LoadAllPlayers();
    if (!GenerateLeagueCoaches())
        return false;
    league.m_isCoachSystemOn = 1;
    league.m_tradeFrequency = IMPORTED_TRADE_FREQUENCY;
    league.m_injuryFrequency = IMPORTED_INJURY_FREQUENCY;
    league.m_eraIndex = IMPORTED_ERA;
    league.m_pbpSpeed = IMPORTED_PBP_SPEED;
    league.m_era->Load(IMPORTED_ERA);
    CopyToFixedField(ROOKIE_AWARD, league.m_rookieAwardName, sizeof(league.m_rookieAwardName));
    DrawPlayerTraits();
    // The traits drawn are the players' from the league's first start on.
    if (!SaveAllPlayers() || !ConvertParks())
        return false;
    std::memset(league.m_commissionerPassword, 0, sizeof(league.m_commissionerPassword));
    return league.Save();
}

} // namespace

bool IsPreviousVersionLeague(const std::string& folder) {
    CLeagueRecord record{};
    if (!ReadRecord(PathInFolder(folder, "league.dat"), 0, &record, PREVIOUS_LEAGUE_RECORD_SIZE))
        return false;
    const std::string players = PathInFolder(folder, "players.dat");
    const std::optional<int32_t> count = ReadCount(players, MAX_PLAYER_SLOTS);
    if (!count || GetFileSize(players) < (int64_t{*count} + 1) * int64_t{PLAYER_RECORD_SIZE})
        return false;
    const int teams = std::clamp<int>(record.m_teamCount, 0, LEAGUE_TEAM_MAX);
    const std::string teamsFile = PathInFolder(folder, "Teams.dat");
    return IsPlainFile(teamsFile) && GetFileSize(teamsFile) >= (int64_t{teams} + 1) * TEAM_RECORD_SIZE;
}

void ImportPreviousVersionLeague() {
    // A cancel, or no path typed, imports nothing.
    const std::optional<std::string> path =
        g_leagueUi->PromptForText("Enter path of league;", "Example: /home/you/krvn2/league.lg");
    if (!path || path->empty())
        return;
    const std::string& typed = *path;
    const std::string old = OldFolderPath(typed);
    if (!FolderExists(old)) {
        g_leagueUi->ShowMessage("Path not found!", "");
        return;
    }
    if (!IsPreviousVersionLeague(old)) {
        g_leagueUi->ShowMessage("Could not open league!", typed);
        return;
    }
    const std::optional<std::string> name =
        g_leagueUi->PromptForText("Enter new name for league:", "Example IMPORTED LEAGUE");
    if (!name || name->empty())
        return;

    CNewLeagueKind kind;
    kind.m_name = *name;
    kind.m_fillFolder = [&](const std::string& folder) { return FillFolder(old, folder); };
    kind.m_checkFolder = IsPreviousVersionLeague;
    kind.m_steps = ConvertLeague;
    const CNewLeagueFolderResult made = NewLeagueFolder(kind);
    switch (made.m_outcome) {
    case ENewLeagueOutcome::CREATED:
        // The league made is the one a start after a crash opens.
        RememberLeagueFolder();
        if (g_league->m_isInternetLeague)
            g_leagueUi->ShowMessage("The commish password has been reset.", "Please re-enter it!");
        return;
    case ENewLeagueOutcome::INVALID_NAME:
        g_leagueUi->ShowMessage("Invalid league name !", "");
        return;
    case ENewLeagueOutcome::COPY_FAILED:
        ShowSaveFailure(made.m_failedPath);
        return;
    case ENewLeagueOutcome::DAMAGED:
    case ENewLeagueOutcome::SOURCE_REFUSED:
        g_leagueUi->ShowMessage("Could not open league!", typed);
        return;
    case ENewLeagueOutcome::FOLDER_EXISTS:
        g_leagueUi->ShowMessage("Could not creat folder:", made.m_folderPath);
        return;
    case ENewLeagueOutcome::NOT_PUT_AWAY:
    case ENewLeagueOutcome::STEPS_FAILED:
        return; // the failed write was shown
    }
}
