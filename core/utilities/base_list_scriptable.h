#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace game::core {

// A data asset holding a list of items of one type (car lists, road maps, mission lists ...).
template <class T>
class BaseListScriptable {
public:
    BaseListScriptable() = default;
    explicit BaseListScriptable(std::vector<T> details) : m_Details(std::move(details)) {}

    // Throws (as any bad index does) when the asset's list was never made, instead of reading nothing.
    const T& Item(int index) const { return m_Details.value().at(static_cast<size_t>(index)); }
    T& Item(int index) { return m_Details.value().at(static_cast<size_t>(index)); }
    int Count() const { return m_Details ? static_cast<int>(m_Details->size()) : 0; }
    void Clear() {
        if (m_Details) m_Details->clear();
    }
    // Appends when the list exists; an asset whose list was never made ignores it.
    void Add(T item) {
        if (m_Details) m_Details->push_back(std::move(item));
    }

protected:
    std::optional<std::vector<T>> m_Details;
};

}  // namespace game::core
