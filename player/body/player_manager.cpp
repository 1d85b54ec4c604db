/*
 * Keeps one set of references to the current body and a second set to the default one, and moves
 * the first between bodies. Awake fills both through SetDefaultPlayer; SwitchPlayer then points
 * the current set at a new body, and ResetPlayer points it back. The default body and its ragdoll
 * are switched off during a swap instead of destroyed, since the way back needs them. After each
 * change the body's initializer runs, once the references are in place, and the camera follows.
 */
#include "player/body/player_manager.h"

#include <algorithm>

#include "camera_controls/camera/camera_collision.h"
#include "camera_controls/camera/camera_manager.h"
#include "city/npc/driver_status.h"
#include "city/npc/ragdoll_status.h"
#include "combat/heroes/player_character_loader.h"
#include "combat/heroes/player_setuper_helper.h"
#include "combat/heroes/super_kick.h"
#include "combat/skills/player_skill_controller.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "items_shop/stuff/stuff_helper.h"
#include "player/body/player.h"
#include "player/body/player_initializer.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/movement/animation_controller.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::player {

PlayerManager::PlayerManager(engine::GameObject& owner) : Behaviour(owner) {}

// The order matters: EnableSkills is written before SetDefaultPlayer passes it to the skill
// controller, and the hero is loaded before the scene is searched for its body. The interactions
// are set up last, when the current body is known.
void PlayerManager::Awake() {
    engine::Instance<PlayerManager>::ClaimFirst(*this);
    IsTransformerMode = items_shop::ABTestConfigure::IsTransformerGameMode();
    if (combat::PlayerSetuperHelper* record = playerSetupHelper.Get()) record->EnableSkills = IsTransformerMode;
    if (combat::PlayerCharacterLoader* loader = characterLoader.Get()) loader->LoadCharacter();
    SetDefaultPlayer();
    if (PlayerInteractionsManager* interactions = playerInteractionsManager.Get()) interactions->Setup();
}

// ---- The current body ----

combat::PlayerSetuperHelper* PlayerManager::SetupOf(engine::GameObject& body) const {
    if (auto* own = body.GetComponentInChildren<combat::PlayerSetuperHelper>(true)) return own;
    return playerSetupHelper.Get();
}

// The record's initializer wins; without one the body's own component is used, and a body with
// neither is left as it is.
void PlayerManager::RunInitializer(engine::GameObject& body, combat::PlayerSetuperHelper* record) {
    PlayerInitializer* initializer = record != nullptr ? record->Initializer.Get() : nullptr;
    if (initializer == nullptr) initializer = body.GetComponent<PlayerInitializer>();
    if (initializer != nullptr) initializer->Initialize();
}

