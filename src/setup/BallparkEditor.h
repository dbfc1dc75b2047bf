// The ballpark editor: one park of the league at a time (name, type, surface, capacity,
// factors, fences, walls, pictures and the game screen's points), with a preview of the
// points as the game screen places them. There is no cancel: every change is a command of its
// own, the park written in its step as it is made, so the editor's park is always the folder's.
#pragma once

#include <memory>
#include <string>

#include "league/Park.h"
#include "ui/ScreenButtons.h"

constexpr int BALLPARK_TEST_COORDINATES = 99;
constexpr int BALLPARK_CHOOSE_PARK = 500;
constexpr int BALLPARK_CREATE_PARK = 501;

class CBallparkEditor {
public:
    // Rebuilds the main menu bar, loads the park and its picture and draws the editor.
    explicit CBallparkEditor(int parkNumber);
    ~CBallparkEditor();
    CBallparkEditor(const CBallparkEditor&) = delete;
    CBallparkEditor& operator=(const CBallparkEditor&) = delete;

    // Loops until Escape (CMD_CLOSE), CMD_QUIT or a menu code 2000..2299, which stays in
    // g_command.
    void Run();
    // Rebuilds the buttons and draws the editor or the preview.
    void Draw();
    void FocusNextButton() { m_buttons.FocusNext(); }
    void FocusPreviousButton() { m_buttons.FocusPrevious(); }
    // Carries out an editing code (its prompt answered before its step opens), clears
    // g_command and redraws.
    void HandleCommand(int code);

    int ParkNumber() const { return m_parkNumber; }
    const CPark& Park() const { return *m_park; }
    bool IsPreview() const { return m_preview; }

    CScreenButtons m_buttons;
    // The "SELECT PARK" list; a test puts its own chooser here.
    int (*m_choosePark)();

private:
    void DrawEditor();
    void DrawPreview();
    // The typed picture name into the edited park when it is a file of the graphics folder.
    void SetPicture(int code, CPark& edited);
    // The edited park becomes the editor's and is written in a step; a failed one shows the
    // park as the folder holds it again. False then.
    bool WritePark(const CPark& edited, const std::string& undoneMessage);
    void SwitchTo(int parkNumber);
    void CreatePark();

    int m_parkNumber;
    std::unique_ptr<CPark> m_park;
    bool m_preview = false;
};

// The "League Setup" menu's "Edit Ballpark": the editor on park 1.
void RunBallparkEditor();
