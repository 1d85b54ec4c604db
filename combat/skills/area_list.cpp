#include "combat/skills/area_list.h"

#include <utility>

namespace game::combat {

AreaList::AreaList(std::shared_ptr<Spares>& spares) {
    if (!spares) spares = std::make_shared<Spares>();
    spares_ = spares;
    if (!spares_->lists.empty()) {
        list_ = std::move(spares_->lists.back());
        spares_->lists.pop_back();
    }
}

AreaList::~AreaList() {
    list_.clear();
    // Losing the spare to a failed allocation only costs the next use its reuse.
    try {
        spares_->lists.push_back(std::move(list_));
    } catch (...) {
    }
}

}  // namespace game::combat
