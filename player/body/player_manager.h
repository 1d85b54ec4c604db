#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"

namespace game::camera_controls {
class CameraMode;
}

namespace game::combat {
class PlayerCharacterLoader;
class PlayerSetuperHelper;
class PlayerSkillController;
class WeaponController;
}  // namespace game::combat

namespace game::items_shop {
class StuffHelper;
}

namespace game::player {

class AnimationController;
class HitEntity;
class Player;
class PlayerInteractionsManager;

// The scene's holder of which body is the player now, with its controllers: at creation it
// loads the chosen hero into the rig, initialises the default body and prepares its ragdoll;
// it can swap in another hero body and back, and answers line-of-sight questions.
class PlayerManager : public engine::Behaviour {
public:
    explicit PlayerManager(engine::GameObject& owner);

    // The manager; when none is set the scene is searched for one.
    static PlayerManager* Instance() { return engine::Instance<PlayerManager>::Find(); }
    static PlayerManager* InstanceOrNull() { return engine::Instance<PlayerManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<PlayerManager>::Exists(); }

    // The current body's ragdoll, made from the body's template under this object's root when
    // there is none yet.
    engine::GameObject* PlayerRagdoll();
    // Whom enemies aim at: the driver hit box in a vehicle, the ragdoll's status while knocked
    // down, else the body.
    HitEntity* PlayerAsTarget();
    bool PlayerIsDefault() const;
    bool IsGettingInOrOut() const;
    bool WeaponIsRecharging() const;
    bool IsOriginalPlayer() const;

    // True when no collider of PlayerSignlineMask lies between the body and the target.
    bool OnPlayerSignline(const engine::Transform& target) const;
    // Whether the target is in the body's sight within maxDistance (from aim point to aim point).
    bool OnPlayerSignline(const HitEntity& target, float maxDistance) const;
    bool OnPlayerSignline(const HitEntity& target) const { return OnPlayerSignline(target, PlayerSignlineRadius); }

    // The body found in the scene becomes the default and current body and is initialised.
    void SetDefaultPlayer();
    // Swaps in a body made from the template at the old body's pose.
    void SwitchPlayer(const engine::Prefab& newPlayerPrefab);
    // Back to the default body.
    void ResetPlayer();

    float PlayerSignlineRadius = 50;
    // Layers that block the player's line of sight (the scene sets its static layers).
    int32_t PlayerSignlineMask = 1;

    // The current body and its controllers.
    engine::Ref<player::Player> Player;
    engine::Ref<combat::WeaponController> WeaponController;
    engine::Ref<player::AnimationController> AnimationController;
    engine::Ref<items_shop::StuffHelper> CurrentStuffHelper;
    engine::Ref<combat::PlayerSkillController> SkillController;

    // The default body and its controllers.
    engine::Ref<player::Player> DefaultPlayer;
    engine::Ref<combat::WeaponController> DefaultWeaponController;
    engine::Ref<player::AnimationController> DefaultAnimationController;
    engine::Ref<items_shop::StuffHelper> DefaultStuffHelper;
    engine::Ref<items_shop::StuffHelper> DefaultRagdollStuffHelper;

    engine::Ref<engine::GameObject> defaultPlayerInstance;
    engine::Ref<engine::GameObject> defaultRagdollInstance;
    engine::Ref<camera_controls::CameraMode> defaultCameraMode;
    engine::Ref<engine::GameObject> currPlayerInstance;
    engine::Ref<engine::GameObject> playerRagdollInstance;

    engine::Ref<combat::PlayerCharacterLoader> characterLoader;
    engine::Ref<combat::PlayerSetuperHelper> playerSetupHelper;
    engine::Ref<PlayerInteractionsManager> playerInteractionsManager;
    bool IsTransformerMode = false;

protected:
    void Awake() override;

private:
    // Makes the ragdoll of the body's template under this object's root, switched off.
    engine::GameObject* MakeRagdoll(const player::Player& body);
    // The set-up record of a body: its own, else the manager's.
    combat::PlayerSetuperHelper* SetupOf(engine::GameObject& body) const;
    void RunInitializer(engine::GameObject& body, combat::PlayerSetuperHelper* record);
};

}  // namespace game::player
