// Sort direction globals and the comparisons shared by every sort predicate.
#include "ui/objectlists.h"
#include "ui/sortkeys.h"

int g_sortDescending = 1;
int g_sortFieldingPosition = 1;

bool StringLess(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = static_cast<unsigned char>(a[i]);
        const unsigned char cb = static_cast<unsigned char>(b[i]);
        if (ca != cb)
            return ca < cb;
    }
    return a.size() < b.size();
}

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
