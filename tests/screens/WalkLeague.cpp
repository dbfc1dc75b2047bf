#include "WalkLeague.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/paths.h"
#include "support/LeagueFixtures.h"
#include "support/LeagueInUseFixture.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Where the game screen draws its field panels in the default league's parks (the test
// league's own points are a quick sketch that lays some panels over others).
void CopyBuiltParkLayout() {
    const fs::path built = fs::path(KORVANE_BUILT_PROGRAM_DIR) / "car2000.lg" / "Parkconfig.dat";
    // Without it the walk would look at the test league's own layout, not the one users see.
    std::error_code error;
    const fs::path target = ResolvePath(LeaguePath("Parkconfig.dat"));
    if (!fs::copy_file(built, target, fs::copy_options::overwrite_existing, error))
        ADD_FAILURE() << "the built program's park layout could not be copied (build the program folder): "
                      << built << ": " << error.message();
    InvalidatePathCache();
}

// The kept league of this run, its temporary folder removed when the run ends.
class CKeptWalkLeague : public ::testing::Environment {
public:
    static const std::string& Folder() {
        static CKeptWalkLeague* const kept = [] {
            auto* environment = new CKeptWalkLeague;
            ::testing::AddGlobalTestEnvironment(environment);
            return environment;
        }();
        if (kept->m_folder.empty()) {
            std::string folder;
            if (const char* named = std::getenv("KORVANE_WALK_LEAGUE")) {
                folder = named;
            } else {
                kept->m_own = std::make_unique<CTempFolder>();
                folder = kept->m_own->Path() + "league-in-use";
            }
            if (IsLeagueInUseKept(folder) || BuildLeagueInUse(WalkLeagueSpec(), folder, FurnishWalkLeague))
                kept->m_folder = folder;
        }
        return kept->m_folder;
    }
    void TearDown() override { m_own.reset(); }

private:
    std::unique_ptr<CTempFolder> m_own;
    std::string m_folder;
};

} // namespace

CTestLeagueSpec WalkLeagueSpec() {
    CTestLeagueSpec spec;
    spec.m_seed = 7;
    spec.m_teamCount = 8;
    spec.m_divisionsPerLeague = 2;
    // Six weeks of games: a season with its postseason costs little, and three weeks of the
    // next leave half of it to play.
    spec.m_scheduleDays = 42;
    return spec;
}

bool FurnishWalkLeague() {
    if (!AddCreatedLeagueFolders())
        return false;
    CopyBuiltParkLayout();
    return true;
}

const std::string& KeptWalkLeague() { return CKeptWalkLeague::Folder(); }
