// A career league from the template: the new folder, the league made current and the old one
// saved, challenge codes, the draft and the human team, refusals that change nothing, and the
// template check.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/SeasonFeats.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "setup/CareerLeague.h"
#include "setup/TestLeagueBuilder.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/TemplateProgram.h"
#include "support/UnsteppedChanges.h"

namespace fs = std::filesystem;

namespace {

// Builds a request with just the two names filled in; a test sets the challenge flag, the draft
// flag and the callbacks itself. The folder name goes in without its ending: "Fresh" becomes the
// league folder "Fresh.lg".
CCareerLeagueRequest Request(const std::string& folder, const std::string& name = "New League") {
    CCareerLeagueRequest request;
    request.m_folderName = folder;
    request.m_leagueName = name;
    return request;
}

} // namespace

TEST(CareerLeague, CopiesTheTemplateAndSavesTheOldLeague) {
    CTemplateProgram program;
    ASSERT_TRUE(program.m_current.IsBuilt());
    CRecordingLeagueUi ui;
    // These three changes are made in memory and not saved here. They can reach test.lg only if
    // the creation saves the old league, which the end of this test reads back.
    CopyToFixedField("Played On", g_league->m_name, sizeof(g_league->m_name));
    g_allPlayers[0]->SetFirstName("Changed");
    g_specialFeats->m_cycles = 3;
    // Kept to show that the switch refills the same CLeague object rather than replacing it, so a
    // pointer taken from g_league before the creation still points at the current league
    // afterwards.
    const CLeague* const record = g_league.get();

    const CCreateLeagueResult result = CreateCareerLeague(Request("Fresh", "Fresh League"));
    ASSERT_TRUE(result.m_created) << result.m_message;

    // The record files are the template's, byte for byte, but for the league's own record.
    for (const char* name : LEAGUE_TEMPLATE_FILES) {
        SCOPED_TRACE(name);
        const std::string original = program.Read(std::string("create/") + name);
        // Two empty strings would compare equal below and prove nothing, so the template's file
        // must have content first.
        ASSERT_FALSE(original.empty());
        if (std::string(name) != "league.dat") {
            // Compared inside EXPECT_TRUE because EXPECT_EQ would print both whole binary files on
            // a mismatch.
            EXPECT_TRUE(program.Read(std::string("Fresh.lg/") + name) == original);
        }
    }
    // The new league holds its feats file from the start, with none of the old league's in it.
    EXPECT_TRUE(FileExists(program.Folder() / "Fresh.lg/special.dat"));
    CSpecialFeats feats;
    feats.Load();
    EXPECT_EQ(feats.m_cycles, 0);
    for (const char* folder : {"NEWS", "BOX", "EXPIMP"})
        EXPECT_EQ(program.Read(std::string("Fresh.lg/") + folder + "/info.txt"), "INFO\n") << folder;
    // The logos lie loose in the template folder but go into a LOGOS folder of the new league. The
    // count catches a stray or lost file, and the loop ties each name from logo1.bmp to logo30.bmp
    // to its own picture.
    const std::vector<std::string> logos = ListFolder(program.Folder() / "Fresh.lg/LOGOS");
    EXPECT_EQ(logos.size(), 30u);
    for (int number = 1; number <= 30; ++number) {
        const std::string name = "logo" + std::to_string(number) + ".bmp";
        EXPECT_EQ(program.Read("Fresh.lg/LOGOS/" + name), program.Read("create/" + name)) << name;
    }
    // Nothing is left of the hidden folder it was made in.
    for (const std::string& entry : program.Entries())
        EXPECT_NE(entry[0], '.') << entry;

    // The new league is current, and its record is stored as made: a kill now loses nothing.
    EXPECT_EQ(g_leagueFolder, "Fresh.lg");
    EXPECT_EQ(g_league.get(), record);
    EXPECT_EQ(g_league->GetName(), "Fresh League");
    EXPECT_EQ(g_league->GetTeamCount(), 4);
    // An ordinary league's code stays in 1 to 99999. Challenge codes lie above 100000, so the two
    // ranges never meet.
    EXPECT_GE(g_league->m_challengeCode, 1);
    EXPECT_LE(g_league->m_challengeCode, 99999);
    EXPECT_EQ(g_league->m_isChallengeMode, 0);
    EXPECT_EQ(g_league->m_noticeInjuries, 1);
    EXPECT_EQ(g_league->m_noticeTradeOffers, 1);
    EXPECT_EQ(g_league->m_simulateMinors, 1);
    EXPECT_EQ(g_specialFeats->m_cycles, 0);
    // The list in memory must match the count in the new league's files; together with the name
    // check below it shows that the players were loaded afresh and not carried over from the old
    // league.
    EXPECT_EQ(static_cast<int>(g_allPlayers.size()), ReadPlayerCount());
    EXPECT_NE(g_allPlayers[0]->FirstName(), "Changed");
    // Read straight from the file at offset 0, past g_league, so that a record changed in memory
    // but never written would fail here.
    CLeagueRecord stored{};
    ASSERT_TRUE(ReadRecord(program.Folder() / "Fresh.lg/league.dat", 0, &stored, sizeof(stored)));
    EXPECT_EQ(ReadFixedField(stored.m_name, sizeof(stored.m_name)), "Fresh League");
    EXPECT_EQ(stored.m_challengeCode, g_league->m_challengeCode);
    EXPECT_EQ(stored.m_simulateMinors, 1);

    // The old league was saved into its own folder first.
    CLeagueRecord old{};
    // The old league is no longer current, so its files are reached by naming test.lg outright.
    ASSERT_TRUE(ReadRecord(program.Folder() / "test.lg/league.dat", 0, &old, sizeof(old)));
    EXPECT_EQ(ReadFixedField(old.m_name, sizeof(old.m_name)), "Played On");
    CPlayerList oldPlayers;
    LoadAllPlayers(oldPlayers, "test.lg");
    ASSERT_FALSE(oldPlayers.empty());
    EXPECT_EQ(oldPlayers[0]->FirstName(), "Changed");
    CSpecialFeats oldFeats;
    ASSERT_TRUE(ReadRecord(program.Folder() / "test.lg/special.dat", 0, &oldFeats, sizeof(oldFeats)));
    EXPECT_EQ(oldFeats.m_cycles, 3);
}

