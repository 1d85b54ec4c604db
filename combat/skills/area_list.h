#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace game::combat {

// The colliders a skill found in its area, in a list borrowed from the skill's spare lists: a
// use takes the memory of a finished one instead of the heap, and gives it back when it ends
// (a routine's frame may end after its skill, so the spares are shared with the lists out).
class AreaList {
public:
    using List = std::vector<engine::Ref<engine::Collider>>;
    struct Spares {
        std::vector<List> lists;
    };

    // spares is made on first use.
    explicit AreaList(std::shared_ptr<Spares>& spares);
    ~AreaList();
    AreaList(const AreaList&) = delete;
    AreaList& operator=(const AreaList&) = delete;

    operator List&() { return list_; }              // NOLINT: stands for the list it holds
    operator const List&() const { return list_; }  // NOLINT
    void reserve(std::size_t n) { list_.reserve(n); }
    std::size_t size() const { return list_.size(); }
    const engine::Ref<engine::Collider>& operator[](std::size_t i) const { return list_[i]; }
    List::const_iterator begin() const { return list_.begin(); }
    List::const_iterator end() const { return list_.end(); }

private:
    std::shared_ptr<Spares> spares_;
    List list_;
};

}  // namespace game::combat
