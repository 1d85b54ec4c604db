#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::missions {

class BaseCharacter;

// On an enemy's or ally's animated model: the attack clip's events "OnHit" and "Attack" both
// strike through the character's PlayHitFx.
class EventAtk : public engine::Behaviour {
public:
    explicit EventAtk(engine::GameObject& owner);

    void OnHit();
    void Attack();

    engine::Ref<BaseCharacter> toiletEnemy;
};

}  // namespace game::missions