TEST(CareerLeague, ChallengeCodesAndTheHumanTeam) {
    CTemplateProgram program;
    // The team is what the chooser answers, and humanTeam is what must come of it. The answer
    // counts in a challenge league when it names one of the four teams: "Two" answers 3 and gets
    // 3, "Five" answers 9 and gets none, and "One" answers 2 without a challenge and gets none.
    struct CCase {
        const char* folder;
        bool challenge;
        int team;
        int humanTeam; // 0: none made human
    } cases[] = {
        {"One", false, 2, 0},  {"Two", true, 3, 3},  {"Three", true, 4, 4},
        {"Four", false, 0, 0}, {"Five", true, 9, 0}, {"Six", true, 1, 1},
    };
    // Fixed seeds, 11 for the first case up to 16 for the last, make the random codes the same on
    // every run while each case draws from its own sequence.
    uint64_t seed = 11;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.folder);
        SeedRandom(seed++);
        CCareerLeagueRequest request = Request(c.folder);
        request.m_isChallengeMode = c.challenge;
        // Capturing by reference is enough because the request lives no longer than this pass of
        // the loop. The check inside holds the creation to an order: the new league must already
        // be current when the team is asked for.
        request.m_chooseHumanTeam = [&] {
            EXPECT_EQ(g_leagueFolder, std::string(c.folder) + ".lg");
            return c.team;
        };
        ASSERT_TRUE(CreateCareerLeague(request).m_created);
        const int code = g_league->m_challengeCode;
        if (c.challenge) {
            // 100000 itself belongs to neither kind of league; the lowest challenge code is
            // 100001.
            EXPECT_GT(code, 100000);
            EXPECT_LE(code, 200000);
        } else {
            EXPECT_GE(code, 1);
            EXPECT_LE(code, 99999);
        }
        EXPECT_EQ(g_league->m_isChallengeMode, c.challenge ? 1 : 0);
        EXPECT_EQ(g_league->m_humanTeam, c.humanTeam);
        // Every team is loaded from its file, so this catches a second team marked human as well
        // as a missing mark.
        for (int number = 1; number <= 4; ++number) {
            CTeam team;
            team.Load(number);
            EXPECT_EQ(team.m_isHumanManaged, number == c.humanTeam ? 1 : 0) << "team " << number;
        }
        // Stored as made, human team and all: a reload knows the challenge from the code alone.
        CLeague reloaded;
        // A separate object filled from the files, so nothing left in g_league can make these
        // checks pass.
        reloaded.Load();
        EXPECT_EQ(reloaded.m_challengeCode, code);
        EXPECT_EQ(reloaded.m_isChallengeMode, c.challenge ? 1 : 0);
        EXPECT_EQ(reloaded.m_humanTeam, c.humanTeam);
    }
}

