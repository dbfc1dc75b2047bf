// Object lists and the one sort every list uses.
//
// An owning list is a std::vector<std::unique_ptr<T>>; a borrowing list (a team's
// players, a board of leaders) is a std::vector<T*>. Both sort with ShellSortObjects
// and a predicate int(const T*, const T*) that answers -1 when the first record goes
// first and 0 otherwise. The predicates are not strict weak orders and the order of
// ties matters to callers (the same list must always come out the same way), so lists
// are never sorted with std::sort.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

template <class T> using CObjectList = std::vector<std::unique_ptr<T>>;

// Sort direction read by every predicate: 1 puts the larger key first, anything else
// the smaller. Callers set it right before they sort.
extern int g_sortDescending;
// Which fielding line the fielding predicates read: 0 all positions, 1..10 P..DH.
extern int g_sortFieldingPosition;

// Deletes every element of an owning list, first to last (null elements are skipped),
// and empties it.
template <class T> void DeleteAllObjects(std::vector<std::unique_ptr<T>>& list) {
    for (auto& element : list)
        element.reset();
    list.clear();
}

namespace sortdetail {
template <class T> T* Element(const std::unique_ptr<T>& p) { return p.get(); }
template <class T> T* Element(T* p) { return p; }
} // namespace sortdetail

// Shell sort with the gaps ..., 40, 13, 4, 1 (h = 3h + 1 from 1, starting at the first
// gap above the count). The later element is always passed first to the predicate;
// elements move back over the gap while the predicate answers below 0.
template <class Elem, class T>
void ShellSortObjects(std::vector<Elem>& list, int (*predicate)(const T*, const T*)) {
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(list.size());
    std::ptrdiff_t h = 1;
    while (h <= n)
        h = 3 * h + 1;
    while (h > 2) {
        h /= 3;
        for (std::ptrdiff_t i = h; i < n; ++i) {
            for (std::ptrdiff_t j = i - h; j >= 0; j -= h) {
                if (predicate(sortdetail::Element(list[j + h]), sortdetail::Element(list[j])) >= 0)
                    break;
                std::swap(list[j + h], list[j]);
            }
        }
    }
}

// Bytewise comparison of unsigned 8-bit codes: capitals sort before small letters, and a
// text sorts before any longer text that begins with it.
bool StringLess(std::string_view a, std::string_view b);
