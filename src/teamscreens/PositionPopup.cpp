// The position popup's layout and its one run.
#include "teamscreens/PositionPopup.h"

#include <algorithm>
#include <utility>

#include "platform/window.h"
#include "ui/commands.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int POPUP_LEFT = 675;
constexpr int POPUP_WIDTH = 330;
constexpr int POPUP_HEIGHT = 95;
constexpr int BUTTON_WIDTH = 28;
constexpr int BUTTON_HEIGHT = 20;
constexpr int YELLOW = 6;

struct CPositionButton {
    const char* caption;
    int code;
    int left;
};

// Every place of the row; P and DH leave theirs empty when not offered.
constexpr CPositionButton POSITION_BUTTONS[] = {
    {"P", 1, 690},  {"C", 2, 720},  {"1B", 3, 750}, {"2B", 4, 780}, {"3B", 5, 810},
    {"SS", 6, 840}, {"LF", 7, 870}, {"CF", 8, 900}, {"RF", 9, 930}, {"DH", 10, 960},
};
} // namespace

int PositionPopupTop(int mouseY) { return std::min(mouseY + 25, LOGICAL_SCREEN_HEIGHT - POPUP_HEIGHT); }

CPositionPopup::CPositionPopup(std::string playerName, bool allowPitcher, bool allowDesignatedHitter)
    : m_playerName(std::move(playerName)), m_allowPitcher(allowPitcher),
      m_allowDesignatedHitter(allowDesignatedHitter), m_top(PositionPopupTop(GetMouseY())) {
    Draw();
}

void CPositionPopup::Draw() {
    // Over whatever the screen shows; the caller redraws its screen afterwards.
    BeginScreenBatch();
    SelectPanelTile(3);
    DrawPanel(POPUP_LEFT, m_top, POPUP_WIDTH, POPUP_HEIGHT, 200);
    SelectFontIndex(3);
    SetTextColorIndex(YELLOW);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    DrawShadowedText(690, m_top + 10, "Position for " + m_playerName + " :");
    m_buttons.Clear();
    const int top = m_top + 50;
    for (const CPositionButton& button : POSITION_BUTTONS) {
        if ((button.code == 1 && !m_allowPitcher) || (button.code == 10 && !m_allowDesignatedHitter))
            continue;
        m_buttons.Add(button.left, top, button.left + BUTTON_WIDTH, top + BUTTON_HEIGHT, button.code, false,
                      button.caption);
    }
    EndDraw();
}

int ChoosePlayerPosition(const std::string& playerName, bool allowPitcher, bool allowDesignatedHitter) {
    CPositionPopup popup(playerName, allowPitcher, allowDesignatedHitter);
    const int position = popup.Run();
    g_command = CMD_NONE;
    return position;
}
