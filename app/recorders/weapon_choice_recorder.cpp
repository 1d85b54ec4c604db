/*
 * Adds up how often the weapon panel opened across panels that replace one another. AfterFrame
 * follows one panel through choice_ until it is gone, then finds the next; Write sums both counts.
 */
#include "app/recorders/weapon_choice_recorder.h"

#include "combat/weapons/choose_weapon_panel.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/core/game_object.h"
#include "engine/json/fields.h"
#include "player/body/player.h"

namespace app {

void WeaponChoiceRecorder::AfterFrame(RecorderContext&) {
    // Looked for only while none is known: each city has its own panel.
    if (!choice_) {
        if (auto* choice = engine::FindObjectOfType<game::combat::ChooseWeaponPanel>(true)) {
            // The lost panel's last count is banked before the new one starts: 3 openings on the
            // first and 2 on the second give 3 + 2 = 5.
            earlierOpenings_ += lastOpenings_;
            lastOpenings_ = 0;
            choice_.Reset(choice);
        }
    }
    // Assigned, not added, because counter is the panel's own running total.
    if (const auto* choice = choice_.Get()) lastOpenings_ = choice->counter;
}

void WeaponChoiceRecorder::Write(const RecorderContext& context, engine::Json& s) const {
    const auto* choice = engine::FindObjectOfType<game::combat::ChooseWeaponPanel>(true);
    game::player::Player* body = context.hero.Get();
    const game::combat::WeaponController* weapons = body != nullptr ? body->WeaponController() : nullptr;
    s["weaponChoice"] = {{"openings", earlierOpenings_ + lastOpenings_},
                         {"open", choice != nullptr && choice->GetGameObject().ActiveSelf()},
                         {"slotInHand", weapons != nullptr ? weapons->GetCurrentSlotIndex() : -1}};
}

}  // namespace app
