// Salary demands and asking contracts, in their simple first form: the price follows the
// overall value in a straight line, with no draw, so generated leagues stay reproducible.
// The full contract rules replace these bodies.
#include "teamops/contracts.h"

#include <algorithm>
#include <cstdint>

#include "league/Player.h"
#include "ui/helpers.h"

namespace {
constexpr int BASE_SALARY = 100000;
constexpr int SALARY_PER_POINT = 20000;
constexpr int VALUE_WITHOUT_PREMIUM = 250;
constexpr double ASKING_MARKUP = 1.5;
} // namespace

CContractTerms ComputeSalaryDemand(CPlayer& player, bool /*forExtension*/) {
    const int value = static_cast<uint16_t>(player.m_overallValues[0]);
    CContractTerms terms{};
    terms.m_isBigLeague = 1;
    terms.m_years = 1 + (value > 300 ? 1 : 0) + (value > 400 ? 1 : 0);
    terms.m_salary =
        RoundToTenThousands(BASE_SALARY + SALARY_PER_POINT * std::max(0, value - VALUE_WITHOUT_PREMIUM));
    return terms;
}

CContractTerms ComputeAskingContract(CPlayer& player, bool forExtension) {
    CContractTerms terms = ComputeSalaryDemand(player, forExtension);
    terms.m_salary = RoundToInt(terms.m_salary * ASKING_MARKUP);
    return terms;
}
