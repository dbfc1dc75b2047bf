// The program folder the build assembled: every picture at its size and in its tone, the
// tables read by the game's own readers, the display settings and the fonts, the template league
// and the default league made from it; and the table writer's rules for what it may overwrite,
// which sources it refuses and that one description always gives the same leagues.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "league/Era.h"
#include "league/InjuryTable.h"
#include "league/League.h"
#include "league/NameLists.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/ScheduleDay.h"
#include "league/SeasonFeats.h"
#include "league/Team.h"
#include "league/startup.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/surface.h"
#include "setup/CareerLeague.h"
#include "support/LeagueIntegrity.h"
#include "support/TempFolder.h"
#include "teamops/RosterLevels.h"
#include "ui/display.h"
#include "ui/drawing.h"

#ifdef KORVANE_BUILT_PROGRAM_DIR

namespace {

// The path must end in a slash: the tests append names such as "graphics/" straight onto it, and
// it is also assigned to g_programFolder as it stands.
const std::string BUILT = KORVANE_BUILT_PROGRAM_DIR;

// Reads the built folder through the game's own readers.
class CBuiltProgramFolder {
public:
    // Saves the current program folder before replacing it, then drops the cached paths, since
    // those were worked out for the previous folder.
    CBuiltProgramFolder() : m_saved(g_programFolder) {
        g_programFolder = BUILT;
        InvalidatePathCache();
    }
    // As a destructor this also runs when an ASSERT leaves the test early, so a failed test does
    // not leave the built folder set for the next one.
    ~CBuiltProgramFolder() { g_programFolder = m_saved; }

private:
    std::string m_saved;
};

// One expected picture. The width and height are compared with the file's header and also give the
// size of the surface it is loaded into, so one wrong number here shows up in more than one check.
struct CPictureCheck {
    const char* name;
    int width, height;
    // -1: black is the key and may appear; 0: no pure black; 1: light; 2: dark.
    int tone;
};

// A picture that joins the graphics folder is only checked once it has a row here. Tones 1 and 2
// include the ban on pure black, because that check runs for every tone of 0 or more.
const CPictureCheck PICTURES[] = {
    {"default.bmp", 1024, 768, 0},  {"park1.bmp", 1024, 768, 0},  {"park2.bmp", 1024, 768, 0},
    {"park3.bmp", 1024, 768, 0},    {"park4.bmp", 1024, 768, 0},  {"park5.bmp", 1024, 768, 0},
    {"park6.bmp", 1024, 768, 0},    {"bb1.bmp", 800, 600, 0},     {"field1.bmp", 700, 560, -1},
    // The tiles under dark, black and red text are light; the others dark.
    {"bc1.bmp", 256, 256, 2},       {"bc2.bmp", 256, 256, 1},     {"bc3.bmp", 256, 256, 0},
    {"bc4.bmp", 256, 256, 0},       {"bc5.bmp", 256, 256, 0},     {"bc6.bmp", 256, 256, 0},
    {"bc11.bmp", 256, 256, 0},      {"bc12.bmp", 256, 256, 1},    {"bc15.bmp", 256, 256, 1},
    {"bc18.bmp", 256, 256, 2},      {"bc19.bmp", 256, 256, 1},    {"bc20.bmp", 256, 256, 1},
    {"wback.bmp", 400, 237, 2},     {"buback1.bmp", 250, 40, 0},  {"buback2.bmp", 250, 40, 0},
    {"preback2.bmp", 250, 45, 0},   {"preback3.bmp", 250, 45, 0}, {"hot.bmp", 300, 100, -1},
    {"not.bmp", 300, 100, -1},      {"ad1.bmp", 600, 100, 0},     {"ad2.bmp", 600, 100, 0},
    {"ad3.bmp", 447, 240, 0},       {"ad4.bmp", 600, 100, 0},     {"ad5.bmp", 470, 100, 0},
    {"icon.bmp", 32, 32, -1},       {"hlineo.bmp", 300, 5, -1},   {"hlineu.bmp", 300, 5, -1},
    {"vlinel.bmp", 5, 300, -1},     {"vliner.bmp", 5, 300, -1},   {"eol2.bmp", 15, 15, -1},
    {"eor2.bmp", 15, 15, -1},       {"eur2.bmp", 15, 15, -1},     {"eul2.bmp", 15, 15, -1},
    {"slideback.bmp", 11, 300, -1}, {"raback.bmp", 400, 50, -1},  {"hof.bmp", 300, 150, -1},
    {"trophy.bmp", 150, 270, -1},
};

// Builds the number from the highest byte down: the bytes 00 03 00 00 give 0, 0, 3 and then 3 *
// 256 + 0 = 768. The cast matters where char is signed, as a byte of 0x90 would otherwise count as
// -112. Nothing checks the length, so the caller must know that at + width lies within the string.
int LittleEndian(const std::string& bytes, std::size_t at, int width) {
    int value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST(BuiltProgramFolder, EveryPictureHasItsSizeAndTone) {
    for (const CPictureCheck& check : PICTURES) {
        SCOPED_TRACE(check.name);
        const std::string path = BUILT + "graphics/" + check.name;
        const std::optional<std::string> bytes = ReadWholeFile(path);
        // 54 bytes are the BMP file header (14) and the info header (40). Anything not longer than
        // that has no pixels, and stopping here keeps the header reads below inside the string.
        ASSERT_TRUE(bytes && bytes->size() > 54);
        // In a BMP the width is at offset 18, the height at 22 and the bits per pixel at 28. An
        // exact match of the height also means it is positive, which is how the format marks rows
        // stored from the bottom up.
        EXPECT_EQ(LittleEndian(*bytes, 18, 4), check.width);
        EXPECT_EQ(LittleEndian(*bytes, 22, 4), check.height);
        EXPECT_EQ(LittleEndian(*bytes, 28, 2), 24);
        // The surface has the size the picture should have, so a picture of the right size is
        // measured pixel for pixel rather than stretched or shrunk.
        CSurface picture(check.width, check.height);
        ASSERT_TRUE(LoadBmpScaled(picture, path));
        double luminance = 0;
        int black = 0;
        for (int y = 0; y < check.height; ++y)
            for (int x = 0; x < check.width; ++x) {
                const uint32_t pixel = picture.Pixel(x, y);
                black += IsPureBlack(pixel);
                // The usual weights for red, green and blue, which add up to 1, so the average
                // stays between 0 for black and 255 for white. The shifts take red from bits 16 to
                // 23 and green from bits 8 to 15.
                luminance +=
                    0.299 * ((pixel >> 16) & 0xFF) + 0.587 * ((pixel >> 8) & 0xFF) + 0.114 * (pixel & 0xFF);
            }
        luminance /= static_cast<double>(check.width) * check.height;
        // Pure black is the transparent key, so a picture that is not meant to be keyed would show
        // holes wherever it had a black pixel. One such pixel is enough to fail.
        if (check.tone >= 0) {
            EXPECT_EQ(black, 0);
        }
        // The two limits leave a gap between 100 and 170 on the scale of 255: a middling picture
        // passes neither as light nor as dark and has to be listed with tone 0.
        if (check.tone == 1) {
            EXPECT_GE(luminance, 170);
        }
        if (check.tone == 2) {
            EXPECT_LE(luminance, 100);
        }
        // A keyed picture still has something to show.
        EXPECT_LT(black, check.width * check.height);
    }
    // Tile slot 1 shows bc2: there is no replacement for it.
    EXPECT_FALSE(FileExists(BUILT + "graphics/tesb.bmp"));
}

TEST(BuiltProgramFolder, EverySituationHasAnInjuryForEveryLength) {
    CBuiltProgramFolder folder;
    // Fills the global list from the built injury.txt. The assertion that follows matters because
    // the later loop over the types would pass without checking anything if the list were empty.
    ReadInjuryTypes();
    ASSERT_FALSE(g_injuryTypes.empty());
    // A type fits when the length lies within its range, both ends included, and the situation is
    // among those it lists. A type for 2 to 7 days with situation 1 fits 7 days in situation 1,
    // but not 8 days, nor 7 days in situation 2.
    const auto fits = [](const CInjuryType& type, int key, int days) {
        if (type.m_minDays > days || type.m_maxDays < days)
            return false;
        for (const int situation : type.m_situations)
            if (situation == key)
                return true;
        return false;
    };
    // Each of the eight situations is asked for every length from 2 to 100 and for 255, and
    // situation 7 for 254 as well. A gap between the ranges of two types, say one ending at 20 and
    // the next starting at 22, fails at exactly the missing length.
    for (int key = 1; key <= 8; ++key) {
        std::vector<int> lengths;
        for (int days = 2; days <= 100; ++days)
            lengths.push_back(days);
        lengths.push_back(255);
        if (key == 7)
            lengths.push_back(254);
        for (const int days : lengths) {
            bool found = false;
            for (const auto& type : g_injuryTypes)
                found = found || fits(*type, key, days);
            EXPECT_TRUE(found) << "situation " << key << ", " << days << " days";
        }
    }
    for (const auto& type : g_injuryTypes) {
        EXPECT_FALSE(type->GetName().empty());
        // A long injury cannot be played through.
        if (type->m_maxDays > 30) {
            EXPECT_EQ(type->m_effectivenessLoss, 0) << type->GetName();
        }
    }
    // The list is a global that outlives the test, so the types read here are removed again.
    DeleteAllObjects(g_injuryTypes);
}

// Loads both name lists and adds up their weights. The sum of a list may not pass 32767: weights
// of 30000 and 2767 just fit, while 30000 and 2768 are one too many, which the table writer
// refuses in its own test below.
TEST(BuiltProgramFolder, NameListsFitOneRandomDraw) {
    CBuiltProgramFolder folder;
    LoadLastNames();
    LoadFirstNames();
    for (const CNameList* list : {&g_lastNames, &g_firstNames}) {
        EXPECT_GE(list->size(), 250u);
        // 64 bits wide, so that the sum itself cannot wrap round and slip under the limit when the
        // weights are far too large.
        int64_t total = 0;
        for (const auto& entry : *list) {
            EXPECT_FALSE(entry->Name().empty());
            // An entry with a weight of 0 would take up no part of the total, so the least allowed
            // is 1.
            EXPECT_GE(entry->m_weight, 1) << entry->Name();
            total += entry->m_weight;
        }
        EXPECT_LE(total, 32767);
    }
    // The totals the loader keeps for itself are checked separately from the sums above, which are
    // counted afresh from the entries.
    EXPECT_LE(g_lastNamesTotalWeight, 32767);
    EXPECT_LE(g_firstNamesTotalWeight, 32767);
    // Names outside ASCII arrive as Latin-1.
    bool latin1 = false;
    // The name is written as two literals because a hex escape takes every hex digit that follows:
    // in one piece, the final a would be read as part of the escape. In Latin-1 the letter is the
    // single byte F1, whereas UTF-8 would need two bytes and the comparison would fail.
    for (const auto& entry : g_lastNames)
        latin1 = latin1 || entry->Name() == "Pe\xF1"
                                            "a";
    EXPECT_TRUE(latin1);
    DeleteAllObjects(g_lastNames);
    DeleteAllObjects(g_firstNames);
}

TEST(BuiltProgramFolder, ErasAreFiveRecordsInRange) {
    CBuiltProgramFolder folder;
    // Six records of 80 bytes: the five eras are numbers 1 to 5, and record 0 is there only to
    // fill the place before them.
    EXPECT_EQ(GetFileSize(BUILT + "Eras.dat"), 480);
    CEra zero;
    zero.Load(0);
    // Compares the object byte by byte with 80 zeros. Since the left side is as long as the
    // object, this also fails if CEra is no longer 80 bytes, the size of a record in the file.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&zero), sizeof(zero)), std::string(80, '\0'));
    const char* names[] = {"Early Era", "Lively Ball Era", "Postwar Era", "Expansion Era", "Modern Era"};
    // Eras count from 1 and the array of names from 0, hence n - 1. The order is part of the
    // check, as the league stores its era by number.
    for (int n = 1; n <= 5; ++n) {
        CEra era;
        era.Load(n);
        EXPECT_EQ(era.GetName(), names[n - 1]);
        for (const int style : {era.m_pitcherEndurance, era.m_hitAndRun, era.m_bunting, era.m_useRelievers,
                                era.m_pinchHitting}) {
            EXPECT_GE(style, -2);
            EXPECT_LE(style, 2);
        }
        EXPECT_GE(era.m_typicalRotation, 3);
        EXPECT_LE(era.m_typicalRotation, 6);
    }
    CEra modern;
    // Pins two values of era 5, the one the template league is set to, where the loop above only
    // checks ranges.
    modern.Load(5);
    EXPECT_EQ(modern.m_useRelievers, 1);
    EXPECT_EQ(modern.m_typicalRotation, 5);
}

TEST(BuiltProgramFolder, DisplaySettingsGiveAWindowWithSolidPanelsAndEveryFontOpens) {
    CBuiltProgramFolder folder;
    // Both flags start as true, so finding them false afterwards proves that the settings file was
    // read and changed them, and that they were not false all along.
    g_fullScreen = true;
    g_useDirect3D = true;
    ReadGraphicsIni();
    EXPECT_FALSE(g_fullScreen);
    // Solid panels: the ballpark showing through would dim the dark and red text on them.
    EXPECT_FALSE(g_useDirect3D);
    // The flags are globals, so they are set to fixed values here. Tests that run later in the
    // same process then do not depend on what the built settings file says.
    g_fullScreen = true;
    g_useDirect3D = false;

    CreateFontsAndPens();
    // Fonts are numbered from 1 to 16. The check asks whether each came from its own file, so a
    // font that merely opened as a substitute for a missing one does not pass.
    for (int font = 1; font <= 16; ++font)
        EXPECT_TRUE(IsScreenFontFromOwnFile(font)) << "font " << font;
    RemoveFonts();
    EXPECT_FALSE(FileExists(BUILT + "graphics/erasbd.ttf"));
    EXPECT_TRUE(FileExists(BUILT + "graphics/licences/fonts-liberation.copyright"));
    EXPECT_TRUE(FileExists(BUILT + "graphics/licences/fonts-gotico-antiqua.copyright"));
}

TEST(BuiltProgramFolder, TablesAreLatin1WithLineFeedsAndAFinalNewline) {
    for (const char* name : {"names.dat", "fnames.dat", "injury.txt", "Graphics.INI"}) {
        SCOPED_TRACE(name);
        const std::optional<std::string> text = ReadWholeFile(BUILT + name);
        ASSERT_TRUE(text && !text->empty());
        EXPECT_EQ(text->back(), '\n');
        // One carriage return anywhere in a table fails, not only one at the end of a line.
        EXPECT_EQ(text->find('\r'), std::string::npos);
    }
    // The list of last names has to end with a line holding only the # sign; the writer refuses a
    // source without it. The loop above has already asserted that this file can be read, so the
    // value is there to use.
    const std::optional<std::string> names = ReadWholeFile(BUILT + "names.dat");
    EXPECT_EQ(names->substr(names->size() - 2), "#\n");
}

// ---- The template league and the default league --------------------------------------------

// Loads a league folder of the built program folder as the start-up loads a league, and puts
// the program's globals back afterwards. Nothing is written.
class CBuiltLeague {
public:
    // programFolder: a copy of the built folder's leagues, to be written.
    explicit CBuiltLeague(const std::string& folder, const std::string& programFolder = BUILT)
        : m_savedProgramFolder(g_programFolder), m_savedLeagueFolder(g_leagueFolder),
          m_savedLeague(std::move(g_league)), m_savedPlayers(std::move(g_allPlayers)),
          m_savedFeats(std::move(g_specialFeats)) {
        // The initialisers have by now moved the current league, players and feats into the saved
        // members. Both folders are switched before the path cache is dropped and before anything
        // is loaded, so every load below looks in the new place.
        g_programFolder = programFolder;
        g_leagueFolder = folder;
        InvalidatePathCache();
        // A list that has been moved from has no promised contents, so it is emptied explicitly
        // before LoadAllPlayers fills it.
        g_allPlayers.clear();
        g_specialFeats = std::make_unique<CSpecialFeats>();
        g_league = std::make_unique<CLeague>();
        g_league->Load();
        LoadAllPlayers();
    }
    // Puts the folders and the three moved objects back. Assigning the saved league and feats
    // destroys the ones loaded here. The cache is dropped last, so that paths found in the built
    // folder are not used with the restored one.
    ~CBuiltLeague() {
        g_programFolder = m_savedProgramFolder;
        g_leagueFolder = m_savedLeagueFolder;
        g_league = std::move(m_savedLeague);
        g_allPlayers = std::move(m_savedPlayers);
        g_specialFeats = std::move(m_savedFeats);
        InvalidatePathCache();
    }
    // A copy would put the same saved state back a second time, so each object has to be the only
    // one that restores what it took.
    CBuiltLeague(const CBuiltLeague&) = delete;
    CBuiltLeague& operator=(const CBuiltLeague&) = delete;

private:
    std::string m_savedProgramFolder;
    std::string m_savedLeagueFolder;
    std::unique_ptr<CLeague> m_savedLeague;
    CPlayerList m_savedPlayers;
    std::unique_ptr<CSpecialFeats> m_savedFeats;
};

// Every file below a folder, by relative path.
std::map<std::string, std::string> FilesBelow(const std::string& folder) {
    // Returns the bytes of each file under its path relative to the folder, so two folders can be
    // compared with == wherever they lie. Folders without files leave no entry, and a folder that
    // does not exist gives an empty map.
    std::map<std::string, std::string> files;
    if (!std::filesystem::exists(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            // Binary mode keeps the bytes as they are on disk, which the comparisons byte for byte
            // depend on.
            std::ifstream in(entry.path(), std::ios::binary);
            files[std::filesystem::relative(entry.path(), folder).string()].assign(
                std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    return files;
}

TEST(BuiltProgramFolder, TemplateLeagueRecord) {
    CBuiltLeague built(LEAGUE_TEMPLATE_FOLDER);
    const CLeague& league = *g_league;
    EXPECT_EQ(league.GetName(), "Korvane Baseball League");
    EXPECT_EQ(league.m_year, 2001);
    // April 2 is day 92 of a year without a leap day: 31 + 28 + 31 = 90 days up to the end of
    // March, and 2 more. The current day equals the opening day, so the league stands at the start
    // of its season.
    EXPECT_EQ(league.m_dayNumber, 92);
    EXPECT_EQ(league.m_openingDay, 92);
    EXPECT_EQ(league.m_month, 4);
    EXPECT_EQ(league.m_day, 2);
    // The weekday follows from the day number: (92 - 1) % 7 + 1 = 1.
    EXPECT_EQ(league.m_weekday, 1); // a Monday, as day 1 is
    // One sum covers all seven phase flags: a flag that is set makes it differ from 0, though the
    // message does not tell which one it was.
    EXPECT_EQ(league.m_isPostseason + league.m_isSeasonOver + league.m_isAmateurDraftPending +
                  league.m_isInitialDraftPending + league.m_isFreeAgencyPeriod +
                  league.m_isCoachHiringPeriod + league.m_isSpringTraining,
              0);
    EXPECT_EQ(league.m_rosterLimit, 25);
    EXPECT_EQ(league.m_isReplayMode, 0);
    EXPECT_EQ(league.m_isFinancialSystemOn, 1);
    EXPECT_EQ(league.m_isCoachSystemOn, 1);
    EXPECT_EQ(league.InjuriesEnabled(), 1);
    EXPECT_EQ(league.ComputerTradesOn(), 1);
    EXPECT_EQ(league.m_tradeFrequency, 3);
    EXPECT_EQ(league.m_injuryFrequency, 3);
    EXPECT_EQ(league.m_eraIndex, 5);
    EXPECT_EQ(league.m_generateGameLogs, 0);
    EXPECT_EQ(league.m_teamCashMaximum, 25000000);
    EXPECT_EQ(league.m_challengeCode, 0);
    EXPECT_EQ(league.m_hofBatterHits, 3000);
    EXPECT_EQ(league.m_hofBatterHomeRuns, 500);
    EXPECT_EQ(league.m_hofBatterHitsWithAvg, 2500);
    EXPECT_DOUBLE_EQ(league.m_hofBatterAvg, 0.300);
    EXPECT_EQ(league.m_hofPitcherWins, 300);
    EXPECT_EQ(league.m_hofPitcherSaves, 400);
    EXPECT_EQ(league.m_hofPitcherWinsWithEra, 250);
    EXPECT_DOUBLE_EQ(league.m_hofPitcherEra, 3.00);

    // Two leagues: the Granite League with the designated hitter (teams 1-14), the Harbor
    // League without (15-30).
    ASSERT_EQ(league.GetTeamCount(), 30);
    ASSERT_EQ(league.GetLeagueCount(), 2);
    // The last field gives the number of teams in each division. They have to add up to the
    // conference's range: 5 + 5 + 4 = 14 teams for numbers 1 to 14, and 5 + 6 + 5 = 16 for numbers
    // 15 to 30.
    struct CConferenceCheck {
        const char* name;
        const char* abbreviation;
        int designatedHitter, first, last;
        std::vector<int> divisions;
    } conferences[] = {{"Granite League", "GL", 1, 1, 14, {5, 5, 4}},
                       {"Harbor League", "HL", 0, 15, 30, {5, 6, 5}}};
    for (int c = 0; c < 2; ++c) {
        const CConferenceCheck& check = conferences[c];
        const CLeagueConference& conference = league.GetConference(c);
        EXPECT_EQ(conference.GetName(), check.name);
        EXPECT_EQ(conference.GetAbbreviation(), check.abbreviation);
        EXPECT_EQ(conference.m_designatedHitter, check.designatedHitter);
        EXPECT_EQ(conference.GetFirstTeam(), check.first);
        EXPECT_EQ(conference.GetLastTeam(), check.last);
        ASSERT_EQ(conference.GetDivisionCount(), 3);
        // Runs on from one division to the next, so team numbers must be consecutive. In the
        // second conference East holds 15 to 19, Central 20 to 25 and West 26 to 30.
        int team = check.first;
        const char* names[] = {"East", "Central", "West"};
        for (int d = 0; d < 3; ++d) {
            EXPECT_EQ(conference.GetDivisionName(d), names[d]);
            // A division has ten slots and the unused ones must hold 0. The counter moves on only
            // for a slot in use, and only once, since EXPECT_EQ evaluates each argument a single
            // time.
            for (int slot = 0; slot < 10; ++slot)
                EXPECT_EQ(conference.GetDivisionTeam(d, slot), slot < check.divisions[d] ? team++ : 0);
        }
    }
    ASSERT_EQ(league.GetPostseasonRoundCount(), 3);
    const char* rounds[] = {"Divisional Series", "League Series", "World Championship"};
    const int bestOf[] = {5, 7, 7};
    // Rounds count from 1, the two arrays from 0. The first round is best of five and the other
    // two best of seven.
    for (int round = 1; round <= 3; ++round) {
        EXPECT_EQ(league.GetRoundName(round), rounds[round - 1]);
        EXPECT_EQ(league.GetPostseasonBestOf(round), bestOf[round - 1]);
    }

    // The pitch model divides by the totals of the season the template's players stand for:
    // 30 teams' worth of at-bats, a modern league's rates.
    for (const int total :
         {league.m_totalAtBats, league.m_totalHits, league.m_totalDoubles, league.m_totalTriples,
          league.m_totalHomeRuns, league.m_totalWalks, league.m_totalStrikeouts, league.m_totalHitByPitch})
        EXPECT_GT(total, 0);
    // The target is 166500 at-bats, with a margin of 30, which is one at-bat per team.
    EXPECT_NEAR(league.m_totalAtBats, 30 * 5550, 30);
    EXPECT_GT(league.m_totalAvg, 0.250);
    EXPECT_LT(league.m_totalAvg, 0.290);
    // The stored average has to be the quotient of the stored hits and at-bats and not a rounded
    // figure. The cast is needed because both totals are compared as whole numbers elsewhere and
    // would otherwise divide to 0.
    EXPECT_DOUBLE_EQ(league.m_totalAvg, static_cast<double>(league.m_totalHits) / league.m_totalAtBats);
    EXPECT_EQ(league.m_totalPlateAppearances,
              league.m_totalAtBats + league.m_totalWalks + league.m_totalHitByPitch);

    // The season: 162 games from April 2, the all-star game in its place.
    EXPECT_EQ(league.m_seasonGames, 162);
    // 30 teams playing 162 games, with two teams in each game, make 30 * 162 / 2 = 2430 games, so
    // the next free number is 2431. The all-star game does not use one of these numbers; it
    // carries an ID of its own.
    EXPECT_EQ(league.m_nextGameId, 2431);
    CScheduleDay allStar;
    // The league only stores the day of the all-star game. Loading that day and looking at its
    // first game shows that the calendar agrees with the league record.
    allStar.Load(league.m_allStarDay);
    EXPECT_EQ(allStar.m_games[0].m_gameId, ALL_STAR_GAME_ID);
    EXPECT_GT(league.m_averageRatingByPosition[POSITION_KEY_STARTER], 0);
}

TEST(BuiltProgramFolder, TemplateTeamsAreWholeOrganisations) {
    CBuiltLeague built(LEAGUE_TEMPLATE_FOLDER);
    // Each problem found becomes a failure of its own and the test goes on, so one run lists all
    // of them.
    for (const std::string& problem : CheckLeagueIntegrity())
        ADD_FAILURE() << problem;
    std::set<std::string> abbreviations;
    for (int number = 1; number <= 30; ++number) {
        SCOPED_TRACE("team " + std::to_string(number));
        CTeam team;
        team.Load(number);
        EXPECT_EQ(team.m_number, number);
        EXPECT_FALSE(team.GetName().empty());
        EXPECT_FALSE(team.GetNickname().empty());
        // The insertion reports false when the abbreviation is already in the set, so two teams
        // sharing one fail here.
        EXPECT_TRUE(abbreviations.insert(team.GetAbbreviation()).second);
        for (const int level : {ROSTER_LEVEL_AAA, ROSTER_LEVEL_AA, ROSTER_LEVEL_A})
            EXPECT_FALSE(team.GetAffiliateName(level).empty());
        // Teams 1 to 14 belong to the first conference, which plays with the designated hitter.
        // The same split is set out in the conference table of the test above, so a change to one
        // needs the other.
        const int conference = number <= 14 ? 0 : 1;
        EXPECT_EQ(team.m_conference, conference);
        EXPECT_EQ(team.m_usesDesignatedHitter, conference == 0 ? 1 : 0);
        // Each team plays in the park that bears its own number.
        EXPECT_EQ(team.m_ballpark, number);
        EXPECT_EQ(team.m_rotationSize, 5);
        EXPECT_EQ(team.m_isHumanManaged, 0);

        // Opening finances.
        EXPECT_EQ(team.m_ticketPrice, 7);
        EXPECT_GT(team.m_lastPayroll, 0);
        EXPECT_GT(team.m_lastBroadcastRevenue, 0);
        EXPECT_GT(team.m_lastMerchandisingRevenue, 0);
        // Last season's gate is the attendance multiplied by the ticket price of 7 checked above,
        // so an attendance of 2000000 must come with a revenue of 14000000.
        EXPECT_EQ(team.m_lastAttendanceRevenue, team.m_lastAttendance * 7);
        EXPECT_GE(team.m_marketSize, 1);
        EXPECT_LE(team.m_marketSize, 10);
        EXPECT_GE(team.m_fanLoyalty, 1);
        EXPECT_LE(team.m_fanLoyalty, 7);
        EXPECT_LE(team.m_cash, 5000000);

        // The active roster: two catchers, a closer; the staff holds a rotation of five.
        team.BuildActiveRosterList();
        int activeCatchers = 0;
        for (const CPlayer* player : team.m_players)
            activeCatchers += player->m_position == 2 ? 1 : 0;
        EXPECT_EQ(activeCatchers, 2);
        // 0 marks an empty closer's place. The closer must also be on the active roster, because
        // an ID that points to a minor-league player would still be different from 0.
        EXPECT_NE(team.m_closers[0], 0);
        EXPECT_EQ(team.GetPlayerLevel(team.m_closers[0]), ROSTER_LEVEL_ACTIVE);
        // Every minor-league club is filled: the roster management after the filling may call a
        // fielder up, and a minor-league game fills such a gap with a nameless player.
        for (const int level : {ROSTER_LEVEL_AAA, ROSTER_LEVEL_AA, ROSTER_LEVEL_A}) {
            SCOPED_TRACE("level " + std::to_string(level));
            if (level == ROSTER_LEVEL_AAA)
                team.BuildAaaList();
            else if (level == ROSTER_LEVEL_AA)
                team.BuildAaList();
            else
                team.BuildAList();
            // Counts one club at a time, from the list just built for its level. Fielders are all
            // those who are not pitchers, so the catchers are counted among the eight.
            int catchers = 0, fielders = 0, pitchers = 0;
            for (const CPlayer* player : team.m_players) {
                pitchers += player->m_isPitcher ? 1 : 0;
                fielders += player->m_isPitcher ? 0 : 1;
                catchers += player->m_position == 2 ? 1 : 0;
            }
            EXPECT_GE(catchers, 1);
            EXPECT_GE(fielders, 8);
            EXPECT_GE(pitchers, 5);
        }
        team.m_players.clear();
    }
    // Every player belongs to an organisation and is established.
    int signed_ = 0;
    // Empty slots are passed over and not counted. The number of players left must then match the
    // count ReadPlayerCount gives for the league folder.
    for (const auto& player : g_allPlayers) {
        if (player->m_isEmptySlot)
            continue;
        ++signed_;
        EXPECT_EQ(player->m_isDraftEligible, 0) << player->m_id;
        EXPECT_EQ(player->m_isGeneratedProspect, 1) << player->m_id;
    }
    EXPECT_EQ(signed_, ReadPlayerCount());
}

// The template stores the opening day's standings as the program computes them (every team
// first, each division's leader with the season's games as its magic number): a new league's
// first look, or its first day change, has nothing to write back into Teams.dat.
TEST(BuiltProgramFolder, TemplateStandingsAreTheComputedOnes) {
    // Works on a copy, because updating the standings may write to the league's files and the
    // built folder has to stay as it is.
    CTempFolder program;
    std::filesystem::copy(BUILT + LEAGUE_TEMPLATE_FOLDER, program / "new.lg",
                          std::filesystem::copy_options::recursive);
    for (const char* table : {"names.dat", "fnames.dat", "injury.txt", "Eras.dat"})
        std::filesystem::copy(BUILT + table, program / table);
    // Taken before the league is loaded, so that a write during loading would show up in the final
    // comparison as well.
    const std::string before = program.ReadFile("new.lg/Teams.dat");
    {
        CBuiltLeague built("new.lg", program.Path() + "/");
        ASSERT_EQ(g_league->GetTeamCount(), 30);
        for (int number = 1; number <= 30; ++number) {
            CTeam team;
            team.Load(number);
            // Before the first game all teams are level, so each one is first in its division and
            // 0 games behind, and its magic number is the full season of 162.
            EXPECT_EQ(team.m_divisionPlace, 1) << number;
            EXPECT_EQ(team.m_gamesBehind, 0.0) << number;
            EXPECT_EQ(team.m_magicNumber, g_league->m_seasonGames) << number;
        }
        // The journal is started after the league and the teams have been loaded, so it holds only
        // what UpdateAllStandings does. It has to stay empty: even writing the same bytes again
        // would count.
        filetest::StartJournal();
        g_league->UpdateAllStandings();
        EXPECT_TRUE(filetest::TakeJournal().empty());
        filetest::StopJournal();
    }
    // Read after the inner block has ended, and with it the loaded league, so a write while the
    // league is being taken down would be noticed too.
    EXPECT_EQ(program.ReadFile("new.lg/Teams.dat"), before);
}

TEST(BuiltProgramFolder, TemplateParksCalendarRecordBookAndLogos) {
    CBuiltLeague built(LEAGUE_TEMPLATE_FOLDER);
    // One park for each of the 30 teams, and park 31, which belongs to no team.
    ASSERT_EQ(ReadParkCount(), 31);
    for (int number = 1; number <= 31; ++number) {
        SCOPED_TRACE("park " + std::to_string(number));
        CPark park;
        park.Load(number);
        EXPECT_FALSE(park.GetName().empty());
        // Six pictures are shared out in turn: parks 1 to 6 take park1.bmp to park6.bmp, park 7
        // starts again with (7 - 1) % 6 + 1 = 1, and park 31 gets park1.bmp as well.
        EXPECT_EQ(park.GetPictureFile(), "park" + std::to_string((number - 1) % 6 + 1) + ".bmp");
        EXPECT_EQ(park.GetFieldPictureFile(), "field1.bmp");
        EXPECT_TRUE(FileExists(BUILT + "graphics/" + park.GetPictureFile()));
        for (int i = 0; i < 7; ++i) {
            EXPECT_GE(park.m_fenceDistances[i], 315);
            EXPECT_LE(park.m_fenceDistances[i], 420);
            EXPECT_GE(park.m_wallHeights[i], 8);
            EXPECT_LE(park.m_wallHeights[i], 37);
        }
        for (const int factor :
             {PARK_FACTOR_AVG_RIGHT, PARK_FACTOR_DOUBLES, PARK_FACTOR_TRIPLES, PARK_FACTOR_HOME_RUNS_RIGHT,
              PARK_FACTOR_AVG_LEFT, PARK_FACTOR_HOME_RUNS_LEFT}) {
            EXPECT_GE(park.m_parkFactors[factor], 92);
            EXPECT_LE(park.m_parkFactors[factor], 110);
        }
        // Computes the overall factors afresh on a copy and compares them with the stored ones.
        // Someone who edits the left and right factors of a park without updating the overall ones
        // is caught here.
        CPark derived = park;
        derived.ComputeOverallFactors();
        EXPECT_EQ(derived.m_parkFactors[PARK_FACTOR_AVG], park.m_parkFactors[PARK_FACTOR_AVG]);
        EXPECT_EQ(derived.m_parkFactors[PARK_FACTOR_HOME_RUNS], park.m_parkFactors[PARK_FACTOR_HOME_RUNS]);
        EXPECT_GE(park.m_capacity, 32000);
        EXPECT_LE(park.m_capacity, 56000);
        // The field picture where the game screen expects it, the same layout in every park.
        EXPECT_EQ(park.m_screenPoints[0][PARK_POINT_FIELD_CORNER], 162);
        EXPECT_EQ(park.m_screenPoints[1][PARK_POINT_FIELD_CORNER], 78);
        // The same 700 by 560 that the picture table above demands of field1.bmp, so the field is
        // shown at its own size.
        EXPECT_EQ(park.m_screenPoints[0][PARK_POINT_FIELD_SIZE], 700);
        EXPECT_EQ(park.m_screenPoints[1][PARK_POINT_FIELD_SIZE], 560);
        CPark first;
        first.Load(1);
        // Compares the whole table of points at once with that of park 1, so points not named
        // above must be the same too.
        EXPECT_EQ(std::memcmp(park.m_screenPoints, first.m_screenPoints, sizeof(park.m_screenPoints)), 0);
    }

    // Walks the entire calendar, one record per day. The date has to lead back to the record's own
    // number, and weekdays repeat from day 1 as a Monday: day 7 gives 7, day 8 gives 1 again, and
    // opening day 92 gives 1.
    for (int number = 1; number <= SCHEDULE_DAYS; ++number) {
        CScheduleDay day;
        day.Load(number);
        EXPECT_EQ(day.m_dayNumber, number);
        EXPECT_EQ(day.m_year, 2001);
        EXPECT_EQ(ComputeDayOfYear(day.m_dayOfMonth, day.m_month), number);
        EXPECT_EQ(day.GetWeekday(), (number - 1) % 7 + 1);
    }

    const std::optional<std::string> records = ReadWholeFile(BUILT + "create/records.dat");
    ASSERT_TRUE(records);
    // A new record book is all zeros and exactly RECORD_BOOK_SIZE long; a file that is too short
    // or too long fails just as one with a record in it.
    EXPECT_EQ(*records, std::string(RECORD_BOOK_SIZE, '\0'));

    for (int number = 1; number <= 30; ++number) {
        SCOPED_TRACE("logo " + std::to_string(number));
        CSurface logo(150, 150);
        ASSERT_TRUE(LoadBmpScaled(logo, BUILT + "create/logo" + std::to_string(number) + ".bmp"));
        // Black around the badge is the transparent key; the badge itself has no black.
        EXPECT_TRUE(IsPureBlack(logo.Pixel(0, 0)));
        EXPECT_TRUE(IsPureBlack(logo.Pixel(149, 149)));
        EXPECT_FALSE(IsPureBlack(logo.Pixel(75, 75)));
        EXPECT_FALSE(IsPureBlack(logo.Pixel(75, 8)));
    }
}

TEST(BuiltProgramFolder, CitiesForFortyTeams) {
    const std::optional<std::string> text = ReadWholeFile(BUILT + "cities.dat");
    ASSERT_TRUE(text && !text->empty());
    EXPECT_EQ(text->back(), '\n');
    // Collects the names to find duplicates and to count them. Each line is checked by itself, and
    // an insertion that reports false means that the city is listed twice.
    std::set<std::string> cities;
    std::size_t start = 0;
    while (start < text->size()) {
        const std::size_t end = text->find('\n', start);
        const std::string city = text->substr(start, end - start);
        start = end + 1;
        EXPECT_FALSE(city.empty());
        EXPECT_LE(city.size(), 50u);
        // A comma inside a name is ruled out, as is a # at its start. The table writer turns down
        // a city with a comma for the same reason, as its test below shows.
        EXPECT_EQ(city.find(','), std::string::npos);
        EXPECT_NE(city[0], '#');
        EXPECT_TRUE(cities.insert(city).second) << city;
    }
    EXPECT_GE(cities.size(), 89u);
}

TEST(BuiltProgramFolder, DefaultLeagueIsACareerLeagueFromTheTemplate) {
    // A default league that a builder before the template made (it has no logos) is the
    // developer's to remove; the build leaves it alone.
    if (!FolderExists(BUILT + "car2000.lg/LOGOS"))
        GTEST_SKIP() << BUILT << "car2000.lg predates the template league; remove it to build it again";
    // The league made from the template keeps the template's files byte for byte except for
    // league.dat, which has settings of its own, such as the challenge code checked below.
    for (const char* name : LEAGUE_TEMPLATE_FILES) {
        if (std::string(name) == "league.dat")
            continue;
        const std::optional<std::string> original = ReadWholeFile(BUILT + "create/" + name);
        ASSERT_TRUE(original) << name;
        // Comparing the optionals themselves makes a missing file fail as well. EXPECT_TRUE is
        // used so that a failure prints the name and not the whole binary contents.
        EXPECT_TRUE(ReadWholeFile(BUILT + "car2000.lg/" + name) == original) << name;
    }
    for (const char* folder : {"NEWS", "BOX", "EXPIMP"})
        EXPECT_EQ(ReadWholeFile(BUILT + "car2000.lg/" + folder + "/info.txt").value_or(""), "INFO\n");
    EXPECT_EQ(ListFolder(BUILT + "car2000.lg/LOGOS").size(), 30u);
    {
        // The inner block ends before the start-up runs further down, so that run begins with the
        // previous globals and not with this league already loaded.
        CBuiltLeague built(DEFAULT_LEAGUE_FOLDER);
        EXPECT_EQ(g_league->GetName(), "Korvane Baseball League");
        // The template carries a challenge code of 0; a league made from it must have a code of
        // its own between 1 and 99999.
        EXPECT_GE(g_league->m_challengeCode, 1);
        EXPECT_LE(g_league->m_challengeCode, 99999);
        EXPECT_EQ(g_league->m_isChallengeMode, 0);
        EXPECT_EQ(g_league->m_noticeInjuries, 1);
        EXPECT_EQ(g_league->m_simulateMinors, 1);
        EXPECT_EQ(g_league->m_isInitialDraftPending, 0);
    }

    // The start-up loads it: thirty teams and every player.
    class CServices : public CStartupServices {
    public:
        // The services do nothing but report success, so the start-up can run without a window,
        // pictures or fonts.
        void ReadGraphicsIni() override {}
        int InitApp() override { return 0; }
        void ReleaseGraphics() override {}
        void LoadAllBitmaps() override {}
        void CreateFontsAndPens() override {}
        void SetArrowCursor() override {}
        void PrepareScreen() override {}
        void LoadParkBackground(int) override {}
        // Takes the numbers while the main screen would be open, when the league and its players
        // are loaded. After RunProgram has returned they might no longer be there to count.
        void RunMainScreen() override {
            m_teams = g_league->GetTeamCount();
            m_players = static_cast<int>(g_allPlayers.size());
            m_expectedPlayers = ReadPlayerCount();
        }
        void RemoveFonts() override {}
        // The starting values cannot pass by accident: if the main screen is never reached, 0
        // players are compared with an expected -1 and 0 teams with 30.
        int m_teams = 0, m_players = 0, m_expectedPlayers = -1;
    } services;
    // The start-up runs on a copy, with the four tables beside it, so whatever it writes stays out
    // of the built folder.
    CTempFolder program;
    std::filesystem::copy(BUILT + "car2000.lg", program / "car2000.lg",
                          std::filesystem::copy_options::recursive);
    for (const char* table : {"names.dat", "fnames.dat", "injury.txt", "Eras.dat"})
        std::filesystem::copy(BUILT + table, program / table);
    // Saved by hand, as RunProgram may change both folders and no guard object is in use here.
    const std::string savedProgramFolder = g_programFolder;
    const std::string savedLeagueFolder = g_leagueFolder;
    const std::filesystem::path savedCurrent = std::filesystem::current_path();
    // The run is pointed at the copy through the working directory; g_programFolder is not set by
    // the test. The directory is process-wide, so it is put back straight after the run, before
    // the results are checked.
    std::filesystem::current_path(program.Path());
    InvalidatePathCache();
    EXPECT_EQ(RunProgram(services), 0);
    std::filesystem::current_path(savedCurrent);
    g_programFolder = savedProgramFolder;
    g_leagueFolder = savedLeagueFolder;
    InvalidatePathCache();
    EXPECT_EQ(services.m_teams, 30);
    // More than 1260 players, that is, above 42 for each organisation on average.
    EXPECT_GT(services.m_players, 30 * 42);
    EXPECT_EQ(services.m_players, services.m_expectedPlayers);
}

// The table writer on a folder of its own; what it prints on failure comes back in errors.
int RunTableWriter(const std::string& dataFolder, const std::string& programFolder,
                   std::string* errors = nullptr) {
    const CTempFolder log;
    // The writer runs as a separate process. Leak detection is switched off so that a leak report
    // cannot turn a good run into a failed one, and SDL's dummy driver does away with the need for
    // a screen. The single quotes allow spaces in the paths, but a path must not contain a single
    // quote itself. Only the error output goes to the file.
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=dummy '") +
                                KORVANE_TABLES_TOOL + "' '" + dataFolder + "' '" + programFolder + "' 2>'" +
                                (log / "errors.txt") + "'";
    // The result is the status as the system encodes it and not the plain exit code, so callers
    // may only compare it with 0.
    const int result = std::system(command.c_str());
    if (errors)
        *errors = log.ReadFile("errors.txt");
    // Another process has changed the files, which this process's path cache knows nothing of.
    InvalidatePathCache();
    return result;
}

// A copy of the data sources, to be changed file by file.
class CDataCopy : public CTempFolder {
public:
    CDataCopy() {
        std::filesystem::copy(KORVANE_DATA_DIR, Path(), std::filesystem::copy_options::recursive);
        InvalidatePathCache();
    }
    // Replaces the first `from` in the file by `to`.
    void Replace(const std::string& name, const std::string& from, const std::string& to) const {
        // Asserts that the text is there, so a case whose sample line has vanished from the
        // sources fails with the file and the text and does not quietly run on unchanged data. The
        // ASSERT leaves only this method; the calling test carries on.
        std::string text = ReadFile(name);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << name << ": " << from;
        WriteFile(name, text.replace(at, from.size(), to));
    }
};

// Looks at the names directly in the folder, not below it. An entry starting with a dot would be
// something left over from the run, except for the one marker that is allowed to stay.
bool HasHiddenEntries(const std::string& folder) {
    for (const std::string& entry : ListFolder(folder))
        if (entry[0] == '.' && entry != ".tables-built")
            return true;
    return false;
}

TEST(TableWriter, KeepsWhatTheUserOwnsAndRewritesItsTables) {
    CTempFolder program;
    // Sets the scene for an owner's folder: settings, a chosen league and a league of his own that
    // must survive, and an outdated names.dat that must not.
    program.WriteFile("Graphics.INI", "fullscreen mode,yes\n");
    program.WriteFile("setup.dat", "mine.lg");
    program.WriteFile("mine.lg/league.dat", "league");
    program.WriteFile("names.dat", "Stale 1\n#\n");
    ASSERT_EQ(RunTableWriter(KORVANE_DATA_DIR, program.Path()), 0);
    EXPECT_EQ(program.ReadFile("Graphics.INI"), "fullscreen mode,yes\n");
    EXPECT_EQ(program.ReadFile("setup.dat"), "mine.lg");
    EXPECT_EQ(program.ReadFile("mine.lg/league.dat"), "league");
    EXPECT_FALSE(FileExists(program / "score.dat"));
    EXPECT_EQ(program.ReadFile("names.dat"), ReadWholeFile(BUILT + "names.dat").value_or(""));
    EXPECT_EQ(program.ReadFile("cities.dat"), ReadWholeFile(BUILT + "cities.dat").value_or(""));
    EXPECT_EQ(program.ReadFile("Eras.dat"), ReadWholeFile(BUILT + "Eras.dat").value_or(""));
    // The font is compared by size only, while the tables above are compared byte for byte.
    EXPECT_EQ(program.ReadFile("graphics/arialm.ttf").size(),
              static_cast<std::size_t>(GetFileSize(BUILT + "graphics/arialm.ttf")));
    // One description, one template: the same as the build's own.
    auto built = FilesBelow(BUILT + "create");
    // The marker exists in the build's own folder only, so it is taken out before the two sets of
    // files are compared.
    built.erase(".template-built");
    EXPECT_TRUE(FilesBelow(program / "create") == built);

    // The default league is made where there is none, and then belongs to the user: a league
    // played on is left byte for byte as it is.
    EXPECT_TRUE(FileExists(program / "car2000.lg/league.dat"));
    EXPECT_FALSE(HasHiddenEntries(program.Path()));
    // Spoils the league on purpose: these are not valid contents, so a writer that rebuilt or
    // repaired it would be noticed. The added news file shows that extra files are not cleared
    // away either.
    program.WriteFile("car2000.lg/league.dat", "played");
    program.WriteFile("car2000.lg/NEWS/today.txt", "news");
    const auto played = FilesBelow(program / "car2000.lg");
    // So do eras saved by the era editor.
    std::string eras = program.ReadFile("Eras.dat");
    // Changes the byte at offset 64 of record 2, that is 2 * 80 + 64 = 224. Unlike names.dat,
    // which is written again, the file must come through the second run with this change in it.
    eras[2 * 80 + 64] = 7;
    program.WriteFile("Eras.dat", eras);
    ASSERT_EQ(RunTableWriter(KORVANE_DATA_DIR, program.Path()), 0);
    EXPECT_TRUE(FilesBelow(program / "car2000.lg") == played);
    EXPECT_EQ(program.ReadFile("Eras.dat"), eras);
    EXPECT_FALSE(HasHiddenEntries(program.Path()));
}

TEST(TableWriter, OneSmallDescriptionGivesTheSameLeaguesTwice) {
    // Two divisions of two teams make a league of four, which keeps the two full runs short. The
    // first replacement leaves only East in the first conference, the second only West in the
    // other.
    CDataCopy data;
    data.Replace("create/league.txt", "division = East, 5\ndivision = Central, 5\ndivision = West, 4\n",
                 "division = East, 2\n");
    data.Replace("create/league.txt", "division = East, 5\ndivision = Central, 6\ndivision = West, 5\n",
                 "division = West, 2\n");
    std::string teams = data.ReadFile("create/teams.csv");
    // Cuts the list off just before the row of team 5. The search finds the line break in front of
    // it, and the + 1 keeps that break as the end of team 4's row.
    data.WriteFile("create/teams.csv", teams.substr(0, teams.find("\n5,") + 1));
    CTempFolder first;
    CTempFolder second;
    ASSERT_EQ(RunTableWriter(data.Path(), first.Path()), 0);
    ASSERT_EQ(RunTableWriter(data.Path(), second.Path()), 0);
    const auto firstFiles = FilesBelow(first.Path());
    const auto secondFiles = FilesBelow(second.Path());
    // An equal number of files, together with every name of the first run being found in the
    // second, means that both runs made the same set of files.
    EXPECT_EQ(firstFiles.size(), secondFiles.size());
    for (const auto& [name, bytes] : firstFiles) {
        ASSERT_TRUE(secondFiles.count(name)) << name;
        EXPECT_TRUE(bytes == secondFiles.at(name)) << name << " differs";
    }
    // Thirty logos whatever the number of teams.
    EXPECT_EQ(ListFolder(first / "car2000.lg/LOGOS").size(), 30u);
    // Cleared first and then filled from record 0 of league.dat, to show that the shortened
    // description really reached the league: four teams, and West as the first division of the
    // second conference.
    CLeagueRecord league{};
    ASSERT_TRUE(ReadRecord(first / "create/league.dat", 0, &league, sizeof(league)));
    EXPECT_EQ(league.m_teamCount, 4);
    EXPECT_EQ(league.m_leagues[1].GetDivisionName(0), "West");
}

TEST(TableWriter, RefusesSourcesItCannotUseAndWritesNothing) {
    struct CCase {
        const char* what;
        const char* file;
        std::string from, to; // empty from: the whole file becomes to
        const char* error;    // the start of what it prints
    } cases[] = {
        {"a character outside Latin-1", "names.txt", "", "Kowalczyk 5\n\xC5\x81ukasz 5\n#\n",
         "names.txt: line 2"},
        {"bytes that are not UTF-8", "fnames.txt", "", "Jos\xE9 5\n#\n", "fnames.txt: line 1"},
        {"a weight of 0", "names.txt", "", "Smith 0\n#\n", "names.txt: line 1"},
        {"a total beyond one draw", "names.txt", "", "Smith 30000\nJones 2768\n#\n", "names.txt: line 2"},
        {"no closing line", "names.txt", "", "Smith 10\n", "names.txt: the list must end"},
        {"a name of 16 characters", "names.txt", "", "Abcdefghijklmnop 1\n#\n", "names.txt: line 1"},
        {"a lower-case name", "fnames.txt", "", "john 10\n#\n", "fnames.txt: line 1"},
        {"an injury field without its comma", "injury.txt", "", "Injury,\nBruise,10,2,7,1\n",
         "injury.txt: line 2"},
        {"an empty line inside the injuries", "injury.txt", "", "Injury,\nBruise,10,2,7,1,\n\nCut,5,2,7,2,\n",
         "injury.txt: line 3"},
        {"an injury name of 51 characters", "injury.txt", "",
         "Injury,\n" + std::string(51, 'a') + ",10,2,7,1,\n", "injury.txt: line 2"},
        {"an era out of range", "eras.txt", "", "1,A,3,0,0,0,4,0\n", "eras.txt: line 1"},
        {"a city with a comma", "cities.txt", "Bayview\n", "Bay,view\n", "cities.txt: line 4"},
        {"a city twice", "cities.txt", "Bayview\n", "Ashford\n", "cities.txt: line 4"},
        {"too few cities", "cities.txt", "", "Ashford\nBayview\n", "cities.txt: the list holds 2"},
        {"a league line without its value", "create/league.txt", "year = 2001", "year 2001",
         "create/league.txt: line 6"},
        {"a key given twice", "create/league.txt", "mode = career", "year = 2001",
         "create/league.txt: line 10"},
        {"a key missing", "create/league.txt", "era = 5\n", "", "create/league.txt: \"era\" is missing"},
        {"an even best-of", "create/league.txt", "Divisional Series, 5", "Divisional Series, 4",
         "create/league.txt: line 35"},
        {"league totals, which the builder sets itself", "create/league.txt", "hall of fame era = 3.00\n",
         "hall of fame era = 3.00\nleague totals = 166000, 43990, 8720, 930, 5310, 16480, 31950, 1760\n",
         "create/league.txt: line 54: \"league totals\" is no longer given"},
        {"a division of eleven", "create/league.txt", "Central, 6", "Central, 11",
         "create/league.txt: line 32"},
        {"a team short of its fields", "create/teams.csv", ",#1F3A93,#E8C547", ",#1F3A93",
         "create/teams.csv: line 6"},
        {"an abbreviation taken", "create/teams.csv", "Anchors,ASH", "Anchors,BAY",
         "create/teams.csv: line 7"},
        {"a black team colour", "create/teams.csv", "#1F3A93", "#000000", "create/teams.csv: line 6"},
        {"a team missing", "create/teams.csv", "30,Foxborough", "#30,Foxborough",
         "create/teams.csv: holds 29"},
        {"a park missing", "create/parks.csv", "31,Civic", "#31,Civic", "create/parks.csv: holds 30"},
        {"a fence that is no number", "create/parks.csv", "1,Ashford Park,park1.bmp,field1.bmp,316",
         "1,Ashford Park,park1.bmp,field1.bmp,31x6", "create/parks.csv: line 10"},
        {"a picture outside the graphics folder", "create/parks.csv", "1,Ashford Park,park1.bmp",
         "1,Ashford Park,../park1.bmp", "create/parks.csv: line 10"},
        {"panels on top of one another", "create/parkconfig.txt", "3,605,360", "3,500,400",
         "create/parkconfig.txt: line 10"},
        {"a panel over the lineup", "create/parkconfig.txt", "13,234,425", "13,234,470",
         "create/parkconfig.txt: line 19"},
        {"the field picture elsewhere", "create/parkconfig.txt", "16,162,78", "16,160,78",
         "create/parkconfig.txt: line 22"},
        {"a point missing", "create/parkconfig.txt", "9,637,175\n", "",
         "create/parkconfig.txt: point 9 is missing"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for every case, so that one spoilt source cannot be the reason the next
        // case is refused.
        CDataCopy data;
        if (c.from.empty())
            data.WriteFile(c.file, c.to);
        else
            data.Replace(c.file, c.from, c.to);
        // The folder starts out empty, so any entry found in it at the end, a marker or a
        // half-finished file included, comes from the refused run.
        CTempFolder program;
        std::string errors;
        EXPECT_NE(RunTableWriter(data.Path(), program.Path(), &errors), 0);
        // The message must name the source by its full path in this copy, followed by the expected
        // text, so being refused for some other fault does not pass.
        EXPECT_NE(errors.find(data.Path() + c.error), std::string::npos) << errors;
        // Nothing is written before every source has been checked.
        EXPECT_TRUE(ListFolder(program.Path()).empty());
    }
}

} // namespace

#endif
