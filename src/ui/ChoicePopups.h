// The small modal popups that ask for one choice among a few fixed buttons: view or delete a
// person picked in a list, a position or role to teach a player, the position of a player to
// be generated. Each draws itself over the current screen, is answered with the mouse (Enter
// only shows the focused button pressed; no key closes it) and, when it closes, puts back the
// screen it covered, so that the next question is not drawn beside what is left of it.
#pragma once

#include <memory>
#include <string>

#include "ui/SavedScreenArea.h"
#include "ui/ScreenButtons.h"

// The answers of ChooseViewOrDelete.
constexpr int CHOICE_NONE = 0;
constexpr int CHOICE_VIEW = 1;
constexpr int CHOICE_DELETE = 2;
// A position popup's "NONE" and the new-player popup's "Random".
constexpr int CHOICE_NONE_BUTTON = 10;
constexpr int CHOICE_RANDOM_POSITION = 10;

// The loop the three popups share.
class CChoicePopup {
public:
    CChoicePopup() = default;
    // Puts back and shows the screen under the panel.
    virtual ~CChoicePopup();
    CChoicePopup(const CChoicePopup&) = delete;
    CChoicePopup& operator=(const CChoicePopup&) = delete;
    virtual void Draw() = 0;
    // Until one of the buttons is pressed: its code. A window close ends it with 0 and clears
    // g_command; a restored display redraws the popup. Codes no button sends are no answer.
    int Run();

    void FocusNext() { m_buttons.FocusNext(); }
    void FocusPrevious() { m_buttons.FocusPrevious(); }
    void ActivateFocused() { m_buttons.ActivateFocused(); }

    CScreenButtons m_buttons;

protected:
    // The veil over the screen and the translucent panel, as one batch; the buttons go in
    // afresh between these two. The first draw keeps the screen under the panel; a later one
    // puts it back before drawing.
    void BeginDraw(int x, int y, int width, int height);
    // Focus on the first button, every button raised, the batch shown.
    void EndDraw();

private:
    std::unique_ptr<CSavedScreenArea> m_under;
};

// "View / Edit" (1) or "Delete" (2) at the mouse, titled with the person's name.
class CViewOrDeletePopup : public CChoicePopup {
public:
    // Placed by the mouse position of the last message.
    explicit CViewOrDeletePopup(std::string title);
    void Draw() override;

    std::string m_title;
    // Top left of the panel: the mouse position plus 2, kept for redraws.
    int m_left;
    int m_top;
};

// "SELECT POSITION": C .. RF (2..9) or "NONE" (10); or "SELECT ROLE": starter, reliever,
// closer (1..3) or "NONE" (10).
class CPositionRolePopup : public CChoicePopup {
public:
    explicit CPositionRolePopup(bool askRole);
    void Draw() override;
    // "NONE" answers 0.
    int Run();

    bool m_askRole;
};

// "SELECT POSITION" for a new player: P .. RF (1..9) or "Random" (10).
class CNewPlayerPositionPopup : public CChoicePopup {
public:
    CNewPlayerPositionPopup();
    void Draw() override;
};

// 1 view, 2 delete, 0 when the window was closed; g_command is 0 after. Callers act on 1 and
// 2 only.
int ChooseViewOrDelete(const std::string& title);
// The position 2..9 or role 1..3, 0 for "NONE" or a window close; g_command keeps the
// pressed code (0 after a close).
int ChoosePositionOrRole(bool askRole);
// The position 1..9, 10 for "Random", 0 for a window close; g_command keeps the pressed code.
int ChooseNewPlayerPosition();
