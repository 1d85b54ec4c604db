/*
 * Restores a pooled car interior between uses. Awake walks the door animator's whole hierarchy
 * once and keeps each bone's local pose, and DeInit writes those poses back, so doors left open by
 * one use do not show in the next. Init hands the painted parts to the player's last vehicle for
 * colouring.
 */
#include "vehicles/models/car_specific.h"

#include <functional>

#include "engine/core/game_object.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

void CarSpecific::Awake() {
    engine::Animator* animator = CarAnimator.Get();
    if (animator == nullptr) return;
    // A freshly built interior stands in the template's pose.
    std::function<void(engine::Transform&)> note = [&](engine::Transform& t) {
        // Local values are stored, so they stay valid for the bones below wherever the interior is
        // attached later.
        templatePose.push_back({engine::Ref<engine::Transform>(&t), t.LocalPosition(), t.LocalRotation()});
        for (int i = 0; i < t.ChildCount(); ++i) note(*t.GetChild(i));
    };
    note(animator->GetTransform());
}

void CarSpecific::Init() {
    if (m_Renderers.empty()) return;
    player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    DrivableVehicle* last = interactions != nullptr ? interactions->LastDrivableVehicle.Get() : nullptr;
    if (last != nullptr) last->ChangeColor(m_Renderers);
}

void CarSpecific::DeInit() {
    for (const BonePose& pose : templatePose) {
        if (engine::Transform* bone = pose.bone.Get()) {
            bone->SetLocalPosition(pose.localPosition);
            bone->SetLocalRotation(pose.localRotation);
        }
    }
}

}  // namespace game::vehicles
