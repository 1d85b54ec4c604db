/*
 * Plays the showcase as one routine that picks a hero list, hides the models of both lists and
 * then drops the chosen ones in list order, suspended between one model and the next.
 */
#include "frontend/showcase/anim_main_ctrl.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "items_shop/ab_test/ab_test_configure.h"

namespace game::frontend {

void AnimMainCtrl::Initialize() {
    StartRoutine(Landing());
}

engine::Routine AnimMainCtrl::Landing() {
    animsMain = items_shop::ABTestConfigure::CfCharacter() ? list1 : list2;
    for (const auto* list : {&list1, &list2})
        for (const engine::Ref<engine::GameObject>& model : *list)
            if (engine::GameObject* m = model.Get()) m->SetActive(false);
    // The loop walks its own copy because it is suspended between models: another Initialize could
    // assign animsMain meanwhile and invalidate iterators into it.
    const std::vector<engine::Ref<engine::GameObject>> order = animsMain;
    for (const engine::Ref<engine::GameObject>& model : order) {
        if (engine::GameObject* m = model.Get()) {
            m->SetActive(true);
            if (auto* animator = m->GetComponent<engine::Animator>()) animator->Play("FallingToLanding");
        }
        // An empty reference still takes its half second.
        co_await engine::WaitForSeconds{0.5f};
    }
}

}  // namespace game::frontend
