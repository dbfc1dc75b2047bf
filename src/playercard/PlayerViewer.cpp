// The player card's object, its loop and keys, the close and the frame every tab shares.
#include "playercard/PlayerViewer.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "platform/window.h"
#include "playercard/ContractOfferDialog.h"
#include "playercard/ScoutingReport.h"
#include "setup/CommissionerCheck.h"
#include "teamops/scouting.h"
#include "ui/MessagePanel.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {

struct CTabButton {
    int tab;
    const char* caption;
    int width; // what the caption needs in the buttons' font, and room around it
};

// The tabs stand 3 pixels apart from x 370 on.
constexpr std::array<CTabButton, 6> TAB_BUTTONS = {{
    {CARD_TAB_GENERAL, "General", 66},
    {CARD_TAB_BATTING_STATS, "Batting Stats", 97},
    {CARD_TAB_PITCHING_STATS, "Pitching Stats", 103},
    {CARD_TAB_FIELDING_STATS, "Fielding Stats", 102},
    {CARD_TAB_BATTING_RATINGS, "Batting Ratings", 112},
    {CARD_TAB_PITCHING_RATINGS, "Pitching Ratings", 118},
}};
constexpr int FIRST_TAB_LEFT = 370;
constexpr int TAB_GAP = 3;

constexpr int MAX_TEAM_NUMBER = 40;

} // namespace

CPlayerViewer::CPlayerViewer(CPlayer& player, CTeam* team) : m_player(&player), m_context(team) {}

CPlayerViewer::~CPlayerViewer() = default;

void CPlayerViewer::Run() {
    m_scoutingBox = std::make_unique<CTextBox>(10, 360, 605, 638);
    m_gameLogBox = std::make_unique<CTextBox>(28, 150, 130, 720);
    ShowScoutingReport();

    // A message left over from the click that opened the card is dropped unseen; a window
    // close is still carried out, so the program does not lose its quit.
    g_command = CMD_NONE;
    CWindowMessage pending;
    if (PeekWindowMessage(pending, true) && pending.message == WM_CLOSE) {
        DispatchWindowMessage(pending);
        if (g_command == CMD_QUIT)
            return;
    }

    Draw();
    CScreenTurn turn;
    turn.clickTargets = {[this] { HandleLeftClick(); }};
    turn.rightClick = [] { g_command = CMD_CLOSE; };
    turn.message = EDialogMessage::Always;
    for (;;) {
        // The game log's box scrolls with Page Up, Page Down, Up and Down; elsewhere Up and
        // Down move the focus.
        turn.keys = {{VK_ESCAPE, [this] {
                          g_command = CMD_CLOSE;
                          m_closedFromKeyboard = true;
                      }}};
        if (m_subTab == CARD_SUB_TAB_GAME_LOG && m_gameLogBox) {
            std::vector<CScreenKey> scroll = TextViewerKeys(*m_gameLogBox, false, {});
            turn.keys.insert(turn.keys.end(), scroll.begin(), scroll.end());
        }
        m_buttons.TakeTurn(turn);
        if (HandleCommand())
            return;
    }
}

void CPlayerViewer::RunCommand(int code) {
    g_command = code;
    HandleCommand();
}

bool CPlayerViewer::HandleCommand() {
    const int command = g_command;
    if (command >= CARD_TAB_GENERAL && command <= CARD_TAB_PITCHING_RATINGS) {
        SelectTab(command);
    } else if (command == CMD_CARD_EDITOR) {
        return SwitchEditor();
    } else if (command == CMD_CARD_OFFER_EXTENSION) {
        OfferExtension();
    } else if (command >= CMD_CARD_SUB_TAB_FIRST && command <= CMD_CARD_SUB_TAB_LAST) {
        g_command = CMD_NONE;
        m_subTab = command - 20;
        if (m_subTab == CARD_SUB_TAB_GAME_LOG && m_gameLogBox)
            ShowGameLog();
        Draw();
    } else if (command >= CMD_CARD_EDIT_FIRST && command <= CMD_CARD_EDIT_LAST) {
        return EditFromCard(command - CMD_CARD_EDIT_FIRST);
    } else if (command == CMD_QUIT) {
        // The shut-down writes every player; the card neither scouts nor saves.
        return true;
    } else if (command == CMD_CLOSE) {
        Close();
        return true;
    }
    return false;
}

