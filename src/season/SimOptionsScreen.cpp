// The simulation options screen.
#include "season/SimOptionsScreen.h"

#include <span>
#include <string>

#include "league/League.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// An option's button code, its label and the league byte it toggles.
struct COption {
    int code;
    const char* label;
    // A pointer to member, so the tables name a field without being tied to one league; it is
    // applied to a league only when the option is drawn or changed.
    uint8_t CLeague::*flag;
};

// Table order is screen order. The four rows start at 190 and are 25 apart, so the last ends at
// 285, just above the second heading's panel at 295. A fifth row would run into it.
const COption GENERAL_OPTIONS[] = {
    {SIMOPT_GENERATE_GAME_LOGS, "Generate Game Logs :", &CLeague::m_generateGameLogs},
    {SIMOPT_DELAY_BETWEEN_GAMES, "Delay between Games :", &CLeague::m_delayBetweenGames},
    {SIMOPT_NOTICE_INJURIES, "Notice Injuries on Human-Controlled Teams :", &CLeague::m_noticeInjuries},
    {SIMOPT_NOTICE_TRADE_OFFERS,
     "Notice Trade Offers for Human-Controlled Teams :", &CLeague::m_noticeTradeOffers},
};

// Seven rows from 340 end at 510, above the OK button at 525; an eighth would overlap it. Codes
// must differ across both tables, because SimOptionByte takes the first match.
const COption JUMP_OPTIONS[] = {
    {SIMOPT_JUMP_NO_HITTER, "Pitcher has pitched 8 hitless innings :", &CLeague::m_jumpIfNoHitter},
    {SIMOPT_JUMP_EIGHTEEN_STRIKEOUTS,
     "Pitcher has struck out 18 batters :", &CLeague::m_jumpIfEighteenStrikeouts},
    {SIMOPT_JUMP_THREE_HOMERS, "Batter has already 3 homers :", &CLeague::m_jumpIfThreeHomers},
    {SIMOPT_JUMP_FIVE_HITS, "Batter has already 5 hits :", &CLeague::m_jumpIfFiveHits},
    {SIMOPT_JUMP_NINE_RBI, "Batter has already 9 RBI :", &CLeague::m_jumpIfNineRbi},
    {SIMOPT_JUMP_3000TH_HIT, "Batter has the chance for his 3000th hit :", &CLeague::m_jumpIf3000thHit},
    {SIMOPT_JUMP_500TH_HOMER, "Batter has the chance for his 500th homerun :", &CLeague::m_jumpIf500thHomer},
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

// Returns a pointer into the league record itself, so writing through it changes the option. Null
// for a code in neither table, which is how Run tells option buttons from other commands.
uint8_t* SimOptionByte(CLeague& league, int code) {
    using COptions = std::span<const COption>;
    for (const COptions options : {COptions(GENERAL_OPTIONS), COptions(JUMP_OPTIONS)})
        for (const COption& option : options)
            if (option.code == code)
                return &(league.*option.flag);
    return nullptr;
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
    // Draw runs again after every change of an option, so the old buttons are dropped before they
    // are added anew.
    m_buttons.Clear();
    // The YES/NO beside each option button, 2 pixels below its top.
    auto addOption = [this](const COption& option, int top) {
        m_buttons.Add(280, top, 620, top + 20, option.code, false, option.label);
        // Font, colour and alignment are shared drawing settings that Heading changes, so each row
        // sets its own.
        SelectFontIndex(5);
        SetTextColorIndex(100);
        SetTextAlignment(TEXT_ALIGN_LEFT);
        DrawScreenText(640, top + 2, (*g_league).*option.flag != 0 ? "YES" : "NO");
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
        // A pressed button (or menu entry) tracks the press to its release itself.
        m_buttons.TakeDialogTurn(EDialogMessage::Always);
        // The window's close and the program's end leave as OK does; the quit stays for the caller.
        if (g_command == CMD_CLOSE || g_command == CMD_QUIT)
            return;
        // A byte of 0 becomes 1 and every other value becomes 0, matching the NO and YES that Draw
        // shows. The change goes straight into g_league; this screen does not save it.
        if (uint8_t* option = SimOptionByte(*g_league, g_command)) {
            *option = *option == 0 ? 1 : 0;
            // The command is used up here, so the next turn does not take it for a new press and
            // switch the option back.
            g_command = CMD_NONE;
            Draw();
        }
    }
}
