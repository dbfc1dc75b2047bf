// A league of the previous version imported into a new league folder: what is copied and what
// stays behind, the settings, coaches, traits and parks it is given, the paths it accepts, the
// refusals that change nothing, and failures (a full Coaches.dat among them) that leave the
// previous league current.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/TeamRecord.h"
#include "league/password.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "setup/PreviousVersionImport.h"
#include "setup/TestLeagueBuilder.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"

namespace fs = std::filesystem;

namespace {

// Relative to the program folder. The tests use it both to build the old league and as the answer
// typed at the path prompt.
constexpr const char* OLD_FOLDER = "old/KRVN2/LEAGUE.LG";
// Two more than the 31 template records of Parkconfig.dat, so the import also meets parks that the
// template says nothing about.
constexpr int OLD_PARKS = 33;
constexpr int CHALLENGE_CODE = 150000;

CTestLeagueSpec SmallSpec() {
    CTestLeagueSpec spec;
    spec.m_fillMinorClubs = false;
    spec.m_scheduleDays = 10;
    spec.m_leagueName = "Current League";
    return spec;
}

// A file that can't be read gives an empty string, so a missing file shows up as a difference from
// the expected bytes.
std::string Bytes(const std::string& path) { return ReadWholeFile(path).value_or(std::string()); }

// The four bytes as they lie in memory, so 3 becomes 03 00 00 00 on a little-endian machine. The
// explicit length keeps the zero bytes, at which a C string would end.
std::string Int32(int32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// A program folder whose current league, test.lg, is a challenge league of four teams with 33
// parks, and beside it a league of the previous version made from it: its files under
// upper-case names, league.dat cut to 1048 bytes and made an internet league with a
// commissioner password, no Teams2.dat, files in news, BOX, LOGOS and EXPIMP, and a link and a
// pipe that are no league files. create/ holds the two files the previous version lacked.
class COldLeagueProgram {
public:
    // The order counts. The parks are added to the current league first, because the old league is
    // then copied from its files. LEAGUE.DAT is cut and altered in that copy, and the template
    // files are written afterwards. The challenge settings come last and in memory only, so
    // neither the copy nor test.lg/league.dat holds them when an import starts.
    COldLeagueProgram() : m_current(SmallSpec()) {
        const CLayingOutLeague layingOut;
        for (int number = 1; number <= OLD_PARKS; ++number) {
            CPark park;
            // Parks 5 to 33 are copies of park 4 under their own names: number 20 loads park 4 and
            // is saved as "Old Park 20".
            park.Load(number <= 4 ? number : 4);
            park.SetName("Old Park " + std::to_string(number));
            // Differs from the FIELD1.BMP expected after an import, so a park whose picture was
            // not replaced is noticed.
            park.SetFieldPictureFile("OLDFIELD.BMP");
            EXPECT_TRUE(park.Save(number));
        }
        EXPECT_TRUE(WriteParkCount(OLD_PARKS));

        const std::string old = Path(OLD_FOLDER);
        fs::create_directories(old);
        // Subfolders are passed over, since the ones the old league needs are written by hand
        // below. Each copied name is put in upper case, so players.dat becomes PLAYERS.DAT.
        for (const fs::directory_entry& entry : fs::directory_iterator(Path("test.lg")))
            if (entry.is_regular_file() && entry.path().filename() != "Teams2.dat")
                fs::copy_file(entry.path(), old + "/" + ToUpperLatin1(entry.path().filename().string()));
        std::string league = Bytes(old + "/LEAGUE.DAT");
        // Cutting comes before the two changes below. Both overwrite bytes inside the shorter
        // record one for one, so the length stays as it is here.
        league.resize(PREVIOUS_LEAGUE_RECORD_SIZE);
        league[offsetof(CLeagueRecord, m_isInternetLeague)] = 1;
        uint8_t password[20]{};
        ScramblePassword("secret", password);
        league.replace(offsetof(CLeagueRecord, m_commissionerPassword), 20,
                       reinterpret_cast<const char*>(password), 20);
        Folder().WriteFile(std::string(OLD_FOLDER) + "/LEAGUE.DAT", league);
        Folder().WriteFile(std::string(OLD_FOLDER) + "/news/story1.txt", "1An old story\n");
        Folder().WriteFile(std::string(OLD_FOLDER) + "/news/lhistory.txt", "1Champions\n");
        Folder().WriteFile(std::string(OLD_FOLDER) + "/BOX/box7.txt", "1A box score\n");
        Folder().WriteFile(std::string(OLD_FOLDER) + "/LOGOS/logo1.bmp", "BM");
        Folder().WriteFile(std::string(OLD_FOLDER) + "/EXPIMP/GAME1.EXP", "result");
        // The link leads to a regular file, so a check that follows links would take it for a
        // league file. The import has to look at the link itself.
        fs::create_symlink(Path("setup.dat"), old + "/LINK.DAT");
        // Opening a pipe for reading waits for a writer, and none ever comes here. An import that
        // tried to copy it would hang instead of failing.
        EXPECT_EQ(mkfifo((old + "/PIPE").c_str(), 0600), 0);

        // The template's records differ from the old league's: record n of Parkconfig.dat is
        // all n, and Teams2.dat is all 0xEE.
        std::string parkConfig;
        // Starts at 0 and so writes 32 records. Record 0 has to be there for record n to begin at
        // n * PARK_CONFIG_RECORD_SIZE, which is how the import test slices the file.
        for (int number = 0; number <= NEW_TEAM_PARK_COUNT; ++number)
            parkConfig += std::string(PARK_CONFIG_RECORD_SIZE, static_cast<char>(number));
        Folder().WriteFile("create/parkconfig.dat", parkConfig);
        // Five records are record 0 and one for each of the four teams, the layout that StaffOf
        // reads.
        Folder().WriteFile("create/teams2.dat", std::string(5 * TEAM_STAFF_RECORD_SIZE, '\xEE'));
        // The files above were put in place without the program's own path lookup knowing, so what
        // it remembers is dropped before the first import.
        InvalidatePathCache();

        // Set after the files were written. Finding the code in test.lg/league.dat later therefore
        // proves that the import saved the league it replaced.
        g_league->m_challengeCode = CHALLENGE_CODE;
        g_league->m_isChallengeMode = 1;
    }

    static constexpr int NEW_TEAM_PARK_COUNT = 31;

    const CTempProgramFolder& Folder() const { return *m_current.Folder(); }
    std::string Path(const std::string& name) const { return Folder() / name; }
    // Lists hidden names too, as the tests look here for a half-made league folder whose name
    // starts with a dot.
    std::vector<std::string> Entries() const { return ListFolder(Folder().Path()); }

    // Owns the temporary program folder as well, so Path and Entries are valid as long as this
    // object lives.
    CTestLeague m_current;
};

// Runs the import with the two answers.
void Import(CRecordingLeagueUi& ui, const std::vector<std::string>& answers) {
    // The answers are used in order, first the old league's path and then the new league's name. A
    // case that ends at the path gives one answer.
    for (const std::string& answer : answers)
        ui.ScriptText(answer);
    ImportPreviousVersionLeague();
}

// The progress messages in the order they were shown, taken from the recorded events.
std::vector<std::string> PleaseWaits(const CRecordingLeagueUi& ui) {
    std::vector<std::string> shown;
    for (const CLeagueUiEvent& e : ui.Events())
        if (e.kind == CLeagueUiEvent::PLEASE_WAIT)
            shown.push_back(e.line1);
    return shown;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Team n's record lies at n * TEAM_STAFF_RECORD_SIZE, after an unused place for team 0. If the
// read fails, the test is marked failed and the record comes back zeroed or incomplete.
CTeamStaffRecord StaffOf(const std::string& teams2, int team) {
    CTeamStaffRecord staff{};
    EXPECT_TRUE(ReadRecord(teams2, int64_t{team} * TEAM_STAFF_RECORD_SIZE, &staff, sizeof(staff)));
    return staff;
}

} // namespace

// The old league's bytes and listing are read before the import, and what the new league's files
// should hold is worked out from them. The checks then go through the result file by file, and
// through memory where the game keeps a copy.
TEST(PreviousVersionImport, MakesTheOldLeagueALeagueOfThisVersion) {
    COldLeagueProgram program;
    ASSERT_TRUE(program.m_current.IsBuilt());
    const std::string oldLeague = Bytes(program.Path(OLD_FOLDER) + "/LEAGUE.DAT");
    const std::string oldPlayers = Bytes(program.Path(OLD_FOLDER) + "/PLAYERS.DAT");
    // A path and not the contents, unlike the two values above. It points into test.lg because the
    // old folder has no Teams2.dat. The old league was copied from this one, so the coaches found
    // here are the ones to be replaced.
    const std::string oldTeams2 = program.Path("test.lg/Teams2.dat");
    const std::vector<std::string> oldEntries = ListFolder(program.Path(OLD_FOLDER));
    CRecordingLeagueUi ui;
    // Coaches and traits are drawn at random. A fixed seed makes the draws repeat, so the counts
    // of loyal and keen players at the end don't vary from run to run.
    SeedRandom(5);

    Import(ui, {program.Path(OLD_FOLDER), "Old"});

    EXPECT_EQ(ui.Messages(),
              std::vector<std::string>{"The commish password has been reset.|Please re-enter it!"});
    EXPECT_EQ(g_leagueFolder, "Old.lg");
    // Named in setup.dat at once: a start after a crash opens it.
    EXPECT_EQ(ReadWholeFile(program.Path("setup.dat")).value_or("").substr(0, 7), std::string("Old.lg\0", 7));
    // The new league is put together in a folder with a leading dot. None may be left once it has
    // its final name.
    for (const std::string& entry : program.Entries())
        EXPECT_NE(entry[0], '.') << entry;
    EXPECT_EQ(ListFolder(program.Path(OLD_FOLDER)), oldEntries);
    const std::vector<std::string> shown = PleaseWaits(ui);
    for (const char* name : {"LEAGUE.DAT", "PLAYERS.DAT", "box7.txt", "story1.txt", "LOADING LEAGUE"})
        EXPECT_TRUE(Contains(shown, name)) << name;

    // The challenge league that was current went away saved.
    CLeagueRecord saved{};
    // Read from disk, since by now g_league holds the imported league.
    ASSERT_TRUE(ReadRecord(program.Path("test.lg/league.dat"), 0, &saved, sizeof(saved)));
    EXPECT_EQ(saved.m_challengeCode, CHALLENGE_CODE);

    // league.dat: the old bytes but the password and the award, then the new settings.
    const std::string league = Bytes(LeaguePath("league.dat"));
    ASSERT_EQ(league.size(), static_cast<std::size_t>(LEAGUE_RECORD_SIZE));
    std::string expected = oldLeague;
    expected.replace(offsetof(CLeagueRecord, m_commissionerPassword), 20, std::string(20, '\0'));
    std::string award("Newcomer of the Year");
    // The field is 50 bytes wide. The award's 20 characters are followed by 30 zeros, so nothing
    // of a longer old name may remain behind it.
    award.resize(50, '\0');
    expected.replace(offsetof(CLeagueRecord, m_rookieAwardName), 50, award);
    // The part of the record that the previous version did not have. It is zero except for the
    // five settings put in below.
    std::string tail(LEAGUE_RECORD_SIZE - PREVIOUS_LEAGUE_RECORD_SIZE, '\0');
    const auto put = [&](std::size_t offset, const std::string& bytes) {
        // Turns an offset in the whole record into one in the tail: a field 8 bytes past
        // PREVIOUS_LEAGUE_RECORD_SIZE goes to position 8. Fields of the old part can't be set this
        // way.
        tail.replace(offset - PREVIOUS_LEAGUE_RECORD_SIZE, bytes.size(), bytes);
    };
    // A flag of one byte. The settings after it take four bytes each, hence Int32.
    put(offsetof(CLeagueRecord, m_isCoachSystemOn), "\x01");
    put(offsetof(CLeagueRecord, m_tradeFrequency), Int32(3));
    put(offsetof(CLeagueRecord, m_eraIndex), Int32(5));
    put(offsetof(CLeagueRecord, m_pbpSpeed), Int32(3));
    put(offsetof(CLeagueRecord, m_injuryFrequency), Int32(3));
    // Compared as one truth value, so a difference fails the test without printing the binary
    // records.
    EXPECT_TRUE(league == expected + tail);
    EXPECT_EQ(g_league->m_isChallengeMode, 0);
    EXPECT_EQ(g_league->GetRookieAwardName(), "Newcomer of the Year");

    // Every team has six new coaches, in Teams2.dat and in Coaches.dat.
    const int coachCount = ReadCoachCount();
    for (int team = 1; team <= 4; ++team) {
        SCOPED_TRACE(team);
        const CTeamStaffRecord before = StaffOf(oldTeams2, team);
        const CTeamStaffRecord after = StaffOf(LeaguePath("Teams2.dat"), team);
        for (int job = 0; job < TEAM_COACH_JOBS; ++job) {
            EXPECT_GT(after.m_coachIds[job], 0);
            EXPECT_LE(after.m_coachIds[job], coachCount);
            EXPECT_NE(after.m_coachIds[job], before.m_coachIds[job]);
            // Compares a job with the ones before it, which covers each pair once: job 0 has
            // nothing to compare and job 5 has five. Ids are compared within a team, not between
            // teams.
            for (int other = 0; other < job; ++other)
                EXPECT_NE(after.m_coachIds[job], after.m_coachIds[other]);
        }
    }

    // Parks 1..33 kept, with the new field picture; records 1..31 of Parkconfig.dat the
    // template's.
    EXPECT_EQ(ReadParkCount(), OLD_PARKS);
    for (int number = 1; number <= OLD_PARKS; ++number) {
        CPark park;
        park.Load(number);
        EXPECT_EQ(park.GetName(), "Old Park " + std::to_string(number));
        EXPECT_EQ(park.GetFieldPictureFile(), "FIELD1.BMP") << number;
    }
    const std::string parkConfig = Bytes(LeaguePath("Parkconfig.dat"));
    const std::string templateConfig = Bytes(program.Path("create/parkconfig.dat"));
    // Begins one record in, so record 0 is left out, and takes the next 31. Records of parks 32
    // and 33 lie behind this slice and are not compared.
    EXPECT_EQ(parkConfig.substr(PARK_CONFIG_RECORD_SIZE, 31 * PARK_CONFIG_RECORD_SIZE),
              templateConfig.substr(PARK_CONFIG_RECORD_SIZE, 31 * PARK_CONFIG_RECORD_SIZE));

    // News and box scores came along; logos, exports, the link and the pipe did not.
    EXPECT_EQ(Bytes(LeaguePath("NEWS/story1.txt")), "1An old story\n");
    EXPECT_EQ(Bytes(LeaguePath("news/lhistory.txt")), "1Champions\n");
    EXPECT_EQ(Bytes(LeaguePath("BOX/box7.txt")), "1A box score\n");
    EXPECT_TRUE(ListFolder(LeaguePath("LOGOS")).empty());
    EXPECT_TRUE(ListFolder(LeaguePath("EXPIMP")).empty());
    // symlink_status looks at the link itself. A plain exists would follow it, and a copied link
    // with a missing target would then count as absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(LeaguePath("LINK.DAT"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(LeaguePath("PIPE"))));

    // The players with their new traits, in players.dat as in memory.
    ASSERT_EQ(static_cast<int>(g_allPlayers.size()), ReadPlayerCount());
    EXPECT_FALSE(Bytes(LeaguePath("players.dat")) == oldPlayers);
    // A second list read from players.dat, so that what was saved can be compared with what is in
    // memory.
    CPlayerList reloaded;
    LoadAllPlayers(reloaded);
    ASSERT_EQ(reloaded.size(), g_allPlayers.size());
    for (std::size_t i = 0; i < reloaded.size(); ++i) {
        EXPECT_EQ(reloaded[i]->m_loyalty, g_allPlayers[i]->m_loyalty) << i;
        EXPECT_EQ(reloaded[i]->m_desireForWinner, g_allPlayers[i]->m_desireForWinner) << i;
    }
    int loyal = 0;
    int keen = 0;
    for (const auto& player : g_allPlayers) {
        // The limit depends on the first overall value: a player at 371 may have a desire of 2,
        // one at 370 no more than 1.
        EXPECT_LE(player->m_desireForWinner, player->m_overallValues[0] > 370 ? 2 : 1);
        EXPECT_LE(player->m_loyalty, 2);
        loyal += player->m_loyalty != 0;
        keen += player->m_desireForWinner != 0;
    }
    // The limits above would also hold if no trait had been given, so at least one player must
    // have each.
    EXPECT_GT(loyal, 0);
    EXPECT_GT(keen, 0);
}

// The same old league is imported five times, under new names and with its path written
// differently. Full, relative, with backslashes, with a trailing separator or in other letters, it
// must lead to the same files. Each round starts with the league of the round before as the
// current one.
TEST(PreviousVersionImport, AnyWayOfWritingThePathGivesTheSameLeague) {
    COldLeagueProgram program;
    // Not an internet league: the password goes without a word.
    std::string league = Bytes(program.Path(OLD_FOLDER) + "/LEAGUE.DAT");
    league[offsetof(CLeagueRecord, m_isInternetLeague)] = 0;
    program.Folder().WriteFile(std::string(OLD_FOLDER) + "/LEAGUE.DAT", league);

    const std::string absolute = program.Path(OLD_FOLDER);
    const std::vector<std::string> paths = {absolute, absolute + "/", "old\\KRVN2\\LEAGUE.LG",
                                            "old/KRVN2/LEAGUE.LG\\", "OLD/krvn2/league.lg"};
    std::string first;
    for (std::size_t index = 0; index < paths.size(); ++index) {
        SCOPED_TRACE(paths[index]);
        CRecordingLeagueUi ui;
        // Seeded anew in each round. Otherwise the draws would go on from the last import, and the
        // coaches would differ for a reason that has nothing to do with the path.
        SeedRandom(9);
        const std::string name = "Imported" + std::to_string(index);
        Import(ui, {paths[index], name});
        EXPECT_TRUE(ui.Messages().empty());
        ASSERT_EQ(g_leagueFolder, name + ".lg");
        std::string files;
        // The five files must match although each round uses another name, so the name typed for
        // the new league may not find its way into them.
        for (const char* file : {"league.dat", "Teams.dat", "Teams2.dat", "Coaches.dat", "Park.dat"})
            files += Bytes(LeaguePath(file));
        // The first round sets the standard, and its own comparison can't fail.
        if (index == 0)
            first = files;
        EXPECT_TRUE(files == first);
        CLeagueRecord record{};
        ASSERT_TRUE(ReadRecord(LeaguePath("league.dat"), 0, &record, sizeof(record)));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.m_commissionerPassword), 20),
                  std::string(20, '\0'));
    }
}

