// The integer item list.
#include "league/IntItem.h"

// Keeps integers as owned objects in a vector: appending hands an item over to the list, GetAt
// only lends it, and RemoveAt gives ownership back to the caller.
int CIntItemArray::Add(std::unique_ptr<CIntItem> item) {
    if (!item)
        item = std::make_unique<CIntItem>();
    m_items.push_back(std::move(item));
    return static_cast<int>(m_items.size()) - 1;
}

int CIntItemArray::Add(int32_t value) { return Add(std::make_unique<CIntItem>(value)); }

CIntItem* CIntItemArray::GetAt(int index) const {
    if (index < 0 || index >= GetSize())
        return nullptr;
    return m_items[static_cast<size_t>(index)].get();
}

std::unique_ptr<CIntItem> CIntItemArray::RemoveAt(int index) {
    if (index < 0 || index >= GetSize())
        return nullptr;
    std::unique_ptr<CIntItem> item = std::move(m_items[static_cast<size_t>(index)]);
    // The slot is already empty after the move, so erasing it deletes no item.
    m_items.erase(m_items.begin() + index);
    return item;
}
