#pragma once

#include <string>
#include <vector>

#include "engine/math/types.h"

namespace game::interface {

// One row of the mark list: the look of a mark kind.
struct MarkDetails {
    std::string markType;
    std::string icon;
    engine::Color color{1, 1, 1, 1};
    engine::Vector3 scale{1, 1, 1};
    // World offset added to the target's position before projecting.
    engine::Vector2 offset{0, 0};
    float hideDistance = 0;
};

// The mark kinds of the screen-mark manager (an asset).
struct MarkListBase {
    std::vector<MarkDetails> m_Details;

    int Count() const { return static_cast<int>(m_Details.size()); }
    const MarkDetails& operator[](int index) const { return m_Details[static_cast<size_t>(index)]; }
    // The first row of that kind, else -1.
    int GetIndexByType(const std::string& type) const {
        for (int i = 0; i < Count(); ++i)
            if (m_Details[static_cast<size_t>(i)].markType == type) return i;
        return -1;
    }
    // Callers pass only kinds the list holds.
    const MarkDetails& GetMarkByType(const std::string& type) const { return (*this)[GetIndexByType(type)]; }
};

}  // namespace game::interface
