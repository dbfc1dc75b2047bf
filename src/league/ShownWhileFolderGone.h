// What a screen worked out of the league with the help of its folder (a team's payroll, a trade's
// verdict), kept to be drawn again while the folder is gone: a redraw then shows what the screen
// showed, never what a folder that is not there gives (no staff, no money).
#pragma once

#include <optional>
#include <utility>

#include "league/LeagueStep.h"

template <class Key, class Value> class CShownWhileFolderGone {
public:
    // The value of the key: worked out (work()) and kept while the folder is there; while it is
    // gone, the value kept for the same key, and for a key not shown before worked out all the
    // same (there is nothing else to show), not kept.
    template <class Work> Value Of(const Key& key, Work&& work) {
        if (IsOpenLeagueFolderGone()) {
            if (m_kept && m_kept->first == key)
                return m_kept->second;
            return work();
        }
        m_kept.emplace(key, work());
        return m_kept->second;
    }

private:
    std::optional<std::pair<Key, Value>> m_kept;
};
