/*
 * Moves the loadout in use between memory and the profile store. The static functions work on a
 * state registered separately from the component, so they do not go through a PlayerStoreProfile
 * object.
 */
#include "items_shop/loadout/player_store_profile.h"

#include "core/persistence/base_profile.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"

namespace game::items_shop {

namespace {
struct CurrentLoadoutState {
    Loadout loadout;
};
}  // namespace

PlayerStoreProfile* PlayerStoreProfile::Instance() {
    return &engine::Instance<PlayerStoreProfile>::Require("PlayerStoreProfile is not initialized");
}

PlayerStoreProfile* PlayerStoreProfile::InstanceOrNull() {
    return engine::Instance<PlayerStoreProfile>::Get();
}

bool PlayerStoreProfile::InstanceExists() {
    return engine::Instance<PlayerStoreProfile>::Exists();
}

void PlayerStoreProfile::Awake() {
    engine::Instance<PlayerStoreProfile>::Claim(*this);
}

// Loading and clearing assign into this same object, so a held reference sees the new contents,
// but iterators into its maps must not be kept across them.
Loadout& PlayerStoreProfile::CurrentLoadout() {
    return engine::Instance<CurrentLoadoutState>::Require().loadout;
}

void PlayerStoreProfile::SaveLoadout(const Loadout& loadout) {
    core::BaseProfile::StoreValue(loadout, loadoutSavingKey);
}

void PlayerStoreProfile::LoadLoadout() {
    std::optional<Loadout> stored;
    // Checked first because the read has no default; a missing key and an empty result both lead
    // to the new loadout below.
    if (core::BaseProfile::HasKey(loadoutSavingKey))
        stored = core::BaseProfile::ResolveValueWitoutDefault<Loadout>(loadoutSavingKey);
    if (stored) {
        CurrentLoadout() = std::move(*stored);
        return;
    }
    engine::Log::Warning("Cant find saved loadout. Creating new one.");
    CurrentLoadout() = Loadout::New();
}

void PlayerStoreProfile::ClearLoadout() {
    core::BaseProfile::ClearValue(loadoutSavingKey);
    CurrentLoadout() = Loadout::New();
}

}  // namespace game::items_shop
