// The displayed game's side of the loop: Simulate mode, which hands both sides to the
// computer and plays on without display until the chosen inning, and the return to the
// game screen at that inning.
#include <algorithm>

#include "engine/DisplayedGame.h"
#include "engine/GameState.h"
#include "league/Player.h"
#include "platform/paths.h"
#include "platform/surface.h"

namespace {
constexpr int GAME_BACKGROUND_WIDTH = 800;
constexpr int GAME_BACKGROUND_HEIGHT = 600;

std::unique_ptr<CSurface>& GameBackgroundSlot() {
    static std::unique_ptr<CSurface> surface;
    return surface;
}
} // namespace

CSurface& GameScreenBackground() {
    std::unique_ptr<CSurface>& surface = GameBackgroundSlot();
    if (!surface)
        surface = std::make_unique<CSurface>(GAME_BACKGROUND_WIDTH, GAME_BACKGROUND_HEIGHT);
    return *surface;
}

void CGameState::EnterSimulateMode() {
    if (!m_simulateUntil || m_quickSim)
        return;
    // The control settings the game screen returns to at the chosen inning.
    std::copy(std::begin(m_humanControl), std::end(m_humanControl), std::begin(m_savedHumanControl));
    m_quickSim = true;
    std::fill(std::begin(m_humanControl), std::end(m_humanControl), uint8_t{0});
}

void CGameState::ResumeDisplay() {
    m_quickSim = false;
    m_simulateUntil = false;
    std::copy(std::begin(m_savedHumanControl), std::end(m_savedHumanControl), std::begin(m_humanControl));
    std::fill(std::begin(m_defensiveChangePending), std::end(m_defensiveChangePending), uint8_t{0});
    m_pitchingChangePending = 0;
    // A missing picture leaves the background as it was.
    LoadBmpScaled(GameScreenBackground(), ProgramPath("Graphics/bb1.bmp"));
    DrawGameScreen();
    // The pitchers on the mound came in while nobody watched: no introduction now.
    for (const auto& side : m_teams)
        if (side && side->m_fielders[0] != nullptr)
            side->m_fielders[0]->m_introduced = 1;
}