TEST(CareerLeague, DraftOnlyWhenAskedAndLongNamesCutInTheRecordOnly) {
    CTemplateProgram program;
    int drafts = 0;
    CCareerLeagueRequest request = Request("Drafted", "A league name of thirty chars");
    request.m_startWithDraft = true;
    // The draft is prepared after the switch: the new league is current and its players are loaded
    // by the time this runs. The counter shows that it ran exactly once.
    request.m_prepareInitialDraft = [&] {
        ++drafts;
        EXPECT_EQ(g_leagueFolder, "Drafted.lg");
        EXPECT_FALSE(g_allPlayers.empty());
    };
    ASSERT_TRUE(CreateCareerLeague(request).m_created);
    EXPECT_EQ(drafts, 1);
    // The name has 29 characters and the record keeps the first 25, ending in the "c" of "chars".
    EXPECT_EQ(g_league->GetName(), "A league name of thirty c");

    // The same request is used again with its draft callback still set, so the unchanged count of
    // 1 below shows that the flag decides, not the callback. The folder keeps all 29 characters of
    // the name.
    request.m_folderName = "A league name of thirty chars";
    request.m_startWithDraft = false;
    ASSERT_TRUE(CreateCareerLeague(request).m_created);
    EXPECT_EQ(drafts, 1);
    EXPECT_EQ(g_leagueFolder, "A league name of thirty chars.lg");

    // Asked for with nothing to prepare it, no draft: the rosters stay.
    request.m_folderName = "Undrafted";
    request.m_startWithDraft = true;
    // The flag is still set, so the creation has to look for a callback before calling it.
    request.m_prepareInitialDraft = nullptr;
    ASSERT_TRUE(CreateCareerLeague(request).m_created);
    EXPECT_EQ(g_league->m_isInitialDraftPending, 0);
}

TEST(CareerLeague, ADraftedLeagueStartsWithEmptyOrganisationsAndTheDraftPending) {
    CTemplateProgram program;
    CCareerLeagueRequest request = Request("Fantasy", "Fantasy League");
    request.m_startWithDraft = true;
    // g_league is looked up when the callback runs, not when it is set, so the draft is prepared
    // in the new league and not in the one current here.
    request.m_prepareInitialDraft = [] { g_league->PrepareInitialDraft(); };
    ASSERT_TRUE(CreateCareerLeague(request).m_created);
    EXPECT_EQ(g_league->m_isInitialDraftPending, 1);
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        EXPECT_EQ(team.CountFilledSlots(ORGANIZATION_SLOTS), 0) << number;
    }
    // Loaded from the files again, so the eligibility must have been stored and not just set in
    // memory. Empty slots hold no player and are passed over.
    CPlayerList stored;
    LoadAllPlayers(stored);
    for (const auto& player : stored) {
        if (player->m_isEmptySlot == 0) {
            EXPECT_EQ(player->m_isDraftEligible, 1) << player->m_id;
        }
    }
}

