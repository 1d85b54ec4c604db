/*
 * Runs the player's body. Each physics step reads the input slots once into a shared set of
 * inputs, builds the movement vector, updates the attack record and the move state, lets the
 * camera follow the state, and finally hands it all to the animation controller. That order
 * matters, because the later steps read fields the earlier ones wrote. Around the step sit the
 * stats and items that feed health, armor and stamina, the hit handling that splits damage with an
 * occupied vehicle, and the path from knock-down through death to resurrection, which has to undo
 * whatever the ragdoll and the death switched off.
 */
#include "player/body/player.h"

#include <cmath>

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/camera_mode.h"
#include "camera_controls/camera/effect_manager.h"
#include "camera_controls/camera/sprint_shake.h"
#include "camera_controls/input/blood_splash.h"
#include "camera_controls/input/controls.h"
#include "camera_controls/input/input_manager.h"
#include "city/npc/driver_status.h"
#include "city/npc/ragdoll_status.h"
#include "city/npc/ragdoll_wake_uper.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "frontend/transformer/transformer.h"
#include "interface/hud/danger_indicator.h"
#include "interface/hud/ui_game.h"
#include "interface/minimap/mini_map.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "items_shop/achievements/achievement_manager.h"
#include "items_shop/sub_missions/sub_missions_manager.h"
#include "missions/extra/extra_mission_game_play.h"
#include "player/body/player_die_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/movement/animation_controller.h"
#include "player/movement/character_sensor.h"
#include "player/movement/rope.h"
#include "player/movement/surface_sensor.h"
#include "player/world/entity_manager.h"
#include "player/world/target_manager.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_status.h"
#include "vocabulary/vehicles/vehicle_type.h"

namespace game::player {

using camera_controls::InputType;

Player::Player(engine::GameObject& owner) : Human(owner) {
    RegisterVehicleMethods();
}

Player::~Player() = default;

// ---- Set-up and stats ----

void Player::Start() {
    // OnCollisionEnter compares against this number to ignore contacts with objects on that layer.
    smallDynamicLayerNumber = engine::LayerMask::NameToLayer("SmallDynamic");
    playerInteractionsManager.Reset(PlayerInteractionsManager::Instance());
    SetWeapon();
}

// The base enabling runs first, so subscribers of the event meet a body that Human has already
// enabled; the capsule is set upright only after they have run.
void Player::OnEnable() {
    Human::OnEnable();
    PlayerEnableEvent.Invoke();
    if (AnimationController* controller = animController.Get()) controller->SetCapsuleToVertical();
}

void Player::OnDisable() {
    PlayerDisableEvent.Invoke();
}

void Player::Initialization(bool setUpHealth, bool reg) {
    // While this reference is empty, FixedUpdate stops before it reads inputs, so the body neither
    // moves nor attacks on command.
    inputManager.Reset(&camera_controls::InputManager::Instance());
    Human::Initialization(setUpHealth, reg);
    InitStats();
    velocityFilter = camera_controls::InputFilter(10, 1);
    engine::GameObject& body = GetGameObject();
    // References that are already set are kept, so a repeated call only fills the gaps.
    if (!rigidbody) rigidbody.Reset(body.GetComponent<engine::Rigidbody>());
    if (!collider) collider.Reset(body.GetComponent<engine::Collider>());
    if (!agent) agent.Reset(body.GetComponent<engine::NavMeshAgent>());
    if (engine::NavMeshAgent* a = agent.Get()) {
        // The agent stays off outside the walk to a vehicle door; UpdateMoveVector switches it off
        // again in each step without MoveToCar.
        a->SetEnabled(false);
    } else {
        engine::Log::Error("Can't find agent");
    }
    if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance()) {
        // The camera's transform is cached here. Without it LookVector falls back to the body's
        // forward and UpdateMoveVector to the world axes.
        if (cameras->MainCamera) cam.Reset(&cameras->MainCamera->GetTransform());
    }
    if (combat::WeaponController* weapons = weaponController.Get()) weapons->Hold();
    UpdateOnFallImpact();
    state = MoveState::Default;
    if (AnimationController* controller = animController.Get()) {
        // The handler captures this, so the subscription is held in a member of the same object.
        jumpSubscription = controller->JumpEvent.Join([this] { ChangeStaminaForJump(); });
    }
    if (engine::ParticleSystem* splash = WaterEffect.Get()) splash->emission.enabled = false;
}

