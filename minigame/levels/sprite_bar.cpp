/*
 * Drives a two-part bar through the x scales of its transforms. UpdateBar sets the fill at once,
 * and Update moves the shrink bar a tenth of the remaining gap whenever the timer has run out.
 */
#include "minigame/levels/sprite_bar.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace game::minigame {

void SpriteBar::UpdateBar(float n) {
    // A negative scale would mirror the fill, so it stops at 0; values above 1 are not capped.
    if (n <= 0) {
        n = 0;
        shrinkTimer = 0.1f;
    }
    GetGameObject().SetActive(true);
    if (engine::Transform* fill = fillbar.Get()) {
        engine::Vector3 scale = fill->LocalScale();
        scale.x = n;
        fill->SetLocalScale(scale);
    }
}

void SpriteBar::Deactive() {
    GetGameObject().SetActive(false);
}

void SpriteBar::Update() {
    engine::Transform* shrink = shrinkBar.Get();
    engine::Transform* fill = fillbar.Get();
    if (shrink == nullptr || fill == nullptr) return;
    if (shrinkTimer > 0) {
        shrinkTimer -= engine::Time::DeltaTime();
        return;
    }
    engine::Vector3 scale = shrink->LocalScale();
    // From 1 towards a fill of 0.5 the steps give 0.95, then 0.905, so the bar slows as it closes
    // in.
    scale.x += (fill->LocalScale().x - scale.x) * 0.1f;
    shrink->SetLocalScale(scale);
    shrinkTimer = shrinkTime;
}

}  // namespace game::minigame
