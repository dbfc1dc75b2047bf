// The name lists loaded for the length of one generation batch and emptied at its end.
#pragma once

#include "common/objectlists.h"
#include "league/NameLists.h"

class CNameListsForBatch {
public:
    CNameListsForBatch() {
        LoadLastNames();
        LoadFirstNames();
    }
    ~CNameListsForBatch() {
        DeleteAllObjects(g_lastNames);
        DeleteAllObjects(g_firstNames);
    }
    CNameListsForBatch(const CNameListsForBatch&) = delete;
    CNameListsForBatch& operator=(const CNameListsForBatch&) = delete;
};
