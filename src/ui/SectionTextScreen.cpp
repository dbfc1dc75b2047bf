// The section text window: drawing over the saved background and the loop.
#include "ui/SectionTextScreen.h"

#include <utility>

#include "platform/window.h"
#include "ui/ScreenMenu.h"
#include "ui/TextBox.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int WINDOW_LEFT = 95;
constexpr int WINDOW_TOP = 100;
constexpr int WINDOW_WIDTH = 820;
constexpr int WINDOW_HEIGHT = 585;
} // namespace

// m_look is declared before m_savedBackground and so is filled first; the width is read from
// m_look because look has already been moved from.
CSectionTextScreen::CSectionTextScreen(CSectionTextScreenLook look, const std::string& firstFile)
    : m_look(std::move(look)), m_savedBackground(WINDOW_LEFT, WINDOW_TOP, m_look.savedWidth, WINDOW_HEIGHT) {
    m_textBox = std::make_unique<CTextBox>(28, 105, 175, 800);
    // ShowSection belongs to the derived class, which is not built yet at this point, so the first
    // text is loaded by file name and not by section code.
    m_textBox->LoadFile(firstFile);
    // The bar is 172 - 155 = 17 pixels high, which is also the height of each entry; its single
    // menu, 150 wide, fills it from 435 to 585.
    m_sectionMenuBar = std::make_unique<CScreenMenuBar>(435, 155, 585, 172);
    CScreenMenu& menu = m_sectionMenuBar->AddMenu("Select Section", 150);
    for (const CTextScreenSection& section : m_look.sections)
        menu.AddItem(section.caption, section.code);
    Draw();
}

// Defined here because the header only forward-declares CTextBox and CScreenMenuBar, and their
// unique_ptrs need the complete types to delete them.
CSectionTextScreen::~CSectionTextScreen() {
    m_buttons.Clear();
    m_textBox.reset();
    m_sectionMenuBar.reset();
}

void CSectionTextScreen::Draw() {
    BeginScreenBatch();
    // Every page goes over the same picture, so the translucent panel never darkens.
    m_savedBackground.SaveOrRestore();
    SelectPanelTile(1);
    DrawFramedPanel(WINDOW_LEFT, WINDOW_TOP, WINDOW_WIDTH, WINDOW_HEIGHT, m_look.panelAlpha);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(6);
    SelectFontIndex(2);
    SelectPanelTile(14);
    DrawPanel(300, 110, 420, 42, 255);
    DrawShadowedText(510, m_look.titleTop, m_look.title);

    // Each draw makes the buttons anew, so the old ones must go first or they would pile up.
    m_buttons.Clear();
    m_textBox->Draw();
    for (const CTextScreenButton& button : m_look.buttons)
        m_buttons.Add(button.left, button.top, button.right, button.bottom, button.code, false,
                      button.caption);
    if (CScreenButton* first = m_buttons.At(0))
        first->Focus();
    m_buttons.DrawAll();
    m_sectionMenuBar->Draw();
    m_buttons.m_focusedButton = 0;
    PostDrawHook();
    EndScreenBatch();
}

void CSectionTextScreen::Run() {
    CScreenTurn turn;
    turn.bars = {&m_sectionMenuBar};
    turn.clickTargets = {MenuBarTarget(m_sectionMenuBar), [this] { m_textBox->HandleMouse(); },
                         m_buttons.ClickTarget()};
    turn.keys = TextViewerKeys(*m_textBox, true, [this] { Draw(); });
    turn.message = EDialogMessage::Always;
    do {
        m_buttons.TakeTurn(turn);
        // The text viewers' codes are tried first; ShowSection gets only what they did not take.
        if (HandleTextViewerCommand(*m_textBox, g_command)) {
            Draw();
        } else if (ShowSection(g_command)) {
            // The section's code is used up here, so the loop condition below does not test it.
            g_command = CMD_NONE;
            Draw();
        }
    } while (g_command != CMD_CLOSE && g_command != CMD_QUIT);
    // The window's close leaves as Close does, its quit kept for the caller.
    if (g_command == CMD_CLOSE)
        g_command = CMD_NONE;
}
