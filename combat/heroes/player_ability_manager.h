#pragma once

#include <array>

#include "engine/core/ref.h"

namespace game::items_shop {
class GameItemAbility;
class GameItemSkin;
}  // namespace game::items_shop

namespace game::combat {

// What the hero has equipped in its three active and five passive ability slots. Each ability
// switches its effect through its own Enable and Disable; the slots are kept in the saved
// loadout as item identifiers. The slots live with the World.
class PlayerAbilityManager {
public:
    static constexpr int ActiveSlots = 3;
    static constexpr int PasiveSlots = 5;
    using ActiveList = std::array<engine::Ref<items_shop::GameItemAbility>, ActiveSlots>;
    using PasiveList = std::array<engine::Ref<items_shop::GameItemAbility>, PasiveSlots>;

    static ActiveList& ActiveAbilities();
    static PasiveList& PasiveAbilities();

    // Fills the slots from the current loadout's identifiers; slots whose identifier is 0 keep
    // what they hold. Nothing is enabled.
    static void LoadAbilities();
    // Enable on every filled active slot, then on every filled passive one.
    static void EnableEbilities();
    // The first slot of the ability's list holding an item with its identifier; -1 when none.
    static int GetSlotIndex(const items_shop::GameItemAbility& ability);
    static bool IsAbilityAdded(const items_shop::GameItemAbility& ability);
    // The slot's old ability (when any) is replaced and disabled, the new one enabled; saved.
    static void AddAbility(items_shop::GameItemAbility& ability, int slotNumber);
    // Empties the first slot with the ability's identifier and disables it; saved either way.
    static void RemoveAbility(items_shop::GameItemAbility& ability);
    // False when an equipped ability other than the given one lists the skin among its own.
    static bool SkinCanBeRemoved(const items_shop::GameItemSkin& skin, const items_shop::GameItemAbility* ability);
    // The slots' identifiers (0 for an empty slot) into the loadout, which is saved.
    static void SaveAbilities();
};

}  // namespace game::combat
