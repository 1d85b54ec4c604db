#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game::minigame {

// The bonus buttons' swinging arrow: its place on x picks the multiplier, 2 at the ends to 5
// in the middle; it swings only while its popup is shown.
class SpinX : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The multiplier at an arrow position.
    static int Multiplier(float x);

    bool isSpin = true;
    bool isLeft = false;
    float speedSpin = 300;
    int countBonus = 2;
    int hoz = -1;
    float posMax = 200;
    float posMin = -200;
    engine::Ref<engine::Transform> ArrowObj;
    engine::Ref<engine::Text> countBonusTxt;

protected:
    void Update() override;
};

}  // namespace game::minigame