void Player::InitStats() {
    // Must come first: the health, regeneration and armor values below are all read from stats.
    stats.Init();
    UpdateStats(true);
    RestoreHP();
    Health.RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    // Armor starts empty with the stat as its maximum; WearArmor later adds that whole amount.
    Armor().Setup(0, stats.GetPlayerStat(StatsList::Armor));
    EntityManager::Instance().RegisterPlayer(this);
}

// Fills health to the stat plus the bonus: a stat of 100 with a bonus of 20 gives 120 of 120.
void Player::RestoreHP() {
    const float max = stats.GetPlayerStat(StatsList::Health) + stats.GetBonusHP();
    Health.Max = max;
    Health.Setup(max, max);
}

// With resetCurrent health is refilled; without it only the maximum moves, so 60 of 100 becomes 60
// of 150 when the stat grows by 50. The animation controller and the weapons are notified last,
// when health, defence and stats already hold their new values.
void Player::UpdateStats(bool resetCurrent) {
    if (resetCurrent) {
        RestoreHP();
    } else {
        const float max = stats.GetPlayerStat(StatsList::Health) + stats.GetBonusHP();
        Health.Setup(Health.Current, max);
    }
    Health.RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    StaminaPerFlySprint = stats.GetPlayerStat(StatsList::SuperFlySprintStaminaCost);
    Defence.SetValue(DamageType::Bullet, stats.GetPlayerStat(StatsList::BulletsDefence));
    Defence.SetValue(DamageType::Energy, stats.GetPlayerStat(StatsList::EnergyDefence));
    Defence.SetValue(DamageType::Explosion, stats.GetPlayerStat(StatsList::ExplosionsDefence));
    stats.UpdateStats(resetCurrent);
    if (AnimationController* controller = animController.Get()) controller->UpdatePlayerStats();
    if (combat::WeaponController* weapons = weaponController.Get()) weapons->UpdatePlayerStats();
}

// The cases are ordered: a transformer takes its fixed slot even when free weapons are switched
// on, and the last used weapon is the choice only when neither of the first two applies.
void Player::SetWeapon() {
    combat::WeaponController* weapons = WeaponController();
    if (weapons == nullptr) return;
    if (IsTransformer) {
        weapons->ChooseSlot(7);
    } else if (items_shop::ABTestConfigure::IsFreeWeapons()) {
        weapons->SetFreeWeapons();
    } else {
        weapons->ChooseLastWeapon();
    }
}

// ---- Queries ----

bool Player::ToHighToFly() const {
    // Height counts only in flight, so standing on a tall roof is not too high. A true result also
    // guarantees that the animation controller exists, which HurtWhenTooHighToFly relies on.
    const AnimationController* controller = animController.Get();
    return IsFlying() && controller != nullptr && GetTransform().Position().y > controller->MaxHigh;
}

engine::Vector3 Player::LookVector() const {
    const engine::Vector3 forward = GetTransform().Forward();
    const engine::Transform* camera = cam.Get();
    if (camera == nullptr) return forward;
    const engine::Vector3 v = camera->Forward();
    const float d = engine::Dot(v, forward);
    // A camera that looks backwards is mirrored to the front of the body, so the look point never
    // lies behind it. With forward (0, 0, 1) and a view of (0.6, 0, -0.8), d is -0.8 and the
    // result is (0.6, 0, 0.8).
    return d >= 0 ? v : v - forward * (2 * d);
}

// Looks the component up on first use and keeps it, so callers here need not depend on the set-up
// having filled the reference; the result can still be null.
combat::WeaponController* Player::WeaponController() {
    if (!weaponController) weaponController.Reset(GetGameObject().GetComponent<combat::WeaponController>());
    return weaponController.Get();
}

// ---- Items ----

void Player::AddHealth(float amount) {
    Health.Change(amount);
    // Caps the result at the maximum: 90 of 100 plus 30 ends at 100.
    if (Health.Current > Health.Max) Health.Set(Health.Max);
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    // A driver in a vehicle and a ragdoll each carry a Health of their own, so the same amount is
    // passed on to whichever of them currently stands in for the body.
    if (interactions != nullptr && interactions->inVehicle) {
        if (vehicles::DrivableVehicle* vehicle = interactions->LastDrivableVehicle.Get()) {
            if (city::DriverStatus* driver = vehicle->CurrentDriver.Get()) driver->Health.Change(amount);
        }
    }
    if (engine::GameObject* ragdoll = currentRagdoll.Get()) {
        if (auto* status = ragdoll->GetComponentInChildren<city::RagdollStatus>(true)) status->Health.Change(amount);
    }
}

void Player::WearArmor() {
    Armor().Change(stats.GetPlayerStat(StatsList::Armor));
}

