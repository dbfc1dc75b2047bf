// The life of the program: start-up (folders, display, league), the main screen, and the
// shut-down that saves the league and takes everything down again; setup.dat.
//
// The display and the main screen come through CStartupServices, so that the sequence runs
// the same against the real display and against a recording stand-in in tests. Panels go
// through g_leagueUi.
#pragma once

#include <string>

// What the start-up needs of the display and the screens.
class CStartupServices {
public:
    virtual ~CStartupServices() = default;

    // Sets the display switches to their defaults (full screen, no translucent panels), then
    // from Graphics.INI.
    virtual void ReadGraphicsIni() = 0;
    // Creates the window and the display: 0, or -1 (window) / -2 (display) after the
    // system message box.
    virtual int InitApp() = 0;
    // Releases whatever display objects exist; safe after a failed InitApp.
    virtual void ReleaseGraphics() = 0;
    virtual void LoadAllBitmaps() = 0;
    virtual void CreateFontsAndPens() = 0;
    virtual void SetArrowCursor() = 0;
    // White text in font 1 and the default background over the whole back buffer.
    virtual void PrepareScreen() = 0;
    // Loads park p's picture as the screen background.
    virtual void LoadParkBackground(int park) = 0;
    // Builds the main league screen, runs it until the user quits, and deletes it with the
    // menu bar it leaves.
    virtual void RunMainScreen() = 0;
    virtual void RemoveFonts() = 0;
};

// The league folder used when setup.dat names none; and when that folder is missing.
constexpr const char* DEFAULT_LEAGUE_FOLDER = "car2000.lg";
constexpr const char* FALLBACK_LEAGUE_FOLDER = "car2001.lg";
// RunProgram's result when another copy of the program holds the program folder.
constexpr int ALREADY_RUNNING_RESULT = 3;
// RunProgram's result when the system asked the program to end (SIGTERM, SIGHUP, SIGINT) and
// something the program held could not be saved: what, and why, has gone to stderr.
constexpr int NOT_SAVED_AT_END_RESULT = 4;
// setup.dat: the league folder name, zero-padded to 100 bytes, no terminator when full.
constexpr int SETUP_FILE_SIZE = 100;

// Set while a multi-day simulation runs; cleared at start-up.
extern bool g_bulkSimulation;

// The whole run: start-up, the main screen, shut-down. 0 after a normal run, or InitApp's
// failure code (-1, -2), in which case no league file was read or written; after an end the
// system asked for, NOT_SAVED_AT_END_RESULT when the exit could not save everything (each
// message of the exit written to stderr too).
int RunProgram(CStartupServices& services);

// Sets g_leagueFolder from setup.dat of the program folder: the text up to the first zero
// byte of its first 100 bytes; no file, an empty name or one that is not a plain folder
// name gives "car2000.lg".
void ReadSetupFile();
// Replaces setup.dat with g_leagueFolder (100 bytes). A failed write shows "Could not save
// file :" with its path and leaves the old file whole, and the answer is false. While the
// program runs on the fallback league because the folder setup.dat named was missing at
// start-up (the user was told), setup.dat keeps that name, so that the folder, once put back,
// opens again.
bool WriteSetupFile();
// Replaces setup.dat with g_leagueFolder and makes it durable, without a message: called as a
// league is created or opened, so that the start after a crash (a kill, a power cut) opens that
// league and rolls back its interrupted step there; a missing league named at start-up is
// forgotten then. The clean exit writes it again and reports a failure. False when it could
// not be written (the old file stays whole).
bool RememberLeagueFolder();
