// Sort direction globals and the bytewise text order every sort uses.
#include "common/objectlists.h"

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
