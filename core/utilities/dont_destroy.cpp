#include "core/utilities/dont_destroy.h"

#include "engine/core/game_object.h"
#include "engine/scenes/scene_system.h"

namespace game::core {

DontDestroy::~DontDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void DontDestroy::Awake() {
    if (instance_ != nullptr && instance_ != this) {
        engine::Destroy(&GetGameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(GetGameObject());
}

}  // namespace game::core
