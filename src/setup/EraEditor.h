// The "EDIT ERA" dialog: edits the league's loaded era in place; "SAVE" writes it to its
// record of Eras.dat, anything else reads that record back.
#pragma once

#include "ui/ScreenButtons.h"

constexpr int ERA_EDITOR_SAVE = 100;

class CEraEditor {
public:
    // Draws the dialog at once.
    CEraEditor();
    ~CEraEditor();
    CEraEditor(const CEraEditor&) = delete;
    CEraEditor& operator=(const CEraEditor&) = delete;

    // Loops until "SAVE", "Cancel", Escape or a quit; on return the era is saved or restored.
    void Run();
    // Rebuilds the buttons and draws the dialog over the screen beneath.
    void Draw();
    void FocusNextButton() { m_buttons.FocusNext(); }
    void FocusPreviousButton() { m_buttons.FocusPrevious(); }
    void PressFocusedButton() { m_buttons.ActivateFocused(); }
    void HitTestButtons() { m_buttons.HandleClick(); }
    // Carries out an editing code (1..7) and redraws.
    void HandleCommand(int code);

    CScreenButtons m_buttons;

private:
    bool m_shown = false;
};

// Creates the editor, runs it and deletes it.
void RunEraEditor();