// With no body in the scene both body references end up empty and the rest is skipped, so callers
// must expect a null Player.
void PlayerManager::SetDefaultPlayer() {
    player::Player* body = engine::FindObjectOfType<player::Player>();
    Player.Reset(body);
    DefaultPlayer.Reset(body);
    if (body == nullptr) return;
    engine::GameObject& object = body->GetGameObject();
    DefaultAnimationController.Reset(object.GetComponent<player::AnimationController>());
    AnimationController = DefaultAnimationController;
    DefaultWeaponController.Reset(object.GetComponent<combat::WeaponController>());
    WeaponController = DefaultWeaponController;
    DefaultStuffHelper.Reset(object.GetComponentInChildren<items_shop::StuffHelper>(true));
    CurrentStuffHelper = DefaultStuffHelper;
    defaultPlayerInstance.Reset(&object);
    currPlayerInstance.Reset(&object);

    combat::PlayerSetuperHelper* record = playerSetupHelper.Get();
    SkillController.Reset(record != nullptr ? record->SkillController.Get() : nullptr);
    // The record can be used here unchecked: without one the skill controller was just emptied, so
    // this branch is not entered.
    if (combat::PlayerSkillController* skills = SkillController.Get()) skills->Initialize(record->EnableSkills);
    RunInitializer(object, record);

    if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance()) {
        // Remembered before a swap can replace the start mode, so that ResetPlayer can restore it.
        defaultCameraMode = cameras->ActivateModeOnStart;
    }
    // A second call keeps the ragdoll made by the first, so the default ragdoll is made once.
    if (!defaultRagdollInstance && body->Ragdoll.IsSet()) {
        engine::GameObject* ragdoll = MakeRagdoll(*body);
        defaultRagdollInstance.Reset(ragdoll);
        playerRagdollInstance.Reset(ragdoll);
        if (ragdoll != nullptr) {
            DefaultRagdollStuffHelper.Reset(ragdoll->GetComponentInChildren<items_shop::StuffHelper>(true));
            items_shop::StuffHelper* ragdollStuff = DefaultRagdollStuffHelper.Get();
            if (ragdollStuff != nullptr && DefaultStuffHelper) {
                ragdollStuff->DefaultClotheses = DefaultStuffHelper->DefaultClotheses;
            }
        }
    }
    // This also hides a ragdoll that existed before the call; a new one is already off.
    if (engine::GameObject* ragdoll = playerRagdollInstance.Get()) ragdoll->SetActive(false);
}

engine::GameObject* PlayerManager::MakeRagdoll(const player::Player& body) {
    engine::GameObject* ragdoll = engine::Instantiate(body.Ragdoll, &GetTransform().Root());
    if (ragdoll != nullptr) ragdoll->SetActive(false);
    return ragdoll;
}

// Makes the ragdoll on the first request and returns the same one afterwards. The result is null
// when there is no body or its template is unset.
engine::GameObject* PlayerManager::PlayerRagdoll() {
    if (!playerRagdollInstance) {
        if (const player::Player* body = Player.Get(); body != nullptr && body->Ragdoll.IsSet()) {
            playerRagdollInstance.Reset(engine::Instantiate(body->Ragdoll, &GetTransform().Root()));
        }
    }
    return playerRagdollInstance.Get();
}

// The vehicle is checked before the body, so a driver can be returned even without a body. In a
// vehicle with no driver the answer is null and does not fall back to the body, so callers have to
// check it.
HitEntity* PlayerManager::PlayerAsTarget() {
    player::Player* body = Player.Get();
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    if (interactions != nullptr && interactions->inVehicle) {
        vehicles::DrivableVehicle* vehicle = interactions->LastDrivableVehicle.Get();
        return vehicle != nullptr ? vehicle->CurrentDriver.Get() : nullptr;
    }
    if (body == nullptr) return nullptr;
    // A ragdoll without a status component falls through to the body itself.
    if (engine::GameObject* ragdoll = body->GetCurrentRagdoll()) {
        if (auto* status = ragdoll->GetComponentInChildren<city::RagdollStatus>(true)) return status;
    }
    return body;
}

// Compares the body components, while IsOriginalPlayer compares the objects. Two empty references
// are equal, so the answer is also true while no body has been found.
bool PlayerManager::PlayerIsDefault() const {
    return Player.Get() == DefaultPlayer.Get();
}

bool PlayerManager::IsGettingInOrOut() const {
    const player::AnimationController* controller = AnimationController.Get();
    return controller != nullptr && controller->IsGettingInOrOut();
}

bool PlayerManager::WeaponIsRecharging() const {
    const combat::WeaponController* weapons = WeaponController.Get();
    // The cast gives null for a missing weapon as well as for one that is not ranged, so both
    // count as not recharging.
    const auto* ranged =
        dynamic_cast<const combat::RangedWeapon*>(weapons != nullptr ? weapons->CurrentWeapon() : nullptr);
    return ranged != nullptr && ranged->IsRecharging;
}

bool PlayerManager::IsOriginalPlayer() const {
    return currPlayerInstance.Get() == defaultPlayerInstance.Get();
}

