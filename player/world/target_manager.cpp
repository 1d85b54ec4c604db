/*
 * Searches for an auto-aim target, moves the crosshair toward it and turns shots into physics
 * rays. SlowUpdate, on a repeating timer, picks AutoAimTarget and its offset; each frame Update
 * eases ropeAimPosition toward crosshairImagePosition, and CrosshairUpdate then sets the next goal
 * and colour from that target. Camera shots are aimed through the crosshair's current screen
 * position, so auto-aim bends them by moving the image. The shot methods return a reference to the
 * one shared castResult, so a caller must read or copy it before the next shot.
 */
#include "player/world/target_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "camera_controls/camera/camera_manager.h"
#include "city/npc/base_npc.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "core/persistence/base_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/geometry_utility.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "vehicles/body/vehicle_status.h"
#include "vocabulary/city/faction.h"

namespace game::player {

TargetManager* TargetManager::Instance() {
    return engine::Instance<TargetManager>::Get();
}

TargetManager* TargetManager::InstanceOrNull() {
    return engine::Instance<TargetManager>::Get();
}

bool TargetManager::InstanceExists() {
    return engine::Instance<TargetManager>::Exists();
}

void TargetManager::Awake() {
    engine::Instance<TargetManager>::Claim(*this);
    // Looked up once for the driver search in CastWithRay, which is skipped while this number is
    // negative, as it is until here.
    chatacterLayerNumber = engine::LayerMask::NameToLayer("Character");
}

void TargetManager::LoadAutoAim() {
    const bool remote = engine::Settings::GetInt("cf_auto_aim", 0) == 1;
    UseAutoAim = core::BaseProfile::ResolveValue<bool>(AutoAimKey, remote);
    // Set without notifying, so that showing the loaded state does not run the toggle's change
    // listeners.
    if (engine::Toggle* toggle = AutoAimToggle.Get()) toggle->SetIsOnWithoutNotify(UseAutoAim);
}

// ---- Crosshair, auto-aim search and shot casts ----

namespace {
constexpr float kMinDirection = 0.00001f;
const engine::Color kTargetColor{1, 0, 0, 1};

// Shorter vectors than kMinDirection give zero instead of a division by almost nothing: (0, 0, 2)
// becomes (0, 0, 1), while (0, 0, 0.000001) becomes (0, 0, 0). Callers must therefore expect a
// zero direction.
engine::Vector3 NormalizedOrZero(engine::Vector3 v) {
    const float length = engine::Magnitude(v);
    return length < kMinDirection ? engine::Vector3(0, 0, 0) : v / length;
}

bool IsToilet(const HitEntity& entity) {
    return entity.Faction == city::Faction::Toilet;
}
}  // namespace

void TargetManager::Start() {
    if (PlayerManager* players = PlayerManager::Instance()) player = players->Player;
    castResult = CastResult{};
    // A camera assigned beforehand is kept; the camera manager is asked only when there is none.
    if (!Camera) {
        if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance()) {
            Camera = cameras->MainCamera;
        }
    }
    if (!CrosshairImage) engine::Log::Warning("Crosshair Image is not set!");
    // The search needs both the image and its rest marker. Without either, no timer is started,
    // the stored choice is not loaded and auto-aim is switched off without saving that.
    if (CrosshairImage && CrosshairStart) {
        crosshairImagePosition = RestPosition();
        InvokeRepeating("SlowUpdate", 0, aimingUpdateRate, [this] { SlowUpdate(); });
        LoadAutoAim();
    } else {
        UseAutoAim = false;
    }
}

engine::Vector3 TargetManager::RestPosition() const {
    if (const engine::RectTransform* rest = CrosshairStart.Get()) return rest->GetTransform().Position();
    if (const engine::Camera* camera = Camera.Get()) {
        // The cast comes before the division to keep half pixels: 1920 x 1081 gives (960, 540.5,
        // 0).
        return {static_cast<float>(camera->PixelWidth()) / 2, static_cast<float>(camera->PixelHeight()) / 2, 0};
    }
    return {0, 0, 0};
}

engine::Vector3 TargetManager::TargetLocalOffset() const {
    const engine::Transform* target = AutoAimTarget.Get();
    if (target == nullptr) return {0, 0, 0};
    // The axes are unit vectors, so the offset turns with the target but ignores its scale. With a
    // target facing world +x, an offset of (0, 0, 1) becomes (1, 0, 0).
    return target->Right() * autoAimOffset.x + target->Up() * autoAimOffset.y + target->Forward() * autoAimOffset.z;
}

engine::Vector3 TargetManager::CurrCrosshairPosition() const {
    if (const engine::Image* image = CrosshairImage.Get()) return image->GetTransform().Position();
    // Without an image, shots still get a screen point to aim through.
    return RestPosition();
}

