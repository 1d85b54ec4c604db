/*
 * Swings an arrow along x between two limits and turns its place into the multiplier shown on the
 * label.
 */
#include "minigame/ui/spin_x.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"

namespace game::minigame {

// Tested from the ends inward: 120 gives 3, 0 gives 5, and -90 gives 4 because the left band
// starts at -90.1.
int SpinX::Multiplier(float x) {
    if (x <= -150 || x >= 150) return 2;
    if (x >= 91 || x <= -90.1f) return 3;
    if (x <= -30 || x >= 30) return 4;
    return 5;
}

void SpinX::Update() {
    engine::Transform* arrow = ArrowObj.Get();
    if (!isSpin || arrow == nullptr) return;
    engine::Vector3 at = arrow->LocalPosition();
    // isLeft is true while hoz is 1, so each limit turns the arrow once even when a long frame
    // carries it well past.
    if (at.x >= posMax && isLeft) {
        hoz = -1;
        isLeft = false;
    } else if (at.x <= posMin && !isLeft) {
        hoz = 1;
        isLeft = true;
    }
    at.x += engine::Time::DeltaTime() * speedSpin * static_cast<float>(hoz);
    countBonus = Multiplier(at.x);
    arrow->SetLocalPosition(at);
    if (engine::Text* text = countBonusTxt.Get()) text->SetText(fmt::format("X{}", countBonus));
}

}  // namespace game::minigame
