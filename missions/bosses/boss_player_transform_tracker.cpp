/*
 * Puts its own transform into the shared player decision when enabled, unless one is already
 * there.
 */
#include "missions/bosses/boss_player_transform_tracker.h"

#include "missions/bosses/boss_decisions.h"

namespace game::missions {

void PlayerTransformTracker::OnEnable() {
    if (decision && !decision->m_PlayerTransform) decision->m_PlayerTransform.Reset(&GetTransform());
}

}  // namespace game::missions
