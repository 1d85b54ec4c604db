#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game::combat {

struct WeaponSlot;

// One slot button of the weapon choice panel: locked, empty or with its weapon.
class UIWeaponHelper : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The slot at RelatedSlotIndex of the current player's weapons, or null.
    WeaponSlot* RelatedSlot() const;
    // The slot has an unlock item the shop does not own.
    bool SlotIsLocked() const;
    void UpdateImage();
    void OnClick();

    int RelatedSlotIndex = 0;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Image> ButtonIcon;
    engine::Ref<engine::Image> WeaponIcon;
    std::string EmptySlotIcon;
    std::string selectedIcon;
    std::string unSelectedIcon;

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace game::combat
