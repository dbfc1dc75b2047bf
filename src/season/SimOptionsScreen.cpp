// The simulation options screen.
#include "season/SimOptionsScreen.h"

#include <string>

#include "league/League.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
struct COption {
    int code;
    const char* label;
};

const COption GENERAL_OPTIONS[] = {
    {SIMOPT_GENERATE_GAME_LOGS, "Generate Game Logs :"},
    {SIMOPT_DELAY_BETWEEN_GAMES, "Delay between Games :"},
    {SIMOPT_NOTICE_INJURIES, "Notice Injuries on Human-Controlled Teams :"},
    {SIMOPT_NOTICE_TRADE_OFFERS, "Notice Trade Offers for Human-Controlled Teams :"},
};

const COption JUMP_OPTIONS[] = {
    {SIMOPT_JUMP_NO_HITTER, "Pitcher has pitched 8 hitless innings :"},
    {SIMOPT_JUMP_EIGHTEEN_STRIKEOUTS, "Pitcher has struck out 18 batters :"},
    {SIMOPT_JUMP_THREE_HOMERS, "Batter has already 3 homers :"},
    {SIMOPT_JUMP_FIVE_HITS, "Batter has already 5 hits :"},
    {SIMOPT_JUMP_NINE_RBI, "Batter has already 9 RBI :"},
    {SIMOPT_JUMP_3000TH_HIT, "Batter has the chance for his 3000th hit :"},
    {SIMOPT_JUMP_500TH_HOMER, "Batter has the chance for his 500th homerun :"},
};

void Heading(int y, const std::string& text) {
    SelectPanelTile(14);
    DrawPanel(280, y - 2, 460, 35, 220);
    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(510, y, text);
}
} // namespace

uint8_t* SimOptionByte(CLeague& league, int code) {
    switch (code) {
    case SIMOPT_DELAY_BETWEEN_GAMES:
        return &league.m_delayBetweenGames;
    case SIMOPT_NOTICE_INJURIES:
        return &league.m_noticeInjuries;
    case SIMOPT_NOTICE_TRADE_OFFERS:
        return &league.m_noticeTradeOffers;
    case SIMOPT_JUMP_NO_HITTER:
        return &league.m_jumpIfNoHitter;
    case SIMOPT_JUMP_EIGHTEEN_STRIKEOUTS:
        return &league.m_jumpIfEighteenStrikeouts;
    case SIMOPT_JUMP_THREE_HOMERS:
        return &league.m_jumpIfThreeHomers;
    case SIMOPT_JUMP_FIVE_HITS:
        return &league.m_jumpIfFiveHits;
    case SIMOPT_JUMP_NINE_RBI:
        return &league.m_jumpIfNineRbi;
    case SIMOPT_JUMP_3000TH_HIT:
        return &league.m_jumpIf3000thHit;
    case SIMOPT_JUMP_500TH_HOMER:
        return &league.m_jumpIf500thHomer;
    case SIMOPT_GENERATE_GAME_LOGS:
        return &league.m_generateGameLogs;
    default:
        return nullptr;
    }
}

CSimOptionsScreen::CSimOptionsScreen() {
    FadeInScreen();
    Draw();
}

CSimOptionsScreen::~CSimOptionsScreen() { m_buttons.Clear(); }

void CSimOptionsScreen::Draw() {
    BeginScreenBatch();
    SelectPanelTile(1);
    DrawFramedPanel(260, 140, 500, 420, 255);
    Heading(152, "Simulation Options");
    m_buttons.Clear();
    // The YES/NO beside each option button, 2 pixels below its top.
    auto addOption = [this](const COption& option, int top) {
        m_buttons.Add(280, top, 620, top + 20, option.code, false, option.label);
        SelectFontIndex(5);
        SetTextColorIndex(100);
        SetTextAlignment(TEXT_ALIGN_LEFT);
        const uint8_t* value = SimOptionByte(*g_league, option.code);
        DrawScreenText(640, top + 2, value != nullptr && *value != 0 ? "YES" : "NO");
    };
    int top = 190;
    for (const COption& option : GENERAL_OPTIONS) {
        addOption(option, top);
        top += 25;
    }
    Heading(297, "Jump into games if ...");
    top = 340;
    for (const COption& option : JUMP_OPTIONS) {
        addOption(option, top);
        top += 25;
    }
    m_buttons.Add(460, 525, 560, 545, CMD_CLOSE, false, " OK ");
    m_buttons.m_focusedButton = 0;
    m_buttons.DrawAll();
    EndScreenBatch();
}

void CSimOptionsScreen::Run() {
    for (;;) {
        g_command = CMD_NONE;
        LoopIdleHook();
        // A pressed button (or menu entry) tracks the press to its release itself.
        if (PollLeftClick())
            HitTestButtons();
        CWindowMessage message;
        if (m_buttons.PumpMessage(message) && message.message == WM_KEYDOWN && message.key == VK_ESCAPE)
            g_command = CMD_CLOSE;
        if (g_command == CMD_CLOSE)
            return;
        if (uint8_t* option = SimOptionByte(*g_league, g_command)) {
            *option = *option == 0 ? 1 : 0;
            g_command = CMD_NONE;
            Draw();
        }
    }
}