// ---- Hero swaps ----

void PlayerManager::SwitchPlayer(const engine::Prefab& newPlayerPrefab) {
    player::Player* old = Player.Get();
    if (old == nullptr) return;
    old->ResetRagdoll();
    // The pose is copied now because the old body may be destroyed just below, and the new one is
    // made at this pose.
    const engine::Vector3 position = old->GetTransform().Position();
    const engine::Quaternion rotation = old->GetTransform().Rotation();
    // A swapped-in body is thrown away, but the default one is just hidden, because ResetPlayer
    // switches the same object on again. This test must come before Player is pointed at the new
    // body.
    if (!PlayerIsDefault()) {
        engine::Destroy(&old->GetGameObject());
    } else if (engine::GameObject* object = defaultPlayerInstance.Get()) {
        object->SetActive(false);
    }
    engine::GameObject* made = engine::Instantiate(newPlayerPrefab, position, rotation);
    currPlayerInstance.Reset(made);
    if (made == nullptr) return;
    CurrentStuffHelper.Reset(made->GetComponentInChildren<items_shop::StuffHelper>(true));
    combat::PlayerSetuperHelper* record = made->GetComponentInChildren<combat::PlayerSetuperHelper>(true);
    // A set-up record names the parts directly; without one they are taken from the new object
    // itself.
    if (record != nullptr) {
        Player = record->PlayerScript;
        WeaponController = record->WeaponController;
        AnimationController = record->AnimationController;
    } else {
        Player.Reset(made->GetComponent<player::Player>());
        WeaponController.Reset(made->GetComponent<combat::WeaponController>());
        AnimationController.Reset(made->GetComponent<player::AnimationController>());
    }
    // The same rule as for the bodies: the default ragdoll is hidden and kept, another one is
    // destroyed.
    if (engine::GameObject* oldRagdoll = playerRagdollInstance.Get()) {
        if (oldRagdoll != defaultRagdollInstance.Get()) {
            engine::Destroy(oldRagdoll);
        } else {
            oldRagdoll->SetActive(false);
        }
    }
    // Cleared first, so that a body without a ragdoll template does not go on using the previous
    // body's ragdoll.
    playerRagdollInstance.Reset();
    if (const player::Player* body = Player.Get(); body != nullptr && body->Ragdoll.IsSet()) {
        playerRagdollInstance.Reset(MakeRagdoll(*body));
    }
    camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance();
    if (cameras != nullptr) cameras->SetCameraTarget(made);
    // Runs after the references and the camera target have moved, so set-up code that asks this
    // manager finds the new body.
    RunInitializer(*made, record);
    if (cameras != nullptr && record != nullptr) {
        camera_controls::CameraMode* start = cameras->ActivateModeOnStart.Get();
        // The start mode is looked up again if it is unset or of another type than the record
        // wants. ResetCameraMode below follows in either case, after the collision settings have
        // been chosen.
        if (start == nullptr || start->Type() != record->CameraModeType) {
            cameras->ActivateModeOnStart.Reset(&cameras->GetCameraModeByType(record->CameraModeType));
        }
        if (camera_controls::CameraCollision* collision = camera_controls::CameraCollision::Instance())
            collision->SetCollisionConfig(record->CollisionConfigName);
        cameras->ResetCameraMode();
    }
    if (engine::GameObject* object = defaultPlayerInstance.Get()) {
        if (auto* kick = object->GetComponentInChildren<combat::SuperKick>(true)) kick->Reset();
    }
}