void Player::UseFirstAidKit() {
    // Adds the base stat without the bonus, so it need not fill the bar: with a stat of 100 and a
    // bonus of 50, health of 20 rises to 120 of 150. At full health nothing happens.
    if (Health.Current < Health.Max) Health.Change(stats.GetPlayerStat(StatsList::Health));
}

void Player::UseEnergyDrink() {
    stats.stamina.Change(stats.GetPlayerStat(StatsList::Stamina));
}

void Player::UseRepairKit() {
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    if (interactions == nullptr || !interactions->inVehicle) return;
    vehicles::DrivableVehicle* vehicle = interactions->LastDrivableVehicle.Get();
    if (vehicle == nullptr) return;
    // The change equals the vehicle's whole maximum, enough to cover any amount of damage it has
    // taken.
    if (vehicles::VehicleStatus* status = vehicle->GetVehicleStatus()) status->Health.Change(status->Health.Max);
}

bool Player::CheckIsPlayerWeapon(const combat::Weapon* weapon) const {
    const combat::WeaponController* weapons = weaponController.Get();
    return weapons != nullptr && weapons->CheckIsThisWeaponControllerWeapon(weapon);
}

void Player::ShowWeapon() {
    if (combat::WeaponController* weapons = WeaponController()) weapons->ShowWeapon();
}

void Player::LostCurrentWeapon() {
    engine::Log::Debug("Player: the current weapon stays");
}

// ---- Movement ----

void Player::ResetMoveState() {
    // Changes only the state to fall back to. The current state follows in UpdateMoveState, once
    // no sprint, aim, crouch or fly input overrides it.
    defMoveState = MoveState::Default;
    if (AnimationController* controller = animController.Get()) controller->ResetDrag();
}

// Keeps the heading and drops pitch and roll: (5, 90, 3) becomes (0, 90, 0).
void Player::ResetRotation() {
    engine::Transform& t = GetTransform();
    t.SetRotation(engine::Euler(0, t.EulerAngles().y, 0));
}

void Player::BakeRootModelOnPose(engine::GameObject& newPose) {
    // The copy runs opposite to a knock-down: newPose is the source and the animated model is
    // passed where the helper expects the ragdoll.
    if (engine::GameObject* model = rootModel.Get()) CopyTransformRecurse(newPose.GetTransform(), *model);
}

// ---- The physics step ----

void Player::FixedUpdate() {
    // Everything down to the water effect also runs for a remote body; only the input-driven part
    // below is skipped for it.
    Human::FixedUpdate();
    const float dt = engine::Time::FixedDeltaTime();
    AnimationController* controller = animController.Get();
    HurtWhenTooHighToFly(controller, dt);

    IsSwimming = CheckSwiming();
    IsDrowning = CheckDrowning();
    UpdateWaterEffect();
    // The helpers called from here on take the controller by reference or use it without a check,
    // so this test must stay ahead of them.
    if (Remote() || controller == nullptr) return;

    camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance();
    // Fetched anew in each step because the camera mode can change between steps; the state and
    // wall handling below apply their settings to this one.
    mode.Reset(cameras != nullptr ? cameras->GetCurrentCameraMode() : nullptr);
    camera_controls::InputManager* slots = inputManager.Get();
    if (slots == nullptr) return;
    ReadInputs(*slots);

    ProceedStamina();

    Health.DoFixedUpdate();
    // The injured look starts strictly below a fifth of the maximum: 19 of 100 shows it, 20 does
    // not.
    if (interface::UIGame* hud = interface::UIGame::Instance()) hud->OnInjured(Health.Current / Health.Max < 0.2f);

    UpdateMoveVector(*slots, dt);
    FollowDeathAndReset(cameras);

    // A point 100 units along the look direction is the default target. It has to be set before
    // Attack, which replaces it with the auto-aim target when there is one.
    lookPos = GetTransform().Position() + LookVector() * 100.0f;
    const bool attack = slots->GetInput(InputType::Fire, false) && !Dead && controller->CanShootInCurrentState();
    const bool aimWithGun = AimsWithGun(*slots, *controller);
    AttackState& record = Attack(attack);

    // The state before the update is kept so that the panel and the camera react to a change, not
    // to the state in every step.
    const MoveState previous = state;
    UpdateMoveState(previous, aimWithGun);
    FollowMoveState(previous, *controller);

    UpdateAim(record);
    // The state, camera and aim are already up to date here; only the animation controller is left
    // undriven.
    if (isMoveOther) return;
    DriveAnimation(*controller, record);
}

