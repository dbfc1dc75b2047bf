// A faster form of ShellSortObjects for the lists that are sorted by one integer key over
// and over.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/objectlists.h"

// The order ShellSortObjects gives with a predicate that compares one integer key of each
// element (a PLAIN predicate in the direction `descending`), for the lists sorted over and
// over: the keys are read once and moved with their elements through the same gaps and
// moves, and a list already in order is left as it is (the sort would move nothing).
template <class Elem, class KeyOf>
void ShellSortByKey(std::vector<Elem>& list, KeyOf keyOf, bool descending) {
    using Key = decltype(keyOf(sortdetail::Element(list.front())));
    // An ordered list is told by its neighbours alone only where the order is transitive.
    static_assert(std::is_integral_v<Key>, "the key sort takes integer keys");
    const std::size_t n = list.size();
    if (n < 2)
        return;
    const auto movesBack = [descending](const Key& later, const Key& earlier) {
        return descending ? earlier < later : later < earlier;
    };
    // Most calls find the list as the last one left it: that costs no allocation.
    std::size_t ordered = 1;
    for (Key previous = keyOf(sortdetail::Element(list[0])); ordered < n; ++ordered) {
        const Key key = keyOf(sortdetail::Element(list[ordered]));
        if (movesBack(key, previous))
            break;
        previous = key;
    }
    if (ordered == n)
        return;
    // The keys and the moved elements go through buffers kept from call to call: the lists are
    // short and sorted tens of thousands of times a season. (The program has one thread, and a
    // key never sorts a list itself.)
    static std::vector<std::pair<Key, std::size_t>> entries;
    static std::vector<Elem> moved;
    entries.clear();
    for (std::size_t i = 0; i < n; ++i)
        entries.emplace_back(keyOf(sortdetail::Element(list[i])), i);
    const auto count = static_cast<std::ptrdiff_t>(n);
    std::ptrdiff_t h = 1;
    while (h <= count)
        h = 3 * h + 1;
    while (h > 2) {
        h /= 3;
        for (std::ptrdiff_t i = h; i < count; ++i)
            for (std::ptrdiff_t j = i - h; j >= 0 && movesBack(entries[j + h].first, entries[j].first);
                 j -= h)
                std::swap(entries[j + h], entries[j]);
    }
    moved.clear();
    for (Elem& element : list)
        moved.push_back(std::move(element));
    for (std::size_t i = 0; i < n; ++i)
        list[i] = std::move(moved[entries[i].second]);
    moved.clear();
}