// Does nothing when the default body is already current, or when there is no default object to
// return to.
void PlayerManager::ResetPlayer() {
    if (PlayerIsDefault()) return;
    player::Player* current = Player.Get();
    engine::GameObject* defaultObject = defaultPlayerInstance.Get();
    if (defaultObject == nullptr) return;
    if (current != nullptr) {
        current->ResetRagdoll();
        // The default object was left where it was switched off, so it takes over the current
        // body's place and facing before that body is destroyed and before it is switched on.
        defaultObject->GetTransform().SetPosition(current->GetTransform().Position());
        defaultObject->GetTransform().SetForward(current->GetTransform().Forward());
        engine::Destroy(&current->GetGameObject());
    }
    currPlayerInstance.Reset(defaultObject);
    defaultObject->SetActive(true);
    combat::PlayerSetuperHelper* record = playerSetupHelper.Get();
    Player = DefaultPlayer;
    WeaponController = DefaultWeaponController;
    AnimationController = DefaultAnimationController;
    // The record's references replace the stored defaults assigned above, which remain in force
    // when there is no record.
    if (record != nullptr) {
        Player = record->PlayerScript;
        WeaponController = record->WeaponController;
        AnimationController = record->AnimationController;
    }
    CurrentStuffHelper = DefaultStuffHelper;
    // The default ragdoll is excluded because it becomes the current one again just below.
    if (engine::GameObject* ragdoll = playerRagdollInstance.Get();
        ragdoll != nullptr && ragdoll != defaultRagdollInstance.Get()) {
        engine::Destroy(ragdoll);
    }
    playerRagdollInstance = defaultRagdollInstance;
    if (engine::GameObject* ragdoll = playerRagdollInstance.Get()) ragdoll->SetActive(false);
    camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance();
    if (cameras != nullptr) cameras->SetCameraTarget(defaultObject);
    RunInitializer(*defaultObject, record);
    if (cameras != nullptr) {
        // Undoes a change of start mode made by SwitchPlayer; it has to precede the reset of the
        // camera mode.
        cameras->ActivateModeOnStart = defaultCameraMode;
        cameras->ResetCameraMode();
    }
    if (camera_controls::CameraCollision* collision = camera_controls::CameraCollision::Instance())
        collision->SetCollisionConfig("Default");
    if (auto* kick = defaultObject->GetComponentInChildren<combat::SuperKick>(true)) kick->Reset();
}

// ---- Line of sight ----

namespace {

// An entity's aim point: its position moved along its own axes by its shoot offset.
engine::Vector3 AimPoint(const HitEntity& entity) {
    // The offset turns with the entity. For an unturned one at (10, 0, 10), an offset of (0, 1.5,
    // 0.5) gives (10, 1.5, 10.5).
    const engine::Transform& t = entity.GetTransform();
    const engine::Vector3 o = entity.NPCShootVectorOffset();
    return t.Position() + t.Up() * o.y + t.Right() * o.x + t.Forward() * o.z;
}

}  // namespace

// Casts a ray from the body's position that ends at the target, so a collider behind the target
// does not count. A target 3 away along x and 4 along z gives length 5 and direction (0.6, 0,
// 0.8).
bool PlayerManager::OnPlayerSignline(const engine::Transform& target) const {
    const player::Player* body = Player.Get();
    if (body == nullptr) return false;
    const engine::Vector3 from = body->GetTransform().Position();
    const engine::Vector3 line = target.Position() - from;
    const float length = engine::Magnitude(line);
    // Points that coincide count as seen, and returning here avoids a division by zero below.
    if (length <= 0) return true;
    return !engine::Physics::Raycast(from, line / length, length, PlayerSignlineMask);
}

bool PlayerManager::OnPlayerSignline(const HitEntity& target, float maxDistance) const {
    const player::Player* body = Player.Get();
    if (body == nullptr) return false;
    // Measured between aim points, so the shoot offsets of both entities affect what blocks the
    // view.
    const engine::Vector3 from = AimPoint(*body);
    const engine::Vector3 line = AimPoint(target) - from;
    const float length = engine::Magnitude(line);
    if (length <= 0) return true;
    return !engine::Physics::Raycast(from, line / length, std::min(length, maxDistance), PlayerSignlineMask);
}

}  // namespace game::player
