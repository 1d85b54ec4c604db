/*
 * Ties a controller to the body it drives and, when both animators are present, hands the lender's
 * controller asset to the body's; DeInit clears the tie and the flag.
 */
#include "city/npc/base_controller_npc.h"

#include "city/npc/base_npc.h"
#include "engine/animation/animator.h"

namespace game::city {

void BaseControllerNPC::Init(BaseNPC& controlledNPC) {
    currentControlledNpc.Reset(&controlledNPC);
    isInited = true;
    const engine::Animator* lender = AnimatorWithController.Get();
    engine::Animator* own = controlledNPC.NPCAnimator.Get();
    if (lender != nullptr && own != nullptr) own->SetController(lender->Controller());
}

void BaseControllerNPC::DeInit() {
    currentControlledNpc.Reset();
    isInited = false;
}

}  // namespace game::city