// Damaged copies of the old league are made first, then one table runs through bad paths, bad
// leagues and bad names. After each refusal the same state is checked in memory and on disk.
TEST(PreviousVersionImport, RefusalsChangeNothing) {
    COldLeagueProgram program;
    const std::string prog = program.Folder().Path();
    // Copies the top-level files of the old league under a new folder name and spoils the copy, so
    // each case has one defect. LINK.DAT needs its own test because is_regular_file follows links,
    // while the pipe is dropped by that call already.
    const auto damaged = [&](const std::string& name, auto damage) {
        const std::string copy = program.Path(name);
        fs::create_directory(copy);
        for (const fs::directory_entry& entry : fs::directory_iterator(program.Path(OLD_FOLDER)))
            if (entry.is_regular_file() && !entry.is_symlink())
                fs::copy_file(entry.path(), copy + "/" + entry.path().filename().string());
        damage(copy);
        InvalidatePathCache();
    };
    damaged("noleague", [](const std::string& f) { fs::remove(f + "/LEAGUE.DAT"); });
    // One byte short of the 1048 that a record of the previous version has.
    damaged("shortleague", [](const std::string& f) { fs::resize_file(f + "/LEAGUE.DAT", 1047); });
    // The file starts with a count of four bytes, so three can't hold it.
    damaged("noplayercount", [](const std::string& f) { fs::resize_file(f + "/PLAYERS.DAT", 3); });
    damaged("playersbeyond", [](const std::string& f) {
        // The count now claims 5000 players, far more than the file has records for.
        EXPECT_TRUE(WriteRecord(f + "/PLAYERS.DAT", 0, Int32(5000).data(), 4));
    });
    damaged("noteams", [](const std::string& f) { fs::remove(f + "/TEAMS.DAT"); });
    // Record 0 comes before team 1's, so four records end with team 3 and the fourth team has
    // none.
    damaged("shortteams",
            [](const std::string& f) { fs::resize_file(f + "/TEAMS.DAT", 4 * TEAM_RECORD_SIZE); });
    program.Folder().WriteFile("Taken.lg", "a file");
    // Changed in memory and not saved. If a refusal reloaded the current league, this name would
    // be lost, and if it saved the league, league.dat would differ from the copy taken below.
    CopyToFixedField("Played On", g_league->m_name, sizeof(g_league->m_name));

    // An empty message list means that the import ends silently, as when a prompt is left without
    // an answer. The bar in a message separates its two lines, and the wording must match the
    // program's letter for letter.
    struct CCase {
        const char* what;
        std::vector<std::string> answers;
        std::vector<std::string> messages;
    } cases[] = {
        {"no path", {""}, {}},
        {"a path that does not exist", {"nowhere"}, {"Path not found!|"}},
        {"a file for a path", {"Taken.lg"}, {"Path not found!|"}},
        {"no league.dat", {"noleague"}, {"Could not open league!|noleague"}},
        {"a short league.dat", {"shortleague"}, {"Could not open league!|shortleague"}},
        {"players.dat without its count", {"noplayercount"}, {"Could not open league!|noplayercount"}},
        {"players beyond players.dat", {"playersbeyond"}, {"Could not open league!|playersbeyond"}},
        {"no Teams.dat", {"noteams"}, {"Could not open league!|noteams"}},
        {"Teams.dat short of the teams", {"shortteams"}, {"Could not open league!|shortteams"}},
        {"no name", {OLD_FOLDER, ""}, {}},
        {"an existing league", {OLD_FOLDER, "test"}, {"Could not creat folder:|" + prog + "test.lg"}},
        {"in other letters", {OLD_FOLDER, "TEST"}, {"Could not creat folder:|" + prog + "TEST.lg"}},
        {"an existing file", {OLD_FOLDER, "Taken"}, {"Could not creat folder:|" + prog + "Taken.lg"}},
        {"a hidden name", {OLD_FOLDER, ".hidden"}, {"Invalid league name !|"}},
        {"a path for a name", {OLD_FOLDER, "a/b"}, {"Invalid league name !|"}},
        {"a way up", {OLD_FOLDER, ".."}, {"Invalid league name !|"}},
    };
    // Taken once before the loop, so each case is held against the same state and anything a
    // refusal leaves behind shows up.
    const std::string leagueBefore = Bytes(program.Path("test.lg/league.dat"));
    const std::vector<std::string> entries = program.Entries();
    const std::vector<std::string> leagueEntries = ListFolder(program.Path("test.lg"));
    const std::size_t players = g_allPlayers.size();
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordingLeagueUi ui;
        Import(ui, c.answers);
        EXPECT_EQ(ui.Messages(), c.messages);
        EXPECT_EQ(g_leagueFolder, "test.lg");
        EXPECT_EQ(g_league->GetName(), "Played On");
        EXPECT_EQ(g_league->m_isChallengeMode, 1);
        EXPECT_EQ(g_allPlayers.size(), players);
        EXPECT_TRUE(Bytes(program.Path("test.lg/league.dat")) == leagueBefore);
        EXPECT_EQ(ListFolder(program.Path("test.lg")), leagueEntries);
        EXPECT_EQ(Bytes(program.Path("Taken.lg")), "a file");
        EXPECT_EQ(program.Entries(), entries);
    }
}

