/*
 * Awake records the shard's rest pose once. Each disable writes that pose back and makes the body
 * kinematic, so physics leaves the shard alone until the next enable hands it over again.
 */
#include "missions/invasion/break_item.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace game::missions {

void BreakItem::Awake() {
    m_InitPos = GetTransform().LocalPosition();
    m_InitRot = GetTransform().LocalEulerAngles();
    m_Rigidbody.Reset(GetGameObject().GetComponent<engine::Rigidbody>());
}

void BreakItem::OnEnable() {
    if (engine::Rigidbody* body = m_Rigidbody.Get()) body->SetIsKinematic(false);
}

void BreakItem::OnDisable() {
    GetTransform().SetLocalPosition(m_InitPos);
    GetTransform().SetLocalEulerAngles(m_InitRot);
    if (engine::Rigidbody* body = m_Rigidbody.Get()) body->SetIsKinematic(true);
}

}  // namespace game::missions
