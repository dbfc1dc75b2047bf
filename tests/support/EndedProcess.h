// A process id that no longer runs: the id of a child that has ended, as the temporary files
// of a killed run are named (league.dat.tmp<id>). -1 when no child could be made.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

inline pid_t EndedProcessId() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return child;
}
