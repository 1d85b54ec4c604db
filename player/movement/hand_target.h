#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {
class Transform;
}

namespace game::player {

// On a weapon model: moves the left-hand target (and hint) of a hand handler onto the weapon
// each frame while the weapon is shown. Handler is the shooting handler on the player or the
// preview handler in the shop.
template <class Handler>
class HandTarget : public engine::Behaviour {
public:
    using engine::Behaviour::Behaviour;

    engine::Ref<Handler> IKHandler;
    engine::Ref<engine::Transform> LeftHandTargetOnPlayer;
    engine::Ref<engine::Transform> LeftHandHintOnWeapon;
    engine::Ref<engine::Transform> LeftHandHintOnPlayer;

protected:
    void OnEnable() override {
        IKHandler.Reset(engine::FindObjectOfType<Handler>());
        if (Handler* handler = IKHandler.Get()) {
            handler->DoIKAnimation = true;
            LeftHandTargetOnPlayer = handler->leftIKHandTarget;
            LeftHandHintOnPlayer = handler->leftIKHandHint;
        }
    }
    void OnDisable() override {
        if (Handler* handler = IKHandler.Get()) handler->DoIKAnimation = false;
    }
    void Update() override {
        if (engine::Transform* target = LeftHandTargetOnPlayer.Get()) target->SetPosition(GetTransform().Position());
        engine::Transform* hint = LeftHandHintOnPlayer.Get();
        const engine::Transform* onWeapon = LeftHandHintOnWeapon.Get();
        if (hint != nullptr && onWeapon != nullptr) hint->SetPosition(onWeapon->Position());
    }
};

}  // namespace game::player
