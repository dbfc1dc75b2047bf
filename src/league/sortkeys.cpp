// The comparisons shared by every record sort predicate.
#include "league/sortkeys.h"

namespace sortdetail {
int CompareTexts(std::string_view a, std::string_view b) {
    if (g_sortDescending == 1)
        return StringLess(b, a) ? -1 : 0;
    return StringLess(a, b) ? -1 : 0;
}

int CompareLowBytes(int a, int b) {
    // The low byte becomes a one-character text; 0 is the empty text. Compared bytewise
    // that orders exactly as the unsigned low bytes do.
    return CompareKeys(static_cast<uint8_t>(a & 0xFF), static_cast<uint8_t>(b & 0xFF));
}
} // namespace sortdetail