TEST(CareerLeague, RefusalsChangeNothing) {
    CTemplateProgram program;
    // The damaged template must stay the last case: the file it removes is not put back, and a
    // case after it would meet the damage too. The "TEST" case shows that an existing folder is
    // matched whatever its letter case, while the detail keeps the spelling that was asked for.
    struct CCase {
        const char* what;
        std::string folder;
        bool damageTemplate;
        std::string message;
        std::string detail;
    } cases[] = {
        {"an existing league", "test", false, "Could not create folder", program.Folder() / "test.lg"},
        {"an existing league in other letters", "TEST", false, "Could not create folder",
         program.Folder() / "TEST.lg"},
        {"no name", "", false, "Invalid league name !", ""},
        {"a hidden name", ".hidden", false, "Invalid league name !", ""},
        {"a path", "a/b", false, "Invalid league name !", ""},
        {"a path the other way", "a\\b", false, "Invalid league name !", ""},
        {"a way up", "..", false, "Invalid league name !", ""},
        {"a damaged template", "Fresh", true, "League template missing or damaged !", ""},
    };
    // Changed in memory and left unsaved, so league.dat still differs from g_league. Were the old
    // league saved before a refusal, the file would no longer equal leagueBefore.
    CopyToFixedField("Played On", g_league->m_name, sizeof(g_league->m_name));
    const std::string leagueBefore = program.Read("test.lg/league.dat");
    const std::vector<std::string> entries = program.Entries();
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordingLeagueUi ui;
        if (c.damageTemplate)
            RemoveFile(program.Folder() / "create/Parkconfig.dat");
        const CCreateLeagueResult result = CreateCareerLeague(Request(c.folder));
        EXPECT_FALSE(result.m_created);
        EXPECT_EQ(result.m_message, c.message);
        EXPECT_EQ(result.m_detail, c.detail);
        // These refusals come back in the result for the caller to show; nothing is said through
        // the league's interface.
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(g_leagueFolder, "test.lg");
        EXPECT_EQ(g_league->GetName(), "Played On");
        EXPECT_EQ(program.Read("test.lg/league.dat"), leagueBefore);
        EXPECT_EQ(program.Entries(), entries);
    }
}

TEST(CareerLeague, AnOldLeagueThatCannotBeSavedStaysCurrent) {
    CTemplateProgram program;
    // league.dat cannot be replaced when a folder stands in its place.
    {
        // Held for this block alone, so it is gone before the creation below starts.
        const CLayingOutLeague layingOut;
        RemoveFile(program.Folder() / "test.lg/league.dat");
        ASSERT_TRUE(CreateFolder(program.Folder() / "test.lg/league.dat"));
    }
    // Taken after the folder was put in place, so any difference later is the creation's doing,
    // such as a Fresh.lg or a hidden folder left behind.
    const std::vector<std::string> entries = program.Entries();
    CRecordingLeagueUi ui;
    const CCreateLeagueResult result = CreateCareerLeague(Request("Fresh"));
    EXPECT_FALSE(result.m_created);
    // The failed save has already been told through the interface, as the one message below. The
    // result stays without words, so a caller showing it does not report the failure twice.
    EXPECT_TRUE(result.m_message.empty());
    ASSERT_EQ(ui.Messages().size(), 1u);
    // rfind with position 0 tests whether the message starts with this text; what follows it is
    // left open.
    EXPECT_EQ(ui.Messages()[0].rfind("Could not save file :|league.dat (a folder stands in its place). ", 0), 0u)
        << ui.Messages()[0];
    EXPECT_EQ(program.Entries(), entries);
    EXPECT_EQ(g_leagueFolder, "test.lg");
    EXPECT_FALSE(g_allPlayers.empty());
    // The save was refused before anything of it was written: it is undone, and the folder in
    // league.dat's place, nothing of the step's, stays. No journal holds the league back.
    EXPECT_FALSE(IsLeagueAwaitingRollback());
    EXPECT_FALSE(FileExists(program.Folder() / "test.lg/undo.jnl"));
    ForgetLeagueAwaitingRollback();
}

