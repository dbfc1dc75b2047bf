// A new league folder: made whole under a hidden name, the current league put away, the kind's
// steps run there, and the folder named only once they have written everything.
#include "setup/NewLeagueFolder.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "league/Era.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/SeasonFeats.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/stepguard.h"

namespace {

// The current league into its own folder, as one step (LeagueStep.h). Nothing to do when no
// league is loaded or its folder has gone. False after the message when the save failed.
bool PutCurrentLeagueAway() { return SaveOpenLeague(true); }

// The league that was current, held while the new one is made: what its files hold (it has
// just been saved), so that a failure can make it current again without reading a file, and
// what waits to follow its steps, run only should it be current again.
class CPreviousLeague {
public:
    CPreviousLeague()
        : m_folder(g_leagueFolder), m_players(std::move(g_allPlayers)), m_feats(std::move(g_specialFeats)),
          m_followers(TakeAfterCommits()) {
        g_allPlayers.clear();
        g_specialFeats = std::make_unique<CSpecialFeats>();
        if (!g_league)
            g_league = std::make_unique<CLeague>();
        m_record = g_league->GetRecord();
        m_era = *g_league->m_era;
        m_isChallengeMode = g_league->m_isChallengeMode;
    }
    CPreviousLeague(const CPreviousLeague&) = delete;
    CPreviousLeague& operator=(const CPreviousLeague&) = delete;

    void MakeCurrent() {
        g_leagueFolder = m_folder;
        // The league read again is the open one.
        if (!m_folder.empty())
            GuardFolderChanges(ProgramPath(m_folder), g_league.get());
        g_allPlayers = std::move(m_players);
        g_specialFeats = std::move(m_feats);
        g_league->GetRecord() = m_record;
        *g_league->m_era = m_era;
        g_league->m_isChallengeMode = m_isChallengeMode;
        GiveBackAfterCommits(std::move(m_followers));
    }

private:
    std::string m_folder;
    CPlayerList m_players;
    std::unique_ptr<CSpecialFeats> m_feats;
    CLeagueRecord m_record{};
    CEra m_era;
    uint8_t m_isChallengeMode = 0;
    std::vector<std::function<void()>> m_followers;
};

// The new league's folder while it is made under its hidden name: the making is undone whole by
// removing the folder, so its writes belong to no step of the open league.
class CMakingFolder {
public:
    explicit CMakingFolder(const std::string& folder) { BeginMakingFolder(folder); }
    ~CMakingFolder() { EndMakingFolder(); }
    CMakingFolder(const CMakingFolder&) = delete;
    CMakingFolder& operator=(const CMakingFolder&) = delete;
};

CNewLeagueFolderResult Outcome(ENewLeagueOutcome outcome, const std::string& folderPath,
                               const std::string& failedPath = {}) {
    return {outcome, folderPath, failedPath};
}

} // namespace

std::string PathInFolder(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\')
        return folder + name;
    return folder + "/" + name;
}

CNewLeagueFolderResult NewLeagueFolder(const CNewLeagueKind& kind) {
    const std::string folderName = kind.m_name + ".lg";
    const std::string target = ProgramPath(folderName);
    // The name becomes a folder of the program folder: a plain name that hides nothing.
    if (!IsSafeFileName(kind.m_name) || kind.m_name[0] == '.')
        return Outcome(ENewLeagueOutcome::INVALID_NAME, target);
    if (kind.m_checkSource && !kind.m_checkSource())
        return Outcome(ENewLeagueOutcome::SOURCE_REFUSED, target);
    if (FolderExists(target) || FileExists(target))
        return Outcome(ENewLeagueOutcome::FOLDER_EXISTS, target);

    // Made whole under a name no league can have, and only then given its own.
    const std::string hiddenName = "." + folderName + ".new";
    const std::string building = ProgramPath(hiddenName);
    RemoveFolder(building); // what an interrupted creation left
    if (!CreateFolder(building)) {
        RemoveFolder(building);
        return Outcome(ENewLeagueOutcome::FOLDER_EXISTS, target);
    }
    if (const std::string failed = kind.m_fillFolder ? kind.m_fillFolder(building) : std::string();
        !failed.empty()) {
        RemoveFolder(building);
        return Outcome(ENewLeagueOutcome::COPY_FAILED, target, failed);
    }
    if (kind.m_checkFolder && !kind.m_checkFolder(building)) {
        RemoveFolder(building);
        return Outcome(ENewLeagueOutcome::DAMAGED, target);
    }
    if (!PutCurrentLeagueAway()) {
        RemoveFolder(building);
        return Outcome(ENewLeagueOutcome::NOT_PUT_AWAY, target);
    }

    CPreviousLeague previous;
    bool written = false;
    bool named = false;
    {
        const CMakingFolder making(building);
        g_leagueFolder = hiddenName;
        written = !kind.m_steps || kind.m_steps();
        // The season's feats (none yet in a league made here; an imported league's, copied with
        // its folder, as its steps read them) are a file of the league from its start like the
        // others: the program's first save then makes no file a kill before it would have lost.
        written = written && g_specialFeats->Save();
        named = written && !FolderExists(target) && !FileExists(target) && RenamePath(building, target);
    }
    if (!named) {
        RemoveFolder(building);
        previous.MakeCurrent();
        return Outcome(written ? ENewLeagueOutcome::FOLDER_EXISTS : ENewLeagueOutcome::STEPS_FAILED, target);
    }
    g_leagueFolder = folderName;
    // From now on the new league is the open one, under its own name.
    GuardFolderChanges(target, g_league.get());
    return Outcome(ENewLeagueOutcome::CREATED, target);
}

bool CopyTemplateFiles(const std::string& from, const std::string& to, std::span<const char* const> files,
                       int logos) {
    for (const char* name : files) {
        const std::string source = PathInFolder(from, name);
        const std::string target = PathInFolder(to, name);
        if (!CopyFileTo(source, target) || GetFileSize(target) != GetFileSize(source))
            return false;
    }
    for (const char* folder : {"NEWS", "BOX", "EXPIMP", "LOGOS"})
        if (!CreateFolder(PathInFolder(to, folder)))
            return false;
    // A logo the template lacks is simply not there; the screens draw no logo then.
    for (int number = 1; number <= logos; ++number) {
        const std::string logo = "logo" + std::to_string(number) + ".bmp";
        const std::string source = PathInFolder(from, logo);
        if (FileExists(source) && !CopyFileTo(source, PathInFolder(to, "Logos/" + logo)))
            return false;
    }
    for (const char* folder : {"NEWS", "BOX", "EXPIMP"})
        if (!WriteWholeFileAtomic(PathInFolder(to, std::string(folder) + "/info.txt"), std::string("INFO\n")))
            return false;
    return true;
}
