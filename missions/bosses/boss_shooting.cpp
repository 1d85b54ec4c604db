/*
 * Attacks in two steps: Atack stores the weapon index and starts that weapon's clip, then the
 * clip's callback runs ActionHandler, which looks the weapon up again by the stored index and
 * fires it.
 */
#include "missions/bosses/boss_shooting.h"

#include "engine/core/log.h"
#include "missions/bosses/boss_animation_controller.h"
#include "missions/bosses/boss_manager.h"
#include "missions/bosses/boss_weapons.h"

namespace game::missions {

void BossShooting::Atack(int32_t weaponIndex) {
    m_WeaponIndex = weaponIndex;
    if (weaponIndex < 0 || weaponIndex >= static_cast<int32_t>(weapons.size())) {
        // Asked every frame by the attack state: said once.
        if (!warnedMissingWeapon)
            engine::Log::Warningf("BossShooting: no weapon {} (of {})", weaponIndex, weapons.size());
        warnedMissingWeapon = true;
        return;
    }
    BossWeapon* weapon = weapons[static_cast<size_t>(weaponIndex)].Get();
    BossAnimationController* animation = m_AnimationController.Get();
    if (weapon == nullptr || animation == nullptr) return;
    // Makes repeated requests harmless: while a clip plays or the weapon is not ready, nothing
    // restarts.
    if (animation->ActionIsPlaying() || !weapon->IsReady() || weapon->weaponAnimationClip.name.empty()) return;
    animation->PlayAction(weapon->weaponAnimationClip, [this] { ActionHandler(); });
}

void BossShooting::ActionHandler() {
    engine::Log::Info("ActionHandler !!!");
    // The index is stored before Atack checks its range, so it has to be checked again here.
    if (m_WeaponIndex < 0 || m_WeaponIndex >= static_cast<int32_t>(weapons.size())) return;
    BossWeapon* weapon = weapons[static_cast<size_t>(m_WeaponIndex)].Get();
    if (weapon == nullptr || weapon->weaponShotClip == nullptr || !weapon->IsReady()) return;
    // The audio source is optional; without one the shot is silent.
    if (engine::AudioSource* audio = m_ShootingAudio.Get()) audio->PlayOneShot(weapon->weaponShotClip);
    weapon->Shot(1, manager.Get());
}

}  // namespace game::missions
