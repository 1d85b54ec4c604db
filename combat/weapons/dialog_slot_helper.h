#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game::interface {
class ShopDialogPanel;
}

namespace game::combat {

struct WeaponSlot;

// One slot button of a shop slot-choice dialog.
class DialogSlotHelper : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // With BuyFirst the dialog offers the slot for sale, else it takes the slot.
    void OnClick();
    // Interactable when available; the frame's colour by availability and highlight; the item's
    // picture shown when given.
    virtual void UpdateSlot(bool IsAvailable, const std::string& picture, bool highlighted);

    engine::Ref<interface::ShopDialogPanel> DialogPanel;
    bool BuyFirst = false;
    int SlotIndex = 0;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Image> ButtonIcon;
    engine::Ref<engine::Image> ItemIcon;
    engine::Color AvailavleColor{1, 1, 1, 1};
    engine::Color NotAvailavleColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color HighlightedColor{1, 0.8f, 0, 1};

protected:
    void Start() override;
};

// A weapon slot of the shop's weapon dialog.
class DialogWeaponSlotHelper : public DialogSlotHelper {
public:
    using DialogSlotHelper::DialogSlotHelper;

    // The slot at SlotIndex of the player manager's default weapon controller, or null.
    WeaponSlot* RelatedSlot() const;
};

// A superpower slot of the shop's superpower dialog.
class DialogSuperpowerSlotHelper : public DialogSlotHelper {
public:
    using DialogSlotHelper::DialogSlotHelper;

    void UpdateSlot(bool IsAvailable, const std::string& picture, bool highlighted) override {
        DialogSlotHelper::UpdateSlot(IsAvailable, picture, highlighted);
    }
    void CheckItem() {}

    bool Active = false;
};

}  // namespace game::combat
