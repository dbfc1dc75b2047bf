// The program folder the build assembled: every picture at its size and in its tone, the
// tables read by the game's own readers, the display settings and the fonts; and the table
// writer's rules for what it may overwrite.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "league/Era.h"
#include "league/InjuryTable.h"
#include "league/NameLists.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/surface.h"
#include "support/TempFolder.h"
#include "ui/display.h"
#include "ui/drawing.h"

#ifdef KORVANE_BUILT_PROGRAM_DIR

namespace {

const std::string BUILT = KORVANE_BUILT_PROGRAM_DIR;

// Reads the built folder through the game's own readers.
class CBuiltProgramFolder {
public:
    CBuiltProgramFolder() : m_saved(g_programFolder) {
        g_programFolder = BUILT;
        InvalidatePathCache();
    }
    ~CBuiltProgramFolder() { g_programFolder = m_saved; }

private:
    std::string m_saved;
};

struct CPictureCheck {
    const char* name;
    int width, height;
    // -1: black is the key and may appear; 0: no pure black; 1: light; 2: dark.
    int tone;
};

const CPictureCheck PICTURES[] = {
    {"default.bmp", 1024, 768, 0},  {"park1.bmp", 1024, 768, 0},  {"park2.bmp", 1024, 768, 0},
    {"park3.bmp", 1024, 768, 0},    {"park4.bmp", 1024, 768, 0},  {"park5.bmp", 1024, 768, 0},
    {"park6.bmp", 1024, 768, 0},    {"bb1.bmp", 800, 600, 0},     {"field1.bmp", 700, 560, -1},
    {"bc1.bmp", 256, 256, 2},       {"bc2.bmp", 256, 256, 2},     {"bc3.bmp", 256, 256, 0},
    {"bc4.bmp", 256, 256, 0},       {"bc5.bmp", 256, 256, 0},     {"bc6.bmp", 256, 256, 0},
    {"bc11.bmp", 256, 256, 0},      {"bc12.bmp", 256, 256, 0},    {"bc15.bmp", 256, 256, 2},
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
        ASSERT_TRUE(bytes && bytes->size() > 54);
        EXPECT_EQ(LittleEndian(*bytes, 18, 4), check.width);
        EXPECT_EQ(LittleEndian(*bytes, 22, 4), check.height);
        EXPECT_EQ(LittleEndian(*bytes, 28, 2), 24);
        CSurface picture(check.width, check.height);
        ASSERT_TRUE(LoadBmpScaled(picture, path));
        double luminance = 0;
        int black = 0;
        for (int y = 0; y < check.height; ++y)
            for (int x = 0; x < check.width; ++x) {
                const uint32_t pixel = picture.Pixel(x, y);
                black += IsPureBlack(pixel);
                luminance +=
                    0.299 * ((pixel >> 16) & 0xFF) + 0.587 * ((pixel >> 8) & 0xFF) + 0.114 * (pixel & 0xFF);
            }
        luminance /= static_cast<double>(check.width) * check.height;
        if (check.tone >= 0) {
            EXPECT_EQ(black, 0);
        }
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
    ReadInjuryTypes();
    ASSERT_FALSE(g_injuryTypes.empty());
    const auto fits = [](const CInjuryType& type, int key, int days) {
        if (type.m_minDays > days || type.m_maxDays < days)
            return false;
        for (const int situation : type.m_situations)
            if (situation == key)
                return true;
        return false;
    };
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
    DeleteAllObjects(g_injuryTypes);
}

TEST(BuiltProgramFolder, NameListsFitOneRandomDraw) {
    CBuiltProgramFolder folder;
    LoadLastNames();
    LoadFirstNames();
    for (const CNameList* list : {&g_lastNames, &g_firstNames}) {
        EXPECT_GE(list->size(), 250u);
        int64_t total = 0;
        for (const auto& entry : *list) {
            EXPECT_FALSE(entry->Name().empty());
            EXPECT_GE(entry->m_weight, 1) << entry->Name();
            total += entry->m_weight;
        }
        EXPECT_LE(total, 32767);
    }
    EXPECT_LE(g_lastNamesTotalWeight, 32767);
    EXPECT_LE(g_firstNamesTotalWeight, 32767);
    // Names outside ASCII arrive as Latin-1.
    bool latin1 = false;
    for (const auto& entry : g_lastNames)
        latin1 = latin1 || entry->Name() == "Pe\xF1"
                                            "a";
    EXPECT_TRUE(latin1);
    DeleteAllObjects(g_lastNames);
    DeleteAllObjects(g_firstNames);
}

TEST(BuiltProgramFolder, ErasAreFiveRecordsInRange) {
    CBuiltProgramFolder folder;
    EXPECT_EQ(GetFileSize(BUILT + "Eras.dat"), 480);
    CEra zero;
    zero.Load(0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&zero), sizeof(zero)), std::string(80, '\0'));
    const char* names[] = {"Early Era", "Lively Ball Era", "Postwar Era", "Expansion Era", "Modern Era"};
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
    modern.Load(5);
    EXPECT_EQ(modern.m_useRelievers, 1);
    EXPECT_EQ(modern.m_typicalRotation, 5);
}

