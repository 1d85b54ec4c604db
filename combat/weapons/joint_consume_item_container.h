#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "items_shop/items/game_item.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game::combat {

// The HUD counter of one consumable booster, stored as its item's owned count.
class JointConsumeItemContainer : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    virtual int32_t GetTotalItems() const { return totalItems; }
    int32_t TotalItems() const { return GetTotalItems(); }
    // Stores the count and shows it (empty text and the watch-ad icon at 0).
    void SetTotalItems(int32_t value);
    void SaveItem();
    void UpdateItem();

    engine::Ref<items_shop::GameConsumeItem> _GameConsumeItem;
    int32_t totalItems = 0;
    items_shop::EBooster EBooster = items_shop::EBooster::FirstAidKit;
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Image> watchAdIcons;

private:
    void Refresh();
};

}  // namespace game::combat
