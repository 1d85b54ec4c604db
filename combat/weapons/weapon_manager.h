#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"
#include "vocabulary/combat/weapon_types.h"

namespace engine {
class Transform;
}

namespace game::player {
class GunSFX;
}

namespace game::combat {

// The scene's holder of the three muzzle-flash emitters (and the weapon choice panel); every
// gun's shot flashes and traces through it.
class WeaponManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static WeaponManager* Instance();
    static WeaponManager* InstanceOrNull();
    static bool InstanceExists();

    // The emitter of the kind flashes at the parent, along its forward axis; None shows nothing.
    void StartShootSFX(engine::Transform& parent, ShotSFXType type);
    player::GunSFX* GetShotSFX(ShotSFXType type) const;
    void StopShootSFX() { isFlashing = false; }
    // The emitters back under the manager.
    void ResetShootSFX();
    // A tracer from the parent along the direction (the template and length change nothing).
    void StartTraceSfx(engine::Transform* parent, const engine::Prefab& tracer, engine::Vector3 shootDirection,
                       float traceLength);
    // Hides the weapon choice panel and resumes the game.
    void CloseWeaponPanel();

    engine::Ref<player::GunSFX> GunShotSfx;
    engine::Ref<player::GunSFX> LaserShotSfx;
    engine::Ref<player::GunSFX> AlternativeLaserShotSfx;
    bool DoFlash = true;
    float FlashDuration = 0.1f;
    engine::Ref<engine::GameObject> chooseWeaponPanel;
    float flashTimeout = 0;
    bool isFlashing = false;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game::combat
