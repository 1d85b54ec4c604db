/*
 * Moves abilities between the saved loadout's identifier lists and two fixed arrays of references
 * shared through the World. LoadAbilities resolves identifiers into slots without switching
 * anything on, so EnableEbilities has to follow it for the effects to start. AddAbility and
 * RemoveAbility change a slot, switch the effect and write both arrays back at once. An
 * identifier's position in the loadout is its slot number, which is why empty slots are stored as
 * 0.
 */
#include "combat/heroes/player_ability_manager.h"

#include <string>
#include <vector>

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "items_shop/items/game_item_ability.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/loadout/player_store_profile.h"

namespace game::combat {

namespace {

struct Slots {
    PlayerAbilityManager::ActiveList active;
    PlayerAbilityManager::PasiveList pasive;
};

Slots& State() {
    return engine::Instance<Slots>::Require();
}

// Resolves each identifier into the slot of the same position. A bad entry is logged and skipped,
// so the later ones still load: {12, 0, 15} sets slots 0 and 2 and leaves slot 1 alone.
template <class List>
void Fill(List& slots, const std::vector<int32_t>& ids, const char* kind) {
    items_shop::ItemsManager* items = items_shop::ItemsManager::Instance();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == 0) continue;
        if (i >= slots.size()) {
            engine::Log::Error(std::string("abilities: the loadout names a ") + kind + " slot " + std::to_string(i) +
                               " the hero does not have");
            continue;
        }
        // Without an items manager the cast gets null, so each nonzero identifier that has a slot
        // ends in the error below.
        auto* ability = dynamic_cast<items_shop::GameItemAbility*>(items != nullptr ? items->GetItem(ids[i]) : nullptr);
        if (ability == nullptr) {
            engine::Log::Error("abilities: item " + std::to_string(ids[i]) + " is not an ability");
            continue;
        }
        slots[i].Reset(ability);
    }
}

template <class List>
int IndexOf(const List& slots, int32_t id) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (const items_shop::GameItemAbility* held = slots[i].Get(); held != nullptr && held->ID == id)
            return static_cast<int>(i);
    }
    return -1;
}

// The reverse of Fill: the list is first resized to the slot count and zeroed, so gaps keep their
// position. Only slot 1 filled with item 12 gives {0, 12, 0} for the active slots.
template <class List>
void Write(const List& slots, std::vector<int32_t>& ids) {
    ids.assign(slots.size(), 0);
    for (size_t i = 0; i < slots.size(); ++i) {
        if (const items_shop::GameItemAbility* held = slots[i].Get()) ids[i] = held->ID;
    }
}

// Skins and the excepted ability are compared by address, not by identifier. A null except leaves
// no equipped ability out.
template <class List>
bool Lists(const List& slots, const items_shop::GameItemSkin& skin, const items_shop::GameItemAbility* except) {
    for (const auto& slot : slots) {
        const items_shop::GameItemAbility* held = slot.Get();
        if (held == nullptr || held == except) continue;
        for (const auto& related : held->RelatedSkins)
            if (related.Get() == &skin) return true;
    }
    return false;
}

}  // namespace

PlayerAbilityManager::ActiveList& PlayerAbilityManager::ActiveAbilities() {
    return State().active;
}

PlayerAbilityManager::PasiveList& PlayerAbilityManager::PasiveAbilities() {
    return State().pasive;
}

void PlayerAbilityManager::LoadAbilities() {
    const items_shop::Loadout& loadout = items_shop::PlayerStoreProfile::CurrentLoadout();
    Fill(ActiveAbilities(), loadout.ActiveSuperpowers, "active");
    Fill(PasiveAbilities(), loadout.PasiveSuperpowers, "passive");
}

void PlayerAbilityManager::EnableEbilities() {
    for (auto& slot : ActiveAbilities())
        if (items_shop::GameItemAbility* held = slot.Get()) held->Enable();
    for (auto& slot : PasiveAbilities())
        if (items_shop::GameItemAbility* held = slot.Get()) held->Enable();
}

int PlayerAbilityManager::GetSlotIndex(const items_shop::GameItemAbility& ability) {
    return ability.IsActive ? IndexOf(ActiveAbilities(), ability.ID) : IndexOf(PasiveAbilities(), ability.ID);
}

bool PlayerAbilityManager::IsAbilityAdded(const items_shop::GameItemAbility& ability) {
    return GetSlotIndex(ability) >= 0;
}

void PlayerAbilityManager::AddAbility(items_shop::GameItemAbility& ability, int slotNumber) {
    const int count = ability.IsActive ? ActiveSlots : PasiveSlots;
    if (slotNumber < 0 || slotNumber >= count) {
        engine::Log::Error("abilities: no " + std::string(ability.IsActive ? "active" : "passive") + " slot " +
                           std::to_string(slotNumber) + " for item " + std::to_string(ability.ID));
        return;
    }
    engine::Ref<items_shop::GameItemAbility>& slot = ability.IsActive
                                                         ? ActiveAbilities()[static_cast<size_t>(slotNumber)]
                                                         : PasiveAbilities()[static_cast<size_t>(slotNumber)];
    // The old reference is copied before the slot is overwritten, as it is still needed for
    // Disable. Disabling comes before enabling, so putting an ability into the slot it already
    // holds leaves it enabled.
    engine::Ref<items_shop::GameItemAbility> old = slot;
    slot.Reset(&ability);
    if (items_shop::GameItemAbility* displaced = old.Get()) displaced->Disable();
    ability.Enable();
    SaveAbilities();
}

void PlayerAbilityManager::RemoveAbility(items_shop::GameItemAbility& ability) {
    // The slot is found by identifier, while Disable is called on the object passed in. An ability
    // that is in no slot is not disabled.
    const int index = GetSlotIndex(ability);
    if (index >= 0) {
        if (ability.IsActive)
            ActiveAbilities()[static_cast<size_t>(index)].Reset();
        else
            PasiveAbilities()[static_cast<size_t>(index)].Reset();
        ability.Disable();
    }
    SaveAbilities();
}

bool PlayerAbilityManager::SkinCanBeRemoved(const items_shop::GameItemSkin& skin,
                                            const items_shop::GameItemAbility* ability) {
    // Both lists must be free of the skin: one other equipped ability that names it, active or
    // passive, is enough to keep it.
    return !Lists(ActiveAbilities(), skin, ability) && !Lists(PasiveAbilities(), skin, ability);
}

void PlayerAbilityManager::SaveAbilities() {
    items_shop::Loadout& loadout = items_shop::PlayerStoreProfile::CurrentLoadout();
    Write(ActiveAbilities(), loadout.ActiveSuperpowers);
    Write(PasiveAbilities(), loadout.PasiveSuperpowers);
    // The loadout was changed in place through the reference; this call hands it over for saving.
    items_shop::PlayerStoreProfile::SaveLoadout(loadout);
}

}  // namespace game::combat