void Player::HurtWhenTooHighToFly(const AnimationController* controller, float dt) {
    interface::DangerIndicator* danger = interface::DangerIndicator::Instance();
    if (ToHighToFly()) {
        // Multiplying by the step length makes the value a rate per second: 10 with a step of 0.02
        // s costs 0.2 health per step. The controller needs no check, as ToHighToFly is false
        // without one.
        OnHit(DamageType::Instant, nullptr, controller->OverHighDamagePerTic * dt, engine::Vector3(0),
              engine::Vector3(0), 0);
        if (danger != nullptr) danger->Activate();
    } else if (danger != nullptr) {
        danger->Deactivate();
    }
}

void Player::ReadInputs(camera_controls::InputManager& slots) {
    inputs.crouch = slots.GetInput(InputType::Crouch, false);
    inputs.moveInput = slots.GetInput(InputType::Move, engine::Vector2(0, 0));
    inputs.sprint = slots.GetInput(InputType::Sprint, false);
    inputs.reset = slots.GetInput(InputType::Reset, false);
    inputs.jump = slots.GetInput(InputType::Jump, false);
    inputs.shootRope = slots.GetInput(InputType::ShootRope, false);
    inputs.fly = slots.GetInput(InputType::Fly, false);
}

void Player::UpdateMoveVector(camera_controls::InputManager& slots, float dt) {
    // The movement vector along the camera, or the walk to a vehicle door.
    engine::Vector3 forward{0, 0, 1};
    engine::Vector3 right{1, 0, 0};
    if (const engine::Transform* camera = cam.Get()) {
        forward = camera->Forward();
        right = camera->Right();
    }
    // Off the air the view's pitch is removed, so looking down does not push the body into the
    // ground; in flight it stays, so looking up climbs.
    if (!IsFlying()) {
        forward.y = 0;
        // Looking straight up or down leaves almost no horizontal part to normalize. The zero
        // vector then stands in, and only sideways input moves the body.
        forward = engine::SqrMagnitude(forward) > 1e-10f ? engine::Normalize(forward) : engine::Vector3(0);
    }
    if (MoveToCar) {
        MoveToCarStep(dt);
    } else {
        camForward = forward;
        move = camForward * inputs.moveInput.y + right * inputs.moveInput.x;
        // The timer and the agent are put back as soon as MoveToCar is off, so the next walk to a
        // door starts afresh.
        MoveToCarTimer = 0;
        if (engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(false);
    }

    Footsteps();

    // Full input on both axes, (1, 1), would give a length of about 1.41 and a faster diagonal.
    // Shorter vectors are left alone, so a half-pushed stick still means half speed.
    if (engine::Magnitude(move) > 1) move = engine::Normalize(move);
    const bool walk = slots.GetInput(InputType::Walk, false);
    // WalkByDefault reverses the walk input: pressing it then gives full speed and releasing it
    // gives half. Without the flag, a move of length 0.8 with walk pressed becomes 0.4.
    move *= WalkByDefault ? (walk ? 1.0f : 0.5f) : (walk ? 0.5f : 1.0f);
}

void Player::FollowDeathAndReset(camera_controls::CameraManager* cameras) {
    // The death camera is set before the reset is handled, so a reset in the same step ends with
    // the normal camera and a living body for the rest of the step.
    if (Dead && cameras != nullptr) cameras->SetMode(camera_controls::Modes2::Type::Dead, false);
    if (inputs.reset) {
        if (cameras != nullptr) cameras->ResetCameraMode();
        Resurrect(true);
    }
}

// Covers ranged weapons only; the cast yields null for an empty hand as well as for a melee
// weapon. Aiming without a gun reaches UpdateMoveState through the attack record instead.
bool Player::AimsWithGun(camera_controls::InputManager& slots, const AnimationController& controller) {
    combat::WeaponController* weapons = weaponController.Get();
    const bool rangedInHand =
        weapons != nullptr && dynamic_cast<combat::RangedWeapon*>(weapons->CurrentWeapon()) != nullptr;
    return slots.GetInput(InputType::Aim, false) && !Dead && !inputs.shootRope &&
           (controller.AnimOnGround || IsFlying()) && rangedInHand;
}

AttackState& Player::Attack(bool attack) {
    combat::WeaponController* weapons = weaponController.Get();
    TargetManager* targets = TargetManager::Instance();
    if (targets != nullptr && targets->UseAutoAim) {
        targets->MoveCrosshair = targets->ColorCrosshair = static_cast<bool>(targets->AutoAimTarget);
    }

    // Called even when attack is false, because the rest of the step needs a current record.
    AttackState& record = UpdateAttackState(attack);
    if (record.CanAttack) {
        if (weapons != nullptr) weapons->Attack();
        if (targets != nullptr && targets->UseAutoAim && targets->AutoAimTarget) {
            engine::Transform& t = GetTransform();
            lookPos = targets->AutoAimTarget->Position();
            const engine::Vector3 local = t.InverseTransformDirection(lookPos - t.Position());
            // Turns the body about its vertical axis only: a target at local (1, 0, 1) gives
            // atan2(1, 1), a turn of 45 degrees, and a height difference causes no tilt. The
            // rigidbody then receives the same rotation, so the two do not disagree.
            t.Rotate({0, std::atan2(local.x, local.z) * engine::Rad2Deg, 0});
            if (engine::Rigidbody* body = rigidbody.Get()) body->SetRotation(t.Rotation());
        }
    }
    return record;
}

void Player::FollowMoveState(MoveState previous, const AnimationController& controller) {
    // The panel changes only on entering Fly or Default; sprinting, aiming or crouching in between
    // leaves it as it was.
    if (state == MoveState::Fly && previous != MoveState::Fly) {
        camera_controls::Controls::SetControlsSubPanel(camera_controls::ControlsType::Character, 1);
    }
    if (state == MoveState::Default && previous != MoveState::Default) {
        camera_controls::Controls::SetControlsSubPanel(camera_controls::ControlsType::Character, 0);
    }

    if (camera_controls::CameraMode* current = mode.Get()) {
        // nearWalls remembers what was last applied, so the camera setting changes once on
        // approach and once on leaving instead of in each step.
        if (controller.FlyNearWalls() && !nearWalls) {
            current->SetCameraConfigMode("SuperFlyNearWalls");
            nearWalls = true;
        } else if (!controller.FlyNearWalls() && nearWalls) {
            current->SetCameraConfigMode(state == MoveState::FlySprint ? "SuperFlySprint" : "SuperFly");
            nearWalls = false;
        }
    }
    // Comes after the wall handling, so when both happen in one step the setting of the new state
    // is the one that remains.
    if (state != previous) FollowStateWithCamera(previous);
}

void Player::UpdateAim(AttackState& record) {
    record.Aim = state == MoveState::Aim || state == MoveState::FlyAim;
    // The weapon follows the move state before the record is blanked below. In a vehicle, in water
    // or on the way to a door the animation controller therefore sees no aim and no attack,
    // whatever the state says.
    Aim(record.Aim);
    const bool inVehicle = playerInteractionsManager && playerInteractionsManager->inVehicle;
    if (MoveToCar || inVehicle || IsSwimming) {
        record.Aim = false;
        record.CanAttack = false;
        record.MeleeAttackState = combat::MeleeAttackState::None;
        record.RangedAttackState = combat::RangedAttackState::None;
    }
}

void Player::DriveAnimation(AnimationController& controller, AttackState& record) {
    AnimationController::Input step;
    step.camMove = move;
    step.inputMove = {inputs.moveInput.x, inputs.moveInput.y, 0};
    step.lookPos = lookPos;
    step.crouch = state == MoveState::Crouch;
    // Jump and sprint are held back during the walk to a vehicle door, where the player's input
    // does not steer the body.
    step.jump = inputs.jump && !MoveToCar;
    step.die = Dead;
    step.reset = inputs.reset;
    step.smoothAimRotation = false;
    step.aimTurn = false;
    step.sprint = inputs.sprint && !MoveToCar;
    step.shootRope = inputs.shootRope;
    step.fly = IsFlying();
    step.AttackState = &record;
    controller.Move(step);

    // Read after Move, so the shadow follows the ground contact as the controller left it in this
    // step.
    if (engine::GameObject* blob = shadow.Get()) blob->SetActive(controller.Enabled() && controller.AnimOnGround);
}

// Picks the state by priority: sprint, aim, crouch, the fly toggle, then the default state. While
// needToSwitchDefMoveState is set the first three are blocked, so a switch of the default state is
// taken up before they can override it. FixedUpdate has already made sure that the controller
// exists.
void Player::UpdateMoveState(MoveState previous, bool aimWithGun) {
    const AnimationController* controller = animController.Get();
    const bool aim = attackState.Aim || aimWithGun;
    if (inputs.sprint && !inputs.fly && !needToSwitchDefMoveState) {
        if (IsFlying()) {
            state = MoveState::FlySprint;
        } else {
            // Sprinting in the air without flying counts as Default until the body lands.
            state = controller->AnimOnGround ? MoveState::Sprint : MoveState::Default;
        }
    } else if (aim && !needToSwitchDefMoveState) {
        state = IsFlying() ? MoveState::FlyAim : MoveState::Aim;
    } else if (inputs.crouch && !needToSwitchDefMoveState) {
        state = MoveState::Crouch;
    } else if (controller->UseSuperFly && inputs.fly && controller->CanStartSuperFly()) {
        // The toggle waits for the fly input to be released, at most once per 0.3 s.
        state = previous;
        const float now = engine::Time::ScaledTime();
        // Example: fly pressed at 5.0 s from Default sets defMoveState to Fly and raises the flag,
        // while state stays Default. On release the last branch clears the flag and state becomes
        // Fly; a sprint held meanwhile takes effect one step later.
        if (now - moveStateSwitchTime > 0.3f) {
            if (defMoveState == MoveState::Fly) {
                ResetMoveState();
            } else if (defMoveState == MoveState::Default) {
                defMoveState = MoveState::Fly;
            }
            needToSwitchDefMoveState = true;
            moveStateSwitchTime = now;
        }
    } else {
        needToSwitchDefMoveState = false;
        state = defMoveState;
    }
}

void Player::FollowStateWithCamera(MoveState previous) {
    camera_controls::CameraMode* current = mode.Get();
    if (current == nullptr) return;
    switch (state) {
        case MoveState::Default:
            current->SetCameraConfigMode("Default");
            break;
        case MoveState::Crouch:
            current->SetCameraConfigMode("Crouch");
            break;
        case MoveState::Sprint:
            current->SetCameraConfigMode("Sprint");
            if (camera_controls::EffectManager* effects = camera_controls::EffectManager::Instance()) {
                camera_controls::SprintShake& shake = effects->Create<camera_controls::SprintShake>();
                // The shake loops until StopSprintShake ends it, either below on leaving Sprint or
                // at a knock-down.
                shake.Loop = true;
                shake.Play();
            }
            break;
        case MoveState::Fly:
            current->SetCameraConfigMode("SuperFly");
            break;
        case MoveState::FlySprint:
            current->SetCameraConfigMode("SuperFlySprint");
            break;
        case MoveState::Aim:
        case MoveState::FlyAim:
            // Both aim states share this case; the attack record tells a gun from a melee weapon.
            current->SetCameraConfigMode(attackState.RangedAttackState != combat::RangedAttackState::None ? "Aim"
                                                                                                          : "MeleeAim");
            break;
    }
    if (previous == MoveState::Sprint) StopSprintShake();
}

void Player::StopSprintShake() {
    if (camera_controls::EffectManager* effects = camera_controls::EffectManager::Instance()) {
        effects->Create<camera_controls::SprintShake>().Stop();
    }
}

void Player::UpdateWaterEffect() {
    engine::ParticleSystem* splash = WaterEffect.Get();
    if (splash == nullptr) return;
    const SurfaceSensor* sensor = Sensor();
    // Splashes show in the water and also when flying above it. They sit on the surface under the
    // body: a body at (3, 12, 7) over water at height 2 puts them at (3, 2, 7).
    if (sensor != nullptr && (IsInWater || (sensor->AboveWater() && IsFlying()))) {
        splash->emission.enabled = true;
        const engine::Vector3 at = GetTransform().Position();
        splash->GetTransform().SetPosition({at.x, sensor->CurrWaterSurfaceHeight(), at.z});
    } else {
        splash->emission.enabled = false;
    }
}

// ---- Damage ----

float Player::ReduceDamageBeVehicle(float damage, int32_t vehicleType) {
    // The share is the part of the damage the vehicle keeps from its driver: 50 damage leaves 10
    // in a car, 5 in a copter and none in a tank or plane. A type not listed keeps nothing, so the
    // full damage passes.
    float share = 0;
    switch (static_cast<vehicles::VehicleType>(vehicleType)) {
        case vehicles::VehicleType::Car:
            share = 0.8f;
            break;
        case vehicles::VehicleType::Motorbike:
            share = 0.15f;
            break;
        case vehicles::VehicleType::Tank:
        case vehicles::VehicleType::Plane:
            share = 1;
            break;
        case vehicles::VehicleType::Copter:
            share = 0.9f;
            break;
        case vehicles::VehicleType::Boat:
            share = 0.4f;
            break;
        case vehicles::VehicleType::Mech:
            share = 0.6f;
            break;
        default:
            share = 0;
            break;
    }
    return (1 - share) * damage;
}

void Player::OnHit(DamageType damageType, HitEntity* owner, float damage, engine::Vector3 hitPos,
                   engine::Vector3 hitVector, float defenceReduction) {
    if (damageType != DamageType::Water) Flinch();
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    const bool inVehicle = interactions != nullptr && interactions->inVehicle;
    // Only instant and bullet damage is split with the vehicle; other types reach the player
    // whole. A transformer is left out even when it counts as being in a vehicle.
    if ((damageType == DamageType::Instant || damageType == DamageType::Bullet) && inVehicle && !IsTransformer) {
        vehicles::DrivableVehicle* vehicle = interactions->LastDrivableVehicle.Get();
        if (vehicle == nullptr) return;
        if (vehicles::VehicleStatus* status = vehicle->GetVehicleStatus()) {
            // The vehicle takes the full damage, so this call must come before damage is reduced
            // to the player's part.
            status->OnHit(damageType, owner, damage, hitPos, hitVector, 0);
        }
        damage = ReduceDamageBeVehicle(damage, static_cast<int32_t>(vehicle->GetVehicleType()));
    }
    Human::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void Player::Flinch() {
    // A hit during a running flinch is ignored, so rapid fire does not stack tilts. One flinch
    // takes 0.07 s: 0.02 s down to a pitch of 5 degrees and 0.05 s back to level, at the heading
    // it started with.
    if (tween.IsActive()) return;
    tween.Kill();
    engine::Transform& t = GetTransform();
    const float yaw = t.EulerAngles().y;
    tween = engine::Tweens::RotateQuaternion(t, engine::Euler(5, yaw, 0), 0.02f).SetEase(engine::Ease::Linear);
    // The turn is guarded by the body, so its completion runs only while the body (and with it
    // this component) lives; two plain words fit the callback without an allocation.
    tween.OnComplete([this, yaw] {
        tween = engine::Tweens::RotateQuaternion(GetTransform(), engine::Euler(0, yaw, 0), 0.05f)
                    .SetEase(engine::Ease::Linear);
    });
}

// ---- Knock-downs and collisions ----

void Player::ReplaceOnRagdoll(bool canWakeUp, engine::GameObject*& initRagdoll, bool isDrowning) {
    // The looping shake would otherwise go on while the body lies as a ragdoll.
    StopSprintShake();
    const AnimationController* controller = animController.Get();
    // With KeepFlyingAfterRagdoll the default state survives the knock-down, so a body that was
    // flying returns to flight; otherwise it falls back to Default.
    if (controller == nullptr || !controller->KeepFlyingAfterRagdoll) ResetMoveState();
    Human::ReplaceOnRagdoll(canWakeUp, initRagdoll, isDrowning);
}

void Player::OnCollisionEnter(const engine::Collision& collision) {
    const int layer = collision.gameObject != nullptr ? collision.gameObject->Layer() : -1;
    if (layer == smallDynamicLayerNumber || IsSwimming) return;
    const AnimationController* controller = animController.Get();
    // With superhero landings only contacts with the big dynamic layer go on to the base handling,
    // so hitting the ground or a wall does not count.
    if (controller != nullptr && controller->useSuperheroLandings && layer != bigDynamicLayerNumber) return;
    Human::OnCollisionEnter(collision);
}

void Player::OnCollisionSpecific() {
    const AnimationController* controller = animController.Get();
    if (IsTransformer || controller == nullptr || !controller->NeedCollisionCheckInCurrentState()) return;
    // The knock-down has to precede the hips lookup below, since the hips belong to the ragdoll it
    // brings in. A dead body gets no new ragdoll here, yet the camera still moves to an existing
    // one.
    if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true);
    if (!RDCollInvul()) {
        camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance();
        engine::Transform* ragdollHips = GetRagdollHips();
        if (cameras != nullptr && ragdollHips != nullptr) cameras->SetCameraTarget(&ragdollHips->GetGameObject());
    }
}

void Player::VelocityCheck() {
    const AnimationController* controller = animController.Get();
    if (controller != nullptr && controller->NeedSpeedCheckInCurrentState()) Human::VelocityCheck();
}

// ---- Death and resurrection ----

void Player::OnDie() {
    // Dead is set in OnDieAction, so further hits on a dead body do not count the death again.
    if (!Dead) OnDieAction(false);
}

void Player::OnDieAction(bool notDie) {
    if (notDie) return;
    // Dead first, so the base death step raises neither the death nor the quests' kill event.
    Dead = true;
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    if (interactions != nullptr && interactions->inVehicle) {
        interactions->DieInCar();  // starts the death screen itself
    } else {
        Human::OnDie();
        if (PlayerDieManager* deaths = PlayerDieManager::Instance()) deaths->OnPlayerDie();
    }
    // Reached for both kinds of death, in a vehicle and on foot, so the achievement and the
    // sub-mission advance either way.
    if (items_shop::AchievementManager* achievements = items_shop::AchievementManager::Instance()) {
        achievements->AddAchievementProgress(items_shop::EAchievement::Die, 1, true);
    }
    items_shop::SubMissionsManager::AddMission().Invoke(items_shop::ESubMission::Die, 1);
    if (IsTransformer) {
        if (frontend::Transformer* t = Transformer.Get()) t->DeInit();
    }
}

void Player::OnDieSpecific() {
    engine::GameObject* ragdoll = currentRagdoll.Get();
    if (ragdoll == nullptr) {
        // No ragdoll lies there yet, so one that cannot wake up takes the body's place. If the
        // body was already knocked down, the existing ragdoll is kept and told of the death
        // instead.
        Human::ReplaceOnRagdoll(false, IsSwimming);
        return;
    }
    if (auto* wakeUp = ragdoll->GetComponentInChildren<city::RagdollWakeUper>(true)) {
        wakeUp->DeInitRagdoll(true, false, false);
    }
}

void Player::ResetRagdoll() {
    engine::GameObject* ragdoll = currentRagdoll.Get();
    if (ragdoll == nullptr) return;
    if (auto* wakeUp = ragdoll->GetComponentInChildren<city::RagdollWakeUper>(true)) {
        wakeUp->DeInitRagdoll(Dead, false, true);
    }
}

// Brings the body back from any state: on foot, as a ragdoll or in a vehicle. The ragdoll is
// cleared before the body is switched on, so the two are not active together, and the camera and
// the map are pointed at the body again afterwards.
void Player::Resurrect(bool reg) {
    HitEntity::Resurrect(reg);
    ClearCurrentRagdoll();
    StopAllRoutines();
    ++life;
    MoveToCar = false;

    engine::GameObject& body = GetGameObject();
    body.SetActive(true);
    // Detaches the body from whatever carried it; true keeps its place in the world.
    GetTransform().SetParent(nullptr, true);
    if (engine::Collider* c = collider.Get()) c->SetEnabled(true);
    if (engine::Rigidbody* r = rigidbody.Get()) {
        // A kinematic body does not take a velocity, so the flag is cleared before the leftover
        // speed is zeroed.
        r->SetIsKinematic(false);
        r->SetVelocity({0, 0, 0});
    }
    // The search includes inactive children, as the sensor may itself be switched off at this
    // point.
    if (CharacterSensor* sensor = body.GetComponentInChildren<CharacterSensor>(true))
        sensor->GetGameObject().SetActive(true);

    SetEnabled(true);
    Dead = false;
    Health.Setup();
    stats.stamina.Setup();
    CheckReloadOnWakeUp();

    AnimationController* controller = animController.Get();
    if (controller != nullptr) {
        if (engine::Animator* animator = controller->MainAnimator.Get()) {
            animator->SetEnabled(true);
            // Done after enabling: rebinding drops the pose and animation state left from before
            // the death.
            animator->Rebind();
        }
        controller->SetEnabled(true);
        if (Rope* line = controller->rope.Get()) line->Disable();
        controller->Reset();
    }

    if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance()) {
        // A knock-down may have left the camera on the ragdoll's hips, and that ragdoll has been
        // cleared above.
        cameras->SetCameraTarget(&body);
        cameras->ResetCameraMode();
        if (camera_controls::CameraMode* start = cameras->ActivateModeOnStart.Get())
            start->SetCameraConfigMode("Default");
        if (camera_controls::CameraMode* current = cameras->GetCurrentCameraMode()) current->Reset();
    }

    if (interface::UIGame* hud = interface::UIGame::Instance()) {
        if (camera_controls::BloodSplash* blood = hud->bloodSplash.Get()) blood->Restore();
    }
    if (interface::MiniMap* map = interface::MiniMap::Instance()) map->Target.Reset(&body);

    ResetMoveState();
    camera_controls::Controls::SetControlsSubPanel(camera_controls::ControlsType::Character, 0);
    if (SurfaceSensor* sensor = Sensor()) sensor->Reset();
    if (controller != nullptr) controller->ResetCollisionNormal();
    if (IsTransformer) {
        if (!Transformer) Transformer.Reset(body.GetComponentInChildren<frontend::Transformer>(true));
        // OnDieAction shut the transformer down, so it is started again, always in robot form.
        if (frontend::Transformer* t = Transformer.Get()) t->Init(frontend::TransformerForm::Robot);
        if (controller != nullptr) controller->ExitAnimEnd();
    }
    if (missions::ExtraMissionGamePlay* mission = missions::ExtraMissionGamePlay::Instance())
        mission->ResetSecondChance();
}

}  // namespace game::player
