#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace game::items_shop {

// The rewarded helper items. (So far taking the temporary helper weapon back; the offers and
// their items come with the helper items themselves.)
class HelperItemManager : public engine::Behaviour {
public:
    static constexpr int HelperWeaponSlot = 4;
    static constexpr int LaserSlot = 7;

    using Behaviour::Behaviour;

    static HelperItemManager* Instance() { return engine::Instance<HelperItemManager>::Get(); }

    // Unless the helper items are off: the helper weapon's slot is emptied, the laser slot taken
    // in hand and the animation controller reset.
    void UnEquipWeapon();

    bool HelperItemsDisabled = false;

protected:
    void Awake() override { engine::Instance<HelperItemManager>::Claim(*this); }
};

}  // namespace game::items_shop