void CPlayerViewer::SelectTab(int tab) {
    g_command = CMD_NONE;
    m_tab = tab;
    m_subTab = 1;
    Draw();
}

void CPlayerViewer::OfferExtension() {
    g_command = CMD_NONE;
    if (PassesCommissionerCheck("Please enter Password :") && m_context != nullptr) {
        auto dialog = std::make_unique<CContractOfferDialog>(m_context, m_player, true);
        dialog->Run();
    }
    g_command = CMD_NONE;
    Draw();
}

bool CPlayerViewer::SwitchEditor() {
    g_command = CMD_NONE;
    if (m_editorMode != 0)
        m_editorMode = 0;
    else if (PassesCommissionerCheck("Please enter Password :"))
        m_editorMode = 1;
    if (g_command == CMD_QUIT)
        return true;
    // The editor shows and changes the true values, not a scout's view of them.
    if (m_editorMode != 0) {
        ComputeRatingGrades(*m_player);
        ComputeOverallValues(*m_player);
    }
    g_command = CMD_NONE;
    Draw();
    return false;
}

bool CPlayerViewer::EditFromCard(int field) {
    g_command = CMD_NONE;
    // Named as the folder knows him, before a change of his name.
    const std::string undone = "The change of " + m_player->FullName() + "'s " + EditFieldName(field) +
                               " was interrupted and has been undone.";
    const CPlayerRecord before = m_player->Record();
    EditField(field, *m_player);
    const CPlayerRecord edited = m_player->Record();
    // Until its step takes it, the player is as the folder holds him.
    m_player->Record() = before;
    const bool written = std::memcmp(&before, &edited, sizeof before) == 0 || WriteEdit(edited, undone);
    // A window close during a prompt ends the card like one in its own loop.
    if (g_command == CMD_QUIT)
        return true;
    // A changed rating can change the report's sentences; an edit refused or undone changed
    // nothing of him, and its step has said why once.
    if (written)
        ShowScoutingReport();
    g_command = CMD_NONE;
    Draw();
    return false;
}

CPlayerViewer::EKept CPlayerViewer::WhereKept() const {
    const int id = m_player->m_id;
    if (PlayerById(id) == m_player)
        return EKept::League;
    if (id >= 1 && static_cast<std::size_t>(id) <= g_retiredPlayers.size() &&
        g_retiredPlayers[static_cast<std::size_t>(id - 1)].get() == m_player)
        return EKept::Retired;
    return EKept::Copy;
}

bool CPlayerViewer::WriteEdit(const CPlayerRecord& edited, const std::string& undone) {
    // A retired player's id is his place in retired.dat: a league player of that id is another
    // man. A copy is its owner's to take back.
    const EKept kept = WhereKept();
    if (kept == EKept::Copy) {
        m_player->Record() = edited;
        return true;
    }
    CLeagueStep step(undone);
    step.RedrawWhenUndone([this, kept] {
        // The league's players were read again; a retired one is read back here.
        if (kept == EKept::Retired)
            LoadRetired(m_player->m_id, *m_player);
        if (m_editorMode != 0) {
            ComputeRatingGrades(*m_player);
            ComputeOverallValues(*m_player);
        }
        Draw();
    });
    if (step.Failed())
        return step.Commit();
    m_player->Record() = edited;
    if (kept == EKept::League)
        m_player->Save(m_player->m_id);
    else
        SaveRetired(m_player->m_id, *m_player);
    return step.Commit();
}

