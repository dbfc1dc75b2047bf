// Rates over the innings pitched.
#include "common/InningRate.h"

#include "common/helpers.h"

std::string FormatInningRate(double rate, int innings, int thirds, int decimals) {
    // With decimals at zero or below the result is a lone "-", so the cast never turns a negative
    // count into a huge length.
    if (innings <= 0 && thirds <= 0)
        return decimals > 0 ? "-." + std::string(static_cast<std::size_t>(decimals), '-') : "-";
    return FormatDecimal(rate, decimals);
}