void TargetManager::PlaceCrosshair(engine::Vector3 position) {
    if (engine::Image* image = CrosshairImage.Get()) image->GetTransform().SetPosition(position);
}

void TargetManager::SaveAutoAim() {
    core::BaseProfile::StoreValue(UseAutoAim, AutoAimKey);
}

void TargetManager::ChangeAutoAim() {
    UseAutoAim = !UseAutoAim;
    if (engine::Toggle* toggle = AutoAimToggle.Get()) toggle->SetIsOnWithoutNotify(UseAutoAim);
    // Update moves the image only while auto-aim is on, so after switching off it would stay where
    // the last target drew it unless it is put back here.
    if (CrosshairStart) PlaceCrosshair(RestPosition());
    SaveAutoAim();
}

float TargetManager::FarClip() const {
    const engine::Camera* camera = Camera.Get();
    return camera != nullptr ? camera->farClipPlane : 1000.0f;
}

void TargetManager::SlowUpdate() {
    // Dropped before any check, so that each early return below leaves no target instead of one
    // from an earlier search.
    AutoAimTarget.Reset();
    const Player* body = player.Get();
    if (!IsActiveAndEnabled() || !UseAutoAim || body == nullptr) return;
    const combat::WeaponController* weapons = const_cast<Player*>(body)->WeaponController();
    // Only a ranged weapon in hand gets a target; with anything else the search ends here.
    if (weapons == nullptr || dynamic_cast<const combat::RangedWeapon*>(weapons->CurrentWeapon()) == nullptr) return;
    const engine::Camera* camera = Camera.Get();
    if (camera == nullptr) return;

    const engine::Vector3 position = body->GetTransform().Position();
    const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(*camera);
    // Fills at most the ten slots of ar and returns how many were used. Slots past that number can
    // still hold colliders of an earlier query, so the loops must stop at found.
    const int found = engine::Physics::OverlapSphereNonAlloc(position, halfExtent, ar, AimingLayerMask);

    // Toilet enemies and fighting NPCs first, each group in query order.
    std::array<engine::Collider*, 10> ordered{};
    size_t count = 0;
    // A collider matches exactly one of the two passes, so count cannot exceed found and ordered
    // cannot overflow. If A and C are ordinary and B is a toilet, the query order A, B, C becomes
    // B, A, C.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < found; ++i) {
            engine::Collider* collider = ar[static_cast<size_t>(i)];
            if (collider == nullptr) continue;
            const HitEntity* entity = collider->GetGameObject().GetComponent<HitEntity>();
            const city::BaseNPC* npc = collider->GetGameObject().GetComponentInParent<city::BaseNPC>(true);
            const bool first = (entity != nullptr && IsToilet(*entity)) ||
                               (npc != nullptr && npc->CurrentControllerType() == city::NPCControllerType::Smart);
            if (first == (pass == 0)) ordered[count++] = collider;
        }
    }

    // Sight rays and distances start one unit above the player's position, not at the feet.
    const engine::Vector3 origin = position + engine::Vector3(0, 1, 0);
    float best = 1000;
    for (size_t i = 0; i < count; ++i) {
        engine::Collider* collider = ordered[i];
        HitEntity* entity = collider->GetGameObject().GetComponent<HitEntity>();
        if (entity == nullptr || !entity->GetGameObject().ActiveInHierarchy() || entity->IsDead()) continue;
        // Targets whose bounds lie outside the camera's view are passed over, even when they are
        // near the player.
        if (!engine::GeometryUtility::TestPlanesAABB(planes, collider->GetBounds())) continue;
        const engine::Vector3 aim = entity->GetTransform().Position() + entity->NPCShootVectorOffset();
        if (!engine::Physics::Raycast(origin, aim - origin, halfExtent, ShootingLayerMask)) continue;
        if (!IsToilet(*entity) && entity->GetGameObject().GetComponentInParent<city::BaseNPC>(true) == nullptr)
            continue;
        const float distance = engine::Distance(origin, entity->GetTransform().Position());
        // A later candidate must be strictly closer to win, so the order built above settles ties:
        // of two at distance 12, the earlier one stays.
        if (distance < best) {
            AutoAimTarget.Reset(&entity->GetTransform());
            autoAimOffset = entity->NPCShootVectorOffset();
            best = distance;
        }
    }
}

void TargetManager::Update() {
    // The share of the remaining gap covered in this frame: speed 1 and a frame of 0.02 s cover 2
    // percent. The clamp makes a very long frame land on the goal instead of overshooting it.
    const float t = engine::Clamp01(autoAimPositioningSpeed * engine::Time::DeltaTime());
    // The goal was set by CrosshairUpdate in the previous frame. The easing runs with auto-aim off
    // too, so the rope's aim point keeps following the rest position.
    ropeAimPosition = ropeAimPosition + (crosshairImagePosition - ropeAimPosition) * t;
    if (UseAutoAim) PlaceCrosshair(ropeAimPosition);
    CrosshairUpdate();
}

