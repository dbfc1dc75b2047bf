#include "platform/memory.h"

#include <malloc.h>

namespace {
int g_keptDepth = 0;

// Blocks this large and more are mapped apart and unmapped when freed (the C library's
// largest setting); less is taken from the heap and stays there for reuse.
constexpr int KEPT_MMAP_THRESHOLD = 32 << 20;
// Free memory at the heap's top that is kept rather than given back.
constexpr int KEPT_TRIM_THRESHOLD = 1 << 30;
// The C library's starting settings, which apply again after a run.
constexpr int USUAL_MMAP_THRESHOLD = 128 << 10;
constexpr int USUAL_TRIM_THRESHOLD = 128 << 10;
} // namespace

CFreedMemoryKept::CFreedMemoryKept() {
    if (g_keptDepth++ > 0)
        return;
    // A setting refused leaves the usual one: the run is only slower.
    mallopt(M_MMAP_THRESHOLD, KEPT_MMAP_THRESHOLD);
    mallopt(M_TRIM_THRESHOLD, KEPT_TRIM_THRESHOLD);
}

CFreedMemoryKept::~CFreedMemoryKept() {
    if (--g_keptDepth > 0)
        return;
    mallopt(M_MMAP_THRESHOLD, USUAL_MMAP_THRESHOLD);
    mallopt(M_TRIM_THRESHOLD, USUAL_TRIM_THRESHOLD);
    malloc_trim(0);
}
