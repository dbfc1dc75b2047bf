// The contract panel under every tab of the card: the contract's kind, salary and last
// season, a signed extension, and the button that offers one.
#include <string>

#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "playercard/PlayerViewer.h"
#include "ui/drawing.h"

namespace {

void Label(int y, const std::string& text) {
    SetTextColorIndex(1);
    DrawScreenText(30, y, text);
}

void Value(int y, const std::string& text) {
    SetTextColorIndex(0);
    DrawScreenText(180, y, text);
}

std::string Dollars(int amount) { return "$ " + FormatThousands(amount); }

} // namespace

void CPlayerViewer::DrawContractPanel() {
    const CPlayer& player = *m_player;
    SelectPanelTile(19);
    DrawPanel(20, 605, 330, 153, 200);
    SelectFontIndex(9);
    SetTextAlignment(TEXT_ALIGN_LEFT);

    const bool editing = m_editorMode != 0;
    // The editor's buttons lie over the labels they name.
    auto editButton = [&](int y, int field, const char* caption) {
        if (editing)
            m_buttons.Add(30, y, 170, y + 20, CMD_CARD_EDIT_FIRST + field, false, caption);
    };

    int y = 615;
    Label(y, "Contract Type:");
    editButton(y, 96, "Contract Type:");
    // A free agent or an amateur has no contract to show, except while the initial draft
    // hands out everybody's.
    if (player.m_isDraftEligible != 0 && g_league->m_isInitialDraftPending == 0)
        return;

    const bool bigLeague = player.m_contract.m_isBigLeague != 0;
    Value(y, bigLeague ? "Big League Contract" : "Minor League Contract");
    y += 20;
    if (bigLeague) {
        Label(y, "Yearly Salary:");
        Value(y, Dollars(player.m_contract.m_salary));
        editButton(y, 94, "Yearly Salary:");
        y += 20;
        Label(y, "Signed Through:");
        Value(y, IntToString(g_league->m_year + player.m_contract.m_years - 1));
        editButton(y, 95, "Signed Through:");
    }
    y += 25;
    // The editor hides the extension and its offer.
    if (editing)
        return;

    const CContractTerms& extension = player.m_extension;
    const bool extended = extension.m_salary > 0 || extension.m_isMinorLeague != 0;
    if (bigLeague && !extended && g_league->m_isFreeAgencyPeriod == 0 && m_context != nullptr) {
        m_buttons.Add(80, y, 270, y + 20, CMD_CARD_OFFER_EXTENSION, false, "Offer Extention");
        y += 25;
    }
    if (!extended)
        return;
    SelectFontIndex(9);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    Label(y, "EXTENTION");
    y += 25;
    if (extension.m_isMinorLeague != 0) {
        Value(y, "Minor League Contract");
        return;
    }
    Label(y, "Yearly Salary:");
    Value(y, Dollars(extension.m_salary));
    y += 20;
    Label(y, "Number of Years:");
    Value(y, IntToString(extension.m_years));
}
