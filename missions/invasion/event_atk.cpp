/*
 * Registers both event names as callable methods and forwards them to the character's PlayHitFx,
 * doing nothing while no character is set. The registered texts must match the clip's event names.
 */
#include "missions/invasion/event_atk.h"

#include "missions/invasion/base_character.h"

namespace game::missions {

EventAtk::EventAtk(engine::GameObject& owner) : Behaviour(owner) {
    SetMethod("OnHit", [this] { OnHit(); });
    SetMethod("Attack", [this] { Attack(); });
}

void EventAtk::OnHit() {
    if (BaseCharacter* character = toiletEnemy.Get()) character->PlayHitFx();
}

void EventAtk::Attack() {
    if (BaseCharacter* character = toiletEnemy.Get()) character->PlayHitFx();
}

}  // namespace game::missions
