#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/ray.h"
#include "player/world/cast_result.h"

namespace engine {
class Camera;
class Collider;
class Image;
class RectTransform;
class Toggle;
class Transform;
}  // namespace engine

namespace game::combat {
class RangedWeapon;
}

namespace game::player {

class HitEntity;
class Player;

// The crosshair on the screen, the auto-aim target of the player's gun, and the one place where
// shots become rays: every gun of the player, the vehicle guns and the rope aim through it.
class TargetManager : public engine::Behaviour {
public:
    static constexpr const char* AutoAimKey = "AutoAim";

    using Behaviour::Behaviour;

    // The manager set at creation; null before.
    static TargetManager* Instance();
    static TargetManager* InstanceOrNull();
    static bool InstanceExists();

    // Auto-aim from the profile, defaulting to the remote setting "cf_auto_aim" = 1.
    void LoadAutoAim();
    // The target's aim offset in world axes (x along its right, y its up, z its forward); zero
    // without a target. The camera looks at the target's aim point through it.
    engine::Vector3 TargetLocalOffset() const;

    int32_t AimingLayerMask = 0;
    int32_t ShootingLayerMask = 0;
    bool HideCrosshair = false;
    bool UseAutoAim = false;
    bool MoveCrosshair = true;
    bool ColorCrosshair = true;
    engine::Ref<engine::Transform> AutoAimTarget;

    // ---- Crosshair, auto-aim search and shot casts ----
    // The smoothed crosshair position (a screen point), where the rope aims.
    engine::Vector3 RopeAimPosition() const { return ropeAimPosition; }
    // Where the crosshair image is now (a screen point).
    engine::Vector3 CurrCrosshairPosition() const;
    // Stores UseAutoAim under "AutoAim".
    void SaveAutoAim();
    // Flips auto-aim, shows it on the toggle, puts the crosshair back at rest and saves.
    void ChangeAutoAim();
    // The auto-aim search (run every aimingUpdateRate seconds).
    void SlowUpdate();
    // A shot of customWeapon (or the player's gun) through the crosshair at its attack distance.
    CastResult& ShootFromCamera(HitEntity* owner, engine::Vector3 scatterVector, combat::RangedWeapon* customWeapon);
    // A shot through the crosshair: the aim point under it, the ray from the muzzle (or, for a
    // humanoid, the body's hold point) toward it, the scatter added; the unit direction comes
    // out in shotDirVector. A distance of 0 or less reaches the camera's far clip.
    CastResult& ShootFromCamera(HitEntity* owner, engine::Vector3 scatterVector, engine::Vector3& shotDirVector,
                                float maxShotDistance, combat::RangedWeapon* customWeapon, bool humanoidShoot);
    // Casts the ray on ShootingLayerMask for the owner; a hostile car's driver within 4 m
    // behind the hit is struck instead of the car.
    CastResult& CastWithRay(HitEntity* owner, engine::Ray ray, float maxDistance);
    // From the owner's position raised by HumanoidWeaponHoldPosition (world axes).
    CastResult& ShootAt(HitEntity* owner, engine::Vector3 direction, float maxShootDistance);
    CastResult& ShootFromAt(HitEntity* owner, engine::Vector3 fromPos, engine::Vector3 direction,
                            float maxShootDistance);
    // The camera ray through the crosshair's rest position.
    engine::Ray GetCameraScreenPointToRay() const;

    float halfExtent = 30;
    engine::Ref<engine::Image> CrosshairImage;
    engine::Color CrosshairColor{1, 1, 1, 1};
    engine::Ref<engine::RectTransform> CrosshairStart;
    float autoAimPositioningSpeed = 1;
    float aimingUpdateRate = 0.5f;
    engine::Vector3 crosshairImagePosition{0, 0, 0};
    engine::Ref<engine::Toggle> AutoAimToggle;
    engine::Ref<engine::Camera> Camera;
    engine::Vector3 HumanoidWeaponHoldPosition{0, 1, 0};
    engine::Vector3 ropeAimPosition{0, 0, 0};
    engine::Ref<player::Player> player;
    engine::Vector3 autoAimOffset{0, 0, 0};

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The crosshair's rest position (a screen point); the screen's centre without one.
    engine::Vector3 RestPosition() const;
    void CrosshairUpdate();
    void PlaceCrosshair(engine::Vector3 position);
    float FarClip() const;

    CastResult castResult;
    std::array<engine::Collider*, 10> ar{};
    int chatacterLayerNumber = -1;
};

}  // namespace game::player
