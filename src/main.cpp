// Start-up and shut-down of the game.
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"

int main() {
    SeedRandomFromClock();
    g_programFolder = GetCurrentFolder() + "/";
    return 0;
}
