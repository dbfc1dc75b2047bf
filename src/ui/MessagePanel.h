// The small panels in the middle of the screen through which the program talks to the user:
// the information panel (OK), the question panel (Yes / No), the one-line text and password
// prompts, and the two wait panels. They draw over the current screen and restore nothing:
// the caller redraws its screen when it continues.
#pragma once

#include <optional>
#include <string>

#include "league/LeagueUi.h"
#include "ui/ScreenButtons.h"

// The command of the question panel's "No", and of its Escape (no answer).
constexpr int CMD_ANSWER_NO = 2;
constexpr int CMD_ANSWER_CANCELLED = 4;

class CMessagePanel {
public:
    // Stores the lines and draws the panel.
    CMessagePanel(std::string line1, std::string line2, std::string line3, bool question);

    void Draw();
    // The modal loop: returns the first command that arrives (a button, Enter on the focused
    // OK or Yes, Escape, or a window command such as CMD_QUIT). Escape is CMD_CLOSE for the
    // information panel, CMD_ANSWER_CANCELLED for a question; the end asked is the same.
    int Run();

private:
    CScreenButtons m_buttons;
    std::string m_line1;
    std::string m_line2;
    std::string m_line3;
    bool m_question;
};

// The information panel with OK; returns the command that closed it, g_command is 0 after.
int ShowMessage(const std::string& line1, const std::string& line2);
int ShowMessage3(const std::string& line1, const std::string& line2, const std::string& line3);
// The question panel: YES for Yes (or Enter while Yes has the focus), NO for No, CANCELLED for
// Escape, a window close and the end asked. g_command is 0 after, but for a window close,
// whose CMD_QUIT stays there for the caller.
EAnswer AskQuestion(const std::string& line1, const std::string& line2);
// For a question whose No means "do nothing": true only for Yes.
bool AskYesNo(const std::string& line1, const std::string& line2);

// A one-line input box; the text grows without limit and takes any character.
class CTextInputField {
public:
    // A masked field draws one "*" per character instead of the text.
    CTextInputField(int x, int y, bool masked = false);

    void Draw();
    // Until Enter (the text, maybe empty); Escape, a window close (with CMD_QUIT left in
    // g_command), the end asked or CMD_CLOSE in g_command are no answer: std::nullopt.
    std::optional<std::string> Run();
    void AppendChar(char character);
    void DeleteLastChar();
    const std::string& Text() const { return m_text; }

private:
    // A key-down's character, when it is the next message.
    void TakeCharacterOf();

    int m_x;
    int m_y;
    std::string m_text;
    bool m_masked;
};

// The "Please enter" prompt: the typed text on Enter (maybe empty), std::nullopt for Escape, a
// window close and the end asked. g_command is left as the loop left it (a window close stays
// there for the caller).
std::optional<std::string> PromptForText(const std::string& line1, const std::string& line2);
// The same with the typed characters shown as "*"; the text is only returned, never drawn.
std::optional<std::string> PromptForPassword(const std::string& line1, const std::string& line2);

// The "Please wait ..." panel with a message; draws and returns at once.
void ShowPleaseWait(const std::string& message);
// The same with a progress bar filled to percent (kept to 0..100).
void ShowProgressWait(const std::string& message, int percent);
