// CIntItem and CIntItemArray: integers carried through an object list, where numbers
// are drawn at random without replacement (shuffled team numbers, the challenge draw).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CIntItem {
public:
    CIntItem() = default;
    explicit CIntItem(int32_t value) : m_value(value) {}

    int32_t m_value = 0;
};

// The same class under the name the statistics code uses.
using CBoxedInt = CIntItem;

// An owning list of CIntItem: removing an item hands it back, clearing deletes them.
class CIntItemArray {
public:
    // Appends an item (a null item becomes a zero item); returns its index.
    int Add(std::unique_ptr<CIntItem> item);
    int Add(int32_t value);
    // The item at index, or nullptr outside 0..size - 1.
    CIntItem* GetAt(int index) const;
    // Takes the item at index out of the list (the later items move up one place);
    // nullptr outside 0..size - 1.
    std::unique_ptr<CIntItem> RemoveAt(int index);
    int GetSize() const { return static_cast<int>(m_items.size()); }
    void RemoveAll() { m_items.clear(); }

    // The list itself, for ShellSortObjects.
    std::vector<std::unique_ptr<CIntItem>>& Items() { return m_items; }

private:
    std::vector<std::unique_ptr<CIntItem>> m_items;
};
