/*
 * Reports a character walking into the collider, recognised by a CharacterSensor on the entering
 * object.
 */
#include "missions/bosses/trigger_point.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "player/movement/character_sensor.h"

namespace game::missions {

void TriggerPoint::OnEnable() {
    // A collider assigned beforehand is kept.
    if (!m_Collider) m_Collider.Reset(GetGameObject().GetComponent<engine::Collider>());
}

void TriggerPoint::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().GetComponent<player::CharacterSensor>() == nullptr) return;
    if (triggered && m_Once) return;
    // State changes before the event goes out, so a handler that calls Reset leaves the trigger
    // armed.
    triggered = true;
    if (m_Once) {
        if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(false);
    }
    m_OnCharacterEnter.Invoke();
}

void TriggerPoint::Reset() {
    triggered = false;
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(true);
    m_OnTriggerReset.Invoke();
}

}  // namespace game::missions
