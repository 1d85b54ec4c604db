#include "items_shop/loadout/player_store_profile.h"

#include "core/persistence/base_profile.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"

namespace game::items_shop {

namespace {
struct CurrentLoadoutState {
    Loadout loadout;
};

// A first start wears nothing in any of the body and accessory slots.
Loadout NewLoadout() {
    Loadout loadout;
    for (const char* key : {"HeadID",         "FaceID",
                            "BodyID",         "ArmsID",
                            "ForearmsID",     "HandsID",
                            "UpperLegsID",    "LowerLegsID",
                            "FootsID",        "HatID",
                            "GlassID",        "MaskID",
                            "LeftBraceletID", "RightBraceletID",
                            "LeftHuckleID",   "RightHuckleID",
                            "LeftPalmID",     "RightPalmID",
                            "LeftToeID",      "RightToeID",
                            "ExternalBodyID", "ExternalForearmsID",
                            "ExternalFootsID"}) {
        loadout.Skin[key] = 0;
    }
    return loadout;
}
}  // namespace

Loadout& PlayerStoreProfile::CurrentLoadout() {
    return engine::Instance<CurrentLoadoutState>::Require().loadout;
}

void PlayerStoreProfile::SaveLoadout(const Loadout& loadout) {
    core::BaseProfile::StoreValue(loadout, loadoutSavingKey);
}

void PlayerStoreProfile::LoadLoadout() {
    std::optional<Loadout> stored;
    if (core::BaseProfile::HasKey(loadoutSavingKey))
        stored = core::BaseProfile::ResolveValueWitoutDefault<Loadout>(loadoutSavingKey);
    if (stored) {
        CurrentLoadout() = std::move(*stored);
        return;
    }
    engine::Log::Warning("Cant find saved loadout. Creating new one.");
    CurrentLoadout() = NewLoadout();
}

void PlayerStoreProfile::ClearLoadout() {
    core::BaseProfile::ClearValue(loadoutSavingKey);
}

}  // namespace game::items_shop