// A test panel that, once the new league starts loading, makes trouble.
class CTroubleUi : public CRecordingLeagueUi {
public:
    // May be empty, in which case the panel just records.
    std::function<void()> m_onLoading;
    void ShowPleaseWait(const std::string& message) override {
        // Recorded before the trouble starts, so the list of events is complete even when the
        // import fails from here on.
        CRecordingLeagueUi::ShowPleaseWait(message);
        if (message == "LOADING LEAGUE" && m_onLoading)
            m_onLoading();
    }
};

// Four imports fail at different points, one after another in the same program folder. The case
// with the full Coaches.dat has to be last, since it overwrites a file of the old league that the
// others import.
TEST(PreviousVersionImport, AFailedWriteLeavesThePreviousLeagueCurrent) {
    COldLeagueProgram program;
    const std::string name = g_league->GetName();
    const std::string firstPlayer = g_allPlayers[0]->FirstName();
    const std::size_t players = g_allPlayers.size();
    const int teams = g_league->GetTeamCount();
    const std::string era = g_league->m_era->GetName();
    // Checks the league in memory as well as the folder, because a failure after loading has begun
    // must bring back the teams, players and era too.
    const auto previousIsCurrent = [&] {
        EXPECT_EQ(g_leagueFolder, "test.lg");
        EXPECT_EQ(g_league->GetName(), name);
        EXPECT_EQ(g_league->GetTeamCount(), teams);
        EXPECT_EQ(g_league->m_challengeCode, CHALLENGE_CODE);
        EXPECT_EQ(g_league->m_isChallengeMode, 1);
        EXPECT_EQ(g_league->m_era->GetName(), era);
        // Stops here when the count is wrong, before the first player is looked at.
        ASSERT_EQ(g_allPlayers.size(), players);
        EXPECT_EQ(g_allPlayers[0]->FirstName(), firstPlayer);
        for (const std::string& entry : program.Entries())
            EXPECT_NE(entry[0], '.') << entry;
        EXPECT_FALSE(FolderExists(program.Path("Old.lg")));
    };

    {
        SCOPED_TRACE("a copy fails");
        // Held in an optional so that it can be ended before the checks, and not just at the end
        // of the block.
        std::optional<CWriteFailure> failure;
        failure.emplace(4096);
        CRecordingLeagueUi ui;
        Import(ui, {OLD_FOLDER, "Old"});
        failure.reset();
        ASSERT_EQ(ui.Messages().size(), 1u);
        // rfind with position 0 tries the start alone, so this asks whether the message begins
        // with the text. The file named must lie in the hidden folder where the new league is
        // made.
        EXPECT_EQ(ui.Messages()[0].rfind("Could not save file :|" + program.Path(".Old.lg.new/"), 0), 0u)
            << ui.Messages()[0];
        previousIsCurrent();
    }
    {
        SCOPED_TRACE("a write of the new league fails");
        std::optional<CWriteFailure> failure;
        CTroubleUi ui;
        // Writes start to fail when loading begins, so the copying before it goes through and a
        // later write is the one that breaks.
        ui.m_onLoading = [&] { failure.emplace(16); };
        Import(ui, {OLD_FOLDER, "Old"});
        failure.reset();
        ASSERT_FALSE(ui.Messages().empty());
        EXPECT_EQ(ui.Messages()[0].rfind("Could not save file :", 0), 0u);
        previousIsCurrent();
    }
    {
        SCOPED_TRACE("the name is taken while the league is made");
        CTroubleUi ui;
        // The name was still free when it was typed. The import must therefore notice the file
        // when it gives the finished folder its name, and leave it alone.
        ui.m_onLoading = [&] { program.Folder().WriteFile("Old.lg", "taken"); };
        Import(ui, {OLD_FOLDER, "Old"});
        EXPECT_EQ(ui.Messages(),
                  std::vector<std::string>{"Could not creat folder:|" + program.Path("Old.lg")});
        EXPECT_EQ(Bytes(program.Path("Old.lg")), "taken");
        // Frees the name, as the next case imports under "Old" again.
        RemoveFile(program.Path("Old.lg"));
        previousIsCurrent();
    }
    {
        SCOPED_TRACE("the old league's Coaches.dat holds every coach id, none free");
        // Record 0 starts with the count, and a record for each id from 1 to COACH_MAX_ID follows.
        // With the count already at the maximum, the import has no id left for a new coach.
        std::string full(std::size_t{COACH_MAX_ID + 1} * COACH_RECORD_SIZE, '\0');
        full.replace(0, 4, Int32(COACH_MAX_ID));
        program.Folder().WriteFile(std::string(OLD_FOLDER) + "/COACHES.DAT", full);
        CRecordingLeagueUi ui;
        Import(ui, {OLD_FOLDER, "Old"});
        const std::string prefix = "Could not save file :|" + program.Path(".Old.lg.new/");
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].rfind(prefix, 0), 0u) << ui.Messages()[0];
        EXPECT_EQ(ui.Messages()[0].substr(prefix.size()), "Coaches.dat (the file would be larger than the system allows)");
        previousIsCurrent();
    }
}