void CPlayerViewer::Close() {
    g_command = CMD_NONE;
    if (m_context != nullptr && g_league && g_league->m_isCoachSystemOn != 0) {
        // The club's staff may not be loaded: its scouting director is then read by his id.
        const CCoach* scout = m_context->GetCoach(COACH_JOB_SCOUTING_DIRECTOR);
        CCoach stored;
        const int id = m_context->GetCoachId(COACH_JOB_SCOUTING_DIRECTOR);
        if (scout == nullptr && id > 0 && stored.Load(id))
            scout = &stored;
        ComputeScoutedRatings(*m_player, scout);
    }
    if (!m_closedFromKeyboard)
        WaitRightButtonRelease();
}

void CPlayerViewer::HandleLeftClick() {
    if (m_scoutingBox)
        m_scoutingBox->HandleMouse();
    if (m_subTab == CARD_SUB_TAB_GAME_LOG && m_gameLogBox)
        m_gameLogBox->HandleMouse();
    m_buttons.HandleClick();
}

void CPlayerViewer::ShowScoutingReport() {
    if (m_scoutingBox)
        m_scoutingBox->LoadFile(WriteScoutingReport(*m_player) ? ScoutingReportPath() : std::string());
}

void CPlayerViewer::DrawGameLogBox() {
    if (m_gameLogBox)
        m_gameLogBox->Draw();
}

void CPlayerViewer::Draw() {
    BeginScreenBatch();
    BeginScreenDrawHook();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);

    // Name panel.
    SelectPanelTile(1);
    DrawPanel(20, 30, 330, 70, 220);
    SelectFontIndex(2);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(100);
    DrawShadowedText(185, 40, m_player->FullName());

    // Tab panel.
    DrawPanel(360, 30, 637, 70, 220);
    m_buttons.Clear();
    int x = FIRST_TAB_LEFT;
    for (const CTabButton& tab : TAB_BUTTONS) {
        m_buttons.Add(x, 39, x + tab.width, 59, tab.tab, false, tab.caption);
        x += tab.width + TAB_GAP;
    }
    g_colorIndex = 100;
    DrawLine(370, 67, 984, 67);

    // The switch stands on the tabs whose values it edits; a challenge league has none.
    const bool editorTab =
        m_tab == CARD_TAB_GENERAL || m_tab == CARD_TAB_BATTING_RATINGS || m_tab == CARD_TAB_PITCHING_RATINGS;
    if (editorTab && g_league && g_league->m_isChallengeMode == 0) {
        m_buttons.Add(30, 75, 120, 95, CMD_CARD_EDITOR, false, "Editor :");
        SelectFontIndex(5);
        SetTextAlignment(TEXT_ALIGN_CENTER);
        SetTextColorIndex(m_editorMode != 0 ? 10 : 13);
        DrawScreenText(145, 77, m_editorMode != 0 ? "ON" : "OFF");
    }

    SelectFontIndex(1);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(6);
    // Clear of the name panel's right frame.
    DrawShadowedText(262, 78, "(Right-Click closes Viewer)");

    if (m_tab == CARD_TAB_GENERAL)
        DrawGeneralTab();
    else if (m_tab == CARD_TAB_BATTING_RATINGS || m_tab == CARD_TAB_PITCHING_RATINGS)
        DrawRatingsTab(m_tab == CARD_TAB_PITCHING_RATINGS);
    else if (m_tab == CARD_TAB_BATTING_STATS)
        DrawBattingStatsTab();
    else if (m_tab == CARD_TAB_PITCHING_STATS)
        DrawPitchingStatsTab();
    else if (m_tab == CARD_TAB_FIELDING_STATS)
        DrawFieldingStatsTab();

    if (m_context != nullptr && m_context->m_number >= 1 && m_context->m_number <= MAX_TEAM_NUMBER)
        DrawTeamLogo(m_context->m_number, 105, 606, 150, 150);
    DrawContractPanel();
    if (m_scoutingBox)
        m_scoutingBox->Draw();
    m_buttons.DrawAll();
    EndScreenBatch();
    m_buttons.m_focusedButton = 0;
}

void RunPlayerCard(CPlayer& player, CTeam* team) {
    auto card = std::make_unique<CPlayerViewer>(player, team);
    card->Run();
}
