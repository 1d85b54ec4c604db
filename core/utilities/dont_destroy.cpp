/*
 * Keeps the first claimed object alive across scene loads and destroys the object of a later
 * claimant.
 */
#include "core/utilities/dont_destroy.h"

#include "engine/core/game_object.h"
#include "engine/scenes/scene_system.h"

namespace game::core {

void DontDestroy::Awake() {
    if (!engine::Instance<DontDestroy>::ClaimFirst(*this)) {
        engine::Destroy(&GetGameObject());
        return;
    }
    engine::DontDestroyOnLoad(GetGameObject());
}

}  // namespace game::core