TEST(LeagueTemplateCheck, RefusesWhatIsShortOrOutOfRange) {
    CTemplateProgram program;
    const std::string create = program.Folder() / "create";
    // The undamaged template must pass first, so that each refusal below can be put down to its
    // own damage.
    EXPECT_EQ(ValidateLeagueTemplate(create), "");

    // Each case damages a copy of the template.
    const auto patch = [](const std::string& path, int64_t offset, std::string bytes) {
        // Overwrites bytes in place from the given offset. The length comes from the string, so
        // "\x03" changes a single byte.
        EXPECT_TRUE(WriteRecord(path, offset, bytes.data(), bytes.size()));
    };
    // resize_file also lengthens a file, so a case must give a size below the real one to cut
    // anything off.
    const auto truncate = [](const std::string& path, int64_t size) { fs::resize_file(path, size); };
    // The length is passed because these numbers contain zero bytes: int32(30) has three, and a
    // string built without a length would stop at the first.
    const auto int32 = [](int32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const auto int16 = [](int16_t value) { return std::string(reinterpret_cast<const char*>(&value), 2); };
    // The sizes sit close to the limit: 4 * 28 + 27 is 139 bytes, one short of 5 * 28 = 140. The
    // patched counts leave the file's size alone, so the check has to weigh the count against the
    // bytes really there.
    struct CCase {
        const char* what;
        const char* file;
        std::function<void(const std::string&)> damage;
    } cases[] = {
        {"no league.dat", "league.dat", [](const std::string& p) { RemoveFile(p); }},
        {"a short league.dat", "league.dat", [&](const std::string& p) { truncate(p, 1000); }},
        {"one team", "league.dat", [&](const std::string& p) { patch(p, 42, int16(1)); }},
        {"41 teams", "league.dat", [&](const std::string& p) { patch(p, 42, int16(41)); }},
        {"leagues missing a team", "league.dat", [&](const std::string& p) { patch(p, 696 + 172, "\x03"); }},
        {"a short Teams.dat", "Teams.dat", [&](const std::string& p) { truncate(p, 4 * 3000); }},
        {"a short Teams2.dat", "Teams2.dat", [&](const std::string& p) { truncate(p, 4 * 28 + 27); }},
        {"players beyond the file", "players.dat", [&](const std::string& p) { patch(p, 0, int32(5000)); }},
        {"a negative player count", "players.dat", [&](const std::string& p) { patch(p, 0, int32(-1)); }},
        {"coaches beyond the file", "Coaches.dat", [&](const std::string& p) { patch(p, 0, int32(900)); }},
        {"30 parks", "Park.dat", [&](const std::string& p) { patch(p, 0, int32(30)); }},
        {"parks beyond the file", "Park.dat", [&](const std::string& p) { patch(p, 0, int32(40)); }},
        {"a short Parkconfig.dat", "Parkconfig.dat", [&](const std::string& p) { truncate(p, 31 * 80); }},
        {"a team without a park", "Teams.dat",
         [&](const std::string& p) { patch(p, 2 * 3000 + 2036, "\x20"); }},
        {"a short schedule", "schedule.dat", [&](const std::string& p) { truncate(p, 365 * 504); }},
        {"a short record book", "records.dat", [&](const std::string& p) { truncate(p, 143423); }},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string copy = program.Folder() / "damaged";
        // The last case's copy has to go first, as fs::copy fails on files that already exist.
        RemoveFolder(copy);
        fs::copy(create, copy);
        // The copying and resizing go through std::filesystem, not the platform's own file
        // functions. The cached paths are therefore dropped before the damage looks up its file
        // and again before the check reads the folder.
        InvalidatePathCache();
        c.damage(copy + "/" + c.file);
        InvalidatePathCache();
        const std::string problem = ValidateLeagueTemplate(copy);
        // The problem must start with the name of the damaged file. An empty answer, meaning the
        // template was accepted, fails here too. A team whose park does not exist is blamed on
        // Teams.dat, not on Park.dat.
        EXPECT_EQ(problem.rfind(c.file, 0), 0u) << problem;
    }
}
