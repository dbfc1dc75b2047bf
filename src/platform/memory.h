// The memory policy of a long batch of work (a simulation run).
//
// While a CFreedMemoryKept lives, memory the program frees stays with it for its next
// allocations instead of going back to the system: a run frees and allocates the same large
// blocks day after day (lists, indexes, texts), and memory fresh from the system costs a page
// fault a page, tens of microseconds each on a virtual machine. When the outermost one ends,
// what is free goes back to the system and the usual policy returns.
#pragma once

class CFreedMemoryKept {
public:
    CFreedMemoryKept();
    ~CFreedMemoryKept();
    CFreedMemoryKept(const CFreedMemoryKept&) = delete;
    CFreedMemoryKept& operator=(const CFreedMemoryKept&) = delete;
};
