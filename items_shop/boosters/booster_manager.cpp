/*
 * Goes through the HUD's counters and refreshes those of the given kind. Empty references are
 * skipped, and a kind without a counter changes nothing.
 */
#include "items_shop/boosters/booster_manager.h"

#include "combat/weapons/joint_consume_item_container.h"

namespace game::items_shop {

void BoosterManager::UpdateItem(EBooster eBooster) {
    for (const engine::Ref<combat::JointConsumeItemContainer>& ref : Containers) {
        combat::JointConsumeItemContainer* container = ref.Get();
        if (container != nullptr && container->EBooster == eBooster) container->UpdateItem();
    }
}

}  // namespace game::items_shop