TEST(BuiltProgramFolder, DisplaySettingsGiveATranslucentWindowAndEveryFontOpens) {
    CBuiltProgramFolder folder;
    g_fullScreen = true;
    g_useDirect3D = false;
    ReadGraphicsIni();
    EXPECT_FALSE(g_fullScreen);
    EXPECT_TRUE(g_useDirect3D);
    g_fullScreen = true;
    g_useDirect3D = false;

    CreateFontsAndPens();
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
        EXPECT_EQ(text->find('\r'), std::string::npos);
    }
    const std::optional<std::string> names = ReadWholeFile(BUILT + "names.dat");
    EXPECT_EQ(names->substr(names->size() - 2), "#\n");
}

// The table writer on a folder of its own.
int RunTableWriter(const std::string& dataFolder, const std::string& programFolder) {
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 '") + KORVANE_TABLES_TOOL + "' '" +
                                dataFolder + "' '" + programFolder + "' 2>/dev/null";
    return std::system(command.c_str());
}

TEST(TableWriter, KeepsWhatTheUserOwnsAndRewritesItsTables) {
    CTempFolder program;
    program.WriteFile("Graphics.INI", "fullscreen mode,yes\n");
    program.WriteFile("setup.dat", "mine.lg");
    program.WriteFile("mine.lg/league.dat", "league");
    program.WriteFile("names.dat", "Stale 1\n#\n");
    ASSERT_EQ(RunTableWriter(KORVANE_DATA_DIR, program.Path()), 0);
    EXPECT_EQ(program.ReadFile("Graphics.INI"), "fullscreen mode,yes\n");
    EXPECT_EQ(program.ReadFile("setup.dat"), "mine.lg");
    EXPECT_EQ(program.ReadFile("mine.lg/league.dat"), "league");
    EXPECT_FALSE(FileExists(program / "score.dat"));
    // The default league is built where there is none, and then belongs to the user.
    EXPECT_TRUE(FileExists(program / "car2000.lg/league.dat"));
    EXPECT_FALSE(FolderExists(program / "car2000.lg.building"));
    program.WriteFile("car2000.lg/league.dat", "played");
    ASSERT_EQ(RunTableWriter(KORVANE_DATA_DIR, program.Path()), 0);
    EXPECT_EQ(program.ReadFile("car2000.lg/league.dat"), "played");
    EXPECT_EQ(program.ReadFile("names.dat"), ReadWholeFile(BUILT + "names.dat").value_or(""));
    EXPECT_EQ(program.ReadFile("Eras.dat"), ReadWholeFile(BUILT + "Eras.dat").value_or(""));
    EXPECT_EQ(program.ReadFile("graphics/arialm.ttf").size(),
              static_cast<std::size_t>(GetFileSize(BUILT + "graphics/arialm.ttf")));
}

TEST(TableWriter, RefusesSourcesItCannotWriteFaithfully) {
    const std::map<std::string, std::string> sources = {
        {"names.txt", "Smith 10\n#\n"},
        {"fnames.txt", "John 10\n#\n"},
        {"injury.txt", "Injury,\nBruise,10,2,7,1,\n"},
        {"eras.txt", "1,A,0,0,0,0,4,0\n2,B,0,0,0,0,4,0\n3,C,0,0,0,0,4,0\n4,D,0,0,0,0,4,0\n5,E,0,0,0,0,5,0\n"},
        {"Graphics.INI", "fullscreen mode,no\n"},
    };
    struct CCase {
        const char* what;
        const char* file;
        std::string text;
        int result;
    } cases[] = {
        {"the sources as they are", "names.txt", "Smith 10\n#\n", 0},
        {"a character outside Latin-1", "names.txt", "Kowalczyk 5\n\xC5\x81ukasz 5\n#\n", 1},
        {"bytes that are not UTF-8", "fnames.txt", "Jos\xE9 5\n#\n", 1},
        {"a weight of 0", "names.txt", "Smith 0\n#\n", 1},
        {"a total beyond one draw", "names.txt", "Smith 30000\nJones 2768\n#\n", 1},
        {"no closing line", "names.txt", "Smith 10\n", 1},
        {"a name of 16 characters", "names.txt", "Abcdefghijklmnop 1\n#\n", 1},
        {"a lower-case name", "fnames.txt", "john 10\n#\n", 1},
        {"an injury field without its comma", "injury.txt", "Injury,\nBruise,10,2,7,1\n", 1},
        {"an empty line inside the injuries", "injury.txt", "Injury,\nBruise,10,2,7,1,\n\nCut,5,2,7,2,\n", 1},
        {"an injury name of 51 characters", "injury.txt", "Injury,\n" + std::string(51, 'a') + ",10,2,7,1,\n",
         1},
        {"an era out of range", "eras.txt", "1,A,3,0,0,0,4,0\n", 1},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        CTempFolder data;
        for (const auto& [name, text] : sources)
            data.WriteFile(name, text);
        data.WriteFile(c.file, c.text);
        CTempFolder program;
        EXPECT_EQ(RunTableWriter(data.Path(), program.Path()) != 0, c.result != 0);
    }
}

} // namespace

#endif