void TargetManager::CrosshairUpdate() {
    engine::Image* image = CrosshairImage.Get();
    if (HideCrosshair) {
        if (image != nullptr && image->Enabled()) image->SetEnabled(false);
        // While hidden, the goal is not recomputed, so crosshairImagePosition keeps its last value
        // and Update goes on easing toward it.
        return;
    }
    if (image != nullptr) image->SetEnabled(true);
    const engine::Transform* target = AutoAimTarget.Get();
    const engine::Camera* camera = Camera.Get();
    // Starts from the normal colour on each call, so that losing the target takes the red away
    // again.
    engine::Color color = CrosshairColor;
    if (target != nullptr && UseAutoAim && camera != nullptr) {
        if (MoveCrosshair) {
            engine::Vector3 screen = camera->WorldToScreenPoint(target->Position() + TargetLocalOffset());
            // WorldToScreenPoint puts the depth in z; the crosshair goal is a flat screen point,
            // so the depth is dropped.
            screen.z = 0;
            crosshairImagePosition = screen;
        } else {
            crosshairImagePosition = RestPosition();
        }
        if (ColorCrosshair) color = kTargetColor;
    } else {
        crosshairImagePosition = RestPosition();
    }
    if (image != nullptr) image->color = color;
}

CastResult& TargetManager::ShootFromCamera(HitEntity* owner, engine::Vector3 scatterVector,
                                           combat::RangedWeapon* customWeapon) {
    engine::Vector3 discarded{0, 0, 0};
    // Without a customWeapon the distance is 0, which the full overload turns into the far clip
    // distance. Passing false for humanoidShoot starts the ray at the muzzle, so owner may be
    // null.
    const float distance = customWeapon != nullptr ? customWeapon->AttackDistance : 0.0f;
    return ShootFromCamera(owner, scatterVector, discarded, distance, customWeapon, false);
}

CastResult& TargetManager::ShootFromCamera(HitEntity* owner, engine::Vector3 scatterVector,
                                           engine::Vector3& shotDirVector, float maxShotDistance,
                                           combat::RangedWeapon* customWeapon, bool humanoidShoot) {
    const float far = FarClip();
    if (maxShotDistance <= 0) maxShotDistance = far;
    combat::RangedWeapon* weapon = customWeapon;
    if (weapon == nullptr) {
        if (Player* body = player.Get()) {
            if (combat::WeaponController* weapons = body->WeaponController())
                weapon = dynamic_cast<combat::RangedWeapon*>(weapons->CurrentWeapon());
        }
    }
    const engine::Camera* camera = Camera.Get();
    // Only a humanoid's shot starts from its owner's body; a vehicle gun may shoot unowned.
    if (weapon == nullptr || camera == nullptr || (humanoidShoot && owner == nullptr)) {
        engine::Log::Error("TargetManager: a shot from the camera needs a camera, a gun and, held, an owner");
        // Cleared so that the caller does not read the previous shot's hit. shotDirVector is left
        // as the caller passed it.
        castResult = CastResult{};
        return castResult;
    }

    const engine::Transform& muzzle = weapon->Muzzle ? *weapon->Muzzle : weapon->GetTransform();
    // The point under the crosshair, past whatever belongs to the gun's own vehicle or body: the
    // camera behind a tank looks through its hull and turret.
    const engine::Ray view = camera->ScreenPointToRay(CurrCrosshairPosition());
    // Used when the view ray meets nothing but the gun's own parts: a point at the far clip
    // distance.
    engine::Vector3 aimPoint = view.GetPoint(far);
    std::array<engine::RaycastHit, 8> aimHits;
    const int aimCount = engine::Physics::RaycastNonAlloc(view.origin, view.direction, aimHits, far, ShootingLayerMask);
    float nearest = far;
    // The hits come in no promised order, so the nearest is picked by distance. With the own hull
    // at 3, a wall at 40 and a tree at 25, the hull is skipped for sharing the muzzle's root and
    // the tree gives the aim point.
    for (int i = 0; i < aimCount; ++i) {
        const engine::RaycastHit& hit = aimHits[static_cast<size_t>(i)];
        if (hit.collider == nullptr || &hit.collider->GetTransform().Root() == &muzzle.Root()) continue;
        if (hit.distance < nearest) {
            nearest = hit.distance;
            aimPoint = hit.point;
        }
    }

    engine::Vector3 origin;
    if (humanoidShoot) {
        const engine::Transform& body = owner->GetTransform();
        // Only the muzzle's sideways offset is kept; height comes from the hold position and depth
        // is zero. A muzzle at (0.3, 1.4, 0.8) in body space with a hold height of 1 starts the
        // ray at (0.3, 1, 0), so something standing between body and muzzle can still be hit.
        const float sideways = body.InverseTransformPoint(muzzle.Position()).x;
        origin = body.TransformPoint({sideways, HumanoidWeaponHoldPosition.y, 0});
    } else {
        origin = muzzle.Position();
    }
    engine::Vector3 direction = NormalizedOrZero(aimPoint - origin);
    // A negative dot product means that the aim point lies more than 90 degrees away from where
    // the muzzle points, as when it is closer than the gun's tip. The shot then follows the
    // camera's forward, unless the weapon ignores its muzzle direction.
    if (!weapon->IgnoreMuzzleDirection && engine::Dot(direction, muzzle.Forward()) < 0) {
        direction = camera->GetTransform().Forward();
    }
    // Scatter is added to a unit vector, so it acts as an angle whatever the range: 0.1 sideways
    // turns the shot by about 5.7 degrees.
    direction = NormalizedOrZero(direction + scatterVector);
    shotDirVector = direction;
    return CastWithRay(owner, engine::Ray{origin, direction}, maxShotDistance);
}

