// The draw log of tests.
#include "platform/drawlog.h"

namespace {
bool g_on = false;
std::vector<CDrawRecord> g_records;
} // namespace

bool IsDrawLogOn() { return g_on; }

void LogDraw(const CDrawRecord& record) {
    if (g_on)
        g_records.push_back(record);
}

namespace drawlogtest {
// Switching off keeps the records taken so far, so they can still be read; only Clear empties the
// log.
void SetOn(bool on) { g_on = on; }
const std::vector<CDrawRecord>& Records() { return g_records; }
void Clear() { g_records.clear(); }
} // namespace drawlogtest
