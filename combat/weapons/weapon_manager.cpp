/*
 * Shots flash and trace through one scene object, which claims its place as the shared instance
 * when it wakes. Starting a shot restarts a countdown and has the emitter picked by shot type emit
 * at the parent's position; Update then runs the countdown down and clears the flashing flag.
 * Tracers are passed on to the Tracers instance and do not touch that state.
 */
#include "combat/weapons/weapon_manager.h"

#include "combat/weapons/tracers.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "interface/hud/ui_game.h"
#include "player/body/hit_effects.h"

namespace game::combat {

WeaponManager* WeaponManager::Instance() {
    return engine::Instance<WeaponManager>::Get();
}

WeaponManager* WeaponManager::InstanceOrNull() {
    return engine::Instance<WeaponManager>::Get();
}

bool WeaponManager::InstanceExists() {
    return engine::Instance<WeaponManager>::Exists();
}

void WeaponManager::Awake() {
    engine::Instance<WeaponManager>::Claim(*this);
}

void WeaponManager::Update() {
    // With DoFlash off the countdown stands still, so isFlashing stays set until StopShootSFX or
    // ResetShootSFX clears it.
    if (!DoFlash || !isFlashing) return;
    flashTimeout -= engine::Time::DeltaTime();
    // With 0.1 s to run and frames of 0.04 s the timeout goes 0.06, 0.02, -0.02, so the third
    // Update ends the flash.
    if (flashTimeout < 0) isFlashing = false;
}

player::GunSFX* WeaponManager::GetShotSFX(ShotSFXType type) const {
    switch (type) {
        case ShotSFXType::AlternativeLaser:
            return AlternativeLaserShotSfx.Get();
        case ShotSFXType::Laser:
            return LaserShotSfx.Get();
        // None would land here too, which is why StartShootSFX turns it away before asking.
        default:
            return GunShotSfx.Get();
    }
}

void WeaponManager::StartShootSFX(engine::Transform& parent, ShotSFXType type) {
    if (type == ShotSFXType::None) return;
    // Set afresh rather than added to, so rapid fire keeps the flash on without piling up time.
    flashTimeout = FlashDuration;
    isFlashing = true;
    if (player::GunSFX* flash = GetShotSFX(type)) flash->Emit(parent.Position(), parent.Forward());
}

void WeaponManager::ResetShootSFX() {
    isFlashing = false;
    for (player::GunSFX* flash : {GunShotSfx.Get(), LaserShotSfx.Get(), AlternativeLaserShotSfx.Get()}) {
        if (flash != nullptr) flash->GetTransform().SetParent(&GetTransform(), false);
    }
}

void WeaponManager::StartTraceSfx(engine::Transform* parent, const engine::Prefab&, engine::Vector3 shootDirection,
                                  float) {
    Tracers* tracers = Tracers::Instance();
    if (tracers == nullptr || parent == nullptr) return;
    tracers->Shoot(parent->Position(), shootDirection);
}

void WeaponManager::CloseWeaponPanel() {
    if (engine::GameObject* panel = chooseWeaponPanel.Get()) panel->SetActive(false);
    if (interface::UIGame* hud = interface::UIGame::Instance()) hud->Resume();
}

}  // namespace game::combat
