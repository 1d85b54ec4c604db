/*
 * Reaches the smash through the current controller, so the call does nothing when that is not a
 * SmartHumanoidController or has no animation controller.
 */
#include "city/npc/humanoid_npc.h"

#include <vector>

#include "city/combat_ai/smart_humanoid_animation_controller.h"
#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/npc/base_status_npc.h"

namespace game::city {

void HumanoidNPC::Smash() {
    auto* smart = dynamic_cast<SmartHumanoidController*>(CurrentController());
    if (smart == nullptr) return;
    SmartHumanoidAnimationController* animation = smart->AnimationController.Get();
    if (animation == nullptr) return;
    animation->Smash(StatusNpc.Get(), std::vector<engine::GameObject*>{&GetGameObject()});
}

}  // namespace game::city