CastResult& TargetManager::CastWithRay(HitEntity* owner, engine::Ray ray, float maxDistance) {
    if (maxDistance <= 0) maxDistance = FarClip();
    // The result is first filled in as a miss, ending at the ray's full length: from (0, 1, 0)
    // along (0, 0, 1) for 50, HitPosition is (0, 1, 50). The steps below overwrite only what a hit
    // changes.
    castResult.TargetObject.Reset();
    castResult.HitEntity.Reset();
    castResult.TargetType = TargetType::None;
    castResult.HitVector = ray.direction;
    castResult.RayLength = maxDistance;
    castResult.HitPosition = ray.GetPoint(maxDistance);

    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, maxDistance, ShootingLayerMask)) return castResult;
    engine::GameObject& object = hit.collider->GetGameObject();
    castResult.TargetObject.Reset(&object);
    castResult.TargetType = TargetType::Default;
    castResult.HitPosition = hit.point;
    castResult.RayLength = engine::Distance(ray.origin, hit.point);

    HitEntity* entity = object.GetComponent<HitEntity>();
    // Hitting the owner counts as a plain obstacle: TargetObject is set, but the type stays
    // Default and HitEntity stays empty.
    if (entity != nullptr && entity == owner) return castResult;
    castResult.HitEntity.Reset(entity);
    // Without an owner nothing is friendly, so any living entity becomes an Enemy. A dead or
    // friendly one is still reported in HitEntity, with the type left at Default.
    const bool friendly =
        entity != nullptr && owner != nullptr && combat::Weapon::IsFriendly(owner->Faction, entity->Faction);
    if (entity != nullptr && !entity->IsDead() && !friendly) {
        castResult.TargetType = TargetType::Enemy;
        if (dynamic_cast<vehicles::VehicleStatus*>(entity) != nullptr && chatacterLayerNumber >= 0) {
            engine::RaycastHit inside;
            // Continues along the shot from the vehicle's surface and sees only the character
            // layer; layer number 8, for example, gives the mask 256. If a driver is found, only
            // HitEntity and HitPosition change, while TargetObject and RayLength still describe
            // the hit on the vehicle.
            if (engine::Physics::Raycast(hit.point, ray.direction, inside, 4, 1 << chatacterLayerNumber)) {
                if (HitEntity* driver = inside.collider->GetGameObject().GetComponent<HitEntity>()) {
                    castResult.HitEntity.Reset(driver);
                    castResult.HitPosition = inside.point;
                }
            }
        }
    }
    return castResult;
}

CastResult& TargetManager::ShootAt(HitEntity* owner, engine::Vector3 direction, float maxShootDistance) {
    const engine::Vector3 from =
        (owner != nullptr ? owner->GetTransform().Position() : engine::Vector3(0, 0, 0)) + HumanoidWeaponHoldPosition;
    return ShootFromAt(owner, from, direction, maxShootDistance);
}

CastResult& TargetManager::ShootFromAt(HitEntity* owner, engine::Vector3 fromPos, engine::Vector3 direction,
                                       float maxShootDistance) {
    // Normalized so that maxShootDistance is measured in world units, whatever length the caller's
    // vector has.
    return CastWithRay(owner, engine::Ray{fromPos, NormalizedOrZero(direction)}, maxShootDistance);
}

engine::Ray TargetManager::GetCameraScreenPointToRay() const {
    const engine::Camera* camera = Camera.Get();
    if (camera == nullptr) return {};
    // Uses the rest position, not the image's current one, so auto-aim does not shift this ray.
    return camera->ScreenPointToRay(RestPosition());
}

}  // namespace game::player
