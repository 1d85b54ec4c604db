/*
 * Takes the hero from standing near a vehicle to sitting in it and back out, and also teleports
 * him. On a 0.1 s beat it picks the nearest vehicle that can be entered and keeps it in
 * LastDrivableVehicle, which nearly everything else here works on. Getting in sends the body
 * walking to a door; on arrival the body calls InteractionWithVehicle, after which Update glides
 * it to the entry point and LateUpdate bends its skeleton into the driver's pose. inVehicle,
 * MovePlayerToVehicle and the controller's tweakStart tell how far this has come and decide
 * whether an exit is allowed. The exits put the hero's hips back under his own skeleton before the
 * body starts its exit, then release camera, controls, radio and vehicle.
 */
#include "player/interactions/player_interactions_manager.h"

#include <algorithm>

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/input/controls.h"
#include "combat/heroes/super_kick.h"
#include "core/audio/radio_manager.h"
#include "core/utilities/slow_update_proc.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/virtual_input.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "interface/log/in_game_log_manager.h"
#include "interface/metro/metro_manager.h"
#include "interface/minimap/mini_map.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "items_shop/achievements/achievement_manager.h"
#include "items_shop/boosters/booster_manager.h"
#include "items_shop/sub_missions/sub_missions_manager.h"
#include "missions/quests/game_event_manager.h"
#include "player/body/player.h"
#include "player/body/player_die_manager.h"
#include "player/body/player_manager.h"
#include "player/movement/animation_controller.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_specific.h"
#include "vehicles/drivers/dummy_driver.h"
#include "vehicles/models/drivable_bike.h"
#include "vehicles/models/drivable_helicopter.h"
#include "vehicles/models/vehicle_controller.h"
#include "vocabulary/vehicles/vehicle_list.h"

namespace game::player {

using vehicles::DrivableVehicle;
using vehicles::VehicleType;

namespace {

// One constant serves registering, scheduling and cancelling, so the three cannot drift apart.
constexpr const char* kApplyButtons = "DelayedVehicleButtons";

// The vehicle's speed in m/s (the exits compare it with their limits).
float SpeedOf(DrivableVehicle& vehicle) {
    // A vehicle without a rigidbody counts as standing still, so with limits above zero it gets
    // the ordinary exit and not a jump.
    engine::Rigidbody* body = vehicle.MainRigidbody();
    return body != nullptr ? engine::Magnitude(body->Velocity()) : 0.0f;
}

// Returns null both for an index past the end and for a point that has been destroyed, so callers
// have one case to test.
engine::Transform* EntryPoint(DrivableVehicle& vehicle, size_t index) {
    const auto& points = vehicle.VehiclePoints.EnterFromPositions;
    return index < points.size() ? points[index].Get() : nullptr;
}

// The hips bone's name in the skeletons of the current character set.
const char* HipsName() {
    return items_shop::ABTestConfigure::CfCharacter() ? "hips" : "Root_M";
}

// The first transform of that name below root (root included), depth first.
engine::Transform* FindBone(engine::Transform& root, std::string_view name) {
    if (root.GetGameObject().Name() == name) return &root;
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (engine::Transform* found = FindBone(*root.GetChild(i), name)) return found;
    }
    return nullptr;
}

// Only the turn about the vertical axis.
engine::Quaternion YawOnly(engine::Quaternion rotation) {
    return engine::Euler(0, engine::EulerAngles(rotation).y, 0);
}

}  // namespace

PlayerInteractionsManager::PlayerInteractionsManager(engine::GameObject& owner) : Behaviour(owner) {
    SetMethod(kApplyButtons, [this] { ApplyDelayedButtons(); });
}

PlayerInteractionsManager::~PlayerInteractionsManager() = default;

void PlayerInteractionsManager::Awake() {
    // Registers this object as the instance that Instance() hands out. FixedUpdate uses the timer
    // made here without a test, so Awake has to run before it.
    engine::Instance<PlayerInteractionsManager>::Claim(*this);
    nearestVehicleTimer = std::make_unique<core::SlowUpdateProc>([this] { ChooseNearestVehicle(); }, 0.1f);
}

// ---- Who and what ----

Player* PlayerInteractionsManager::Player() const {
    // Looked up anew on each call, so a replaced body is picked up at once; null while there is no
    // manager or no body. This method hides the class of the same name inside the members, which
    // is why they write player::Player for the type.
    PlayerManager* players = PlayerManager::Instance();
    return players != nullptr ? players->Player.Get() : nullptr;
}

AnimationController* PlayerInteractionsManager::animationController() const {
    PlayerManager* players = PlayerManager::Instance();
    return players != nullptr ? players->AnimationController.Get() : nullptr;
}

bool PlayerInteractionsManager::IsPlayerInMetro() const {
    // Existence is asked first, since Instance() gives a reference and leaves no null to test.
    return interface::MetroManager::InstanceExists() && interface::MetroManager::Instance().InMetro;
}

bool PlayerInteractionsManager::IsTransformerMode() const {
    PlayerManager* players = PlayerManager::Instance();
    return players != nullptr && players->IsTransformerMode;
}

// LastDrivableVehicle alone proves nothing, because the nearest-vehicle choice sets it for a hero
// still on foot. The vehicle must have a controller as well.
bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    const DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    return vehicle != nullptr && static_cast<bool>(vehicle->controller);
}

// A transformer has no use for the two buttons. Hidden here, they are also left alone by
// SwitchInOutVehicleButtons, which returns early for him.
void PlayerInteractionsManager::Setup() {
    const player::Player* body = Player();
    if (body == nullptr || !body->IsTransformer) return;
    if (engine::GameObject* button = GetInVehicleButton.Get()) button->SetActive(false);
    if (engine::GameObject* button = GetOutVehicleButton.Get()) button->SetActive(false);
}

// ---- Candidates ----

void PlayerInteractionsManager::NewNearestVehicle(DrivableVehicle* vehicle) {
    if (vehicle == nullptr) return;
    // A vehicle may be reported more than once; listing it a single time matters because the
    // choice treats a list of one differently from a longer list.
    for (const auto& known : nearestVehicles) {
        if (known.Get() == vehicle) return;
    }
    nearestVehicles.emplace_back(vehicle);
}

void PlayerInteractionsManager::AddObstacle(DrivableVehicle* vehicle) {
    // Recorded only if the vehicle accepted the obstacle, so RemoveObstacles takes away just what
    // was added from here.
    if (vehicle != nullptr && vehicle->AddObstacle()) vehiclesWithObstacles.emplace_back(vehicle);
}

void PlayerInteractionsManager::RemoveObstacles() {
    for (const auto& vehicle : vehiclesWithObstacles) {
        if (DrivableVehicle* v = vehicle.Get()) v->RemoveObstacle();
    }
    vehiclesWithObstacles.clear();
}

void PlayerInteractionsManager::FixedUpdate() {
    // Paused inside a vehicle. Otherwise the choice could replace LastDrivableVehicle with a
    // passing car while the hero drives another.
    if (!inVehicle) nearestVehicleTimer->ProceedOnFixedUpdate(engine::Time::FixedDeltaTime());
}

void PlayerInteractionsManager::ChooseNearestVehicle() {
    player::Player* body = Player();
    if (body == nullptr || body->IsTransformer) return;
    // Vehicles gone back to their pools or destroyed are no candidates.
    std::erase_if(nearestVehicles,
                  [](const engine::Ref<DrivableVehicle>& v) { return !v || !v->GetGameObject().ActiveInHierarchy(); });
    const engine::Vector3 at = body->GetTransform().Position();
    // An empty list hides both buttons. This is also how they go away after the distance filter
    // further down has removed the last candidate: the next run comes through here.
    if (nearestVehicles.empty()) {
        SwitchInOutVehicleButtons(false, false);
        return;
    }
    // A lone candidate is measured directly: out of range it is dropped and the button hidden, in
    // range it becomes the target. front() can be used unchecked because dead references were
    // erased above. A lone vehicle that cannot be entered falls through to the general search.
    if (nearestVehicles.size() == 1 && nearestVehicles.front()->IsAbleToEnter()) {
        DrivableVehicle* only = nearestVehicles.front().Get();
        if (engine::Distance(at, only->GetTransform().Position()) >= distanceForDisableGetIn) {
            nearestVehicles.clear();
            SwitchInOutVehicleButtons(false, false);
        } else {
            LastDrivableVehicle.Reset(only);
            SwitchInOutVehicleButtons(true, false);
        }
        return;
    }
    // With several vehicles about, the choice holds still during the walk to a door, as changing
    // LastDrivableVehicle would switch the walk to another vehicle halfway.
    if (body->MoveToCar) return;
    std::erase_if(nearestVehicles, [&](const engine::Ref<DrivableVehicle>& v) {
        return engine::Distance(at, v->GetTransform().Position()) >= distanceForDisableGetIn;
    });
    DrivableVehicle* nearest = nullptr;
    float best = 0;
    for (const auto& candidate : nearestVehicles) {
        DrivableVehicle* v = candidate.Get();
        if (!v->IsAbleToEnter()) continue;
        // For distances of 5, 3.2 and 3.2 the first is taken, then the second as nearer, then the
        // third on the tie, so the third wins.
        const float d = engine::Distance(at, v->GetTransform().Position());
        // On equal distance the later one in the list.
        if (nearest == nullptr || d <= best) {
            nearest = v;
            best = d;
        }
    }
    if (nearest == nullptr) return;
    LastDrivableVehicle.Reset(nearest);
    SwitchInOutVehicleButtons(true, false);
}

// ---- Buttons ----

void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait) {
    const player::Player* body = Player();
    if (body != nullptr && body->IsTransformer) return;
    if (!GetInVehicleButton || !GetOutVehicleButton) {
        // Said once: the nearest-vehicle choice asks every 0.1 s.
        if (!buttonsMissingReported) engine::Log::Error("GetOutButton or GetInButton is not set");
        buttonsMissingReported = true;
        return;
    }
    // The icon follows the current vehicle even when the button change itself is put off.
    if (DrivableVehicle* vehicle = LastDrivableVehicle.Get()) SwitchSpriteOnGetInButton(vehicle->GetVehicleType());
    // Must be worked out before the next line stores the new state, otherwise a request would be
    // compared with itself and look unchanged.
    const bool changed = !pendingButtons || currentStateForGetInButton != vehicleIn || pendingOut != vehicleOut;
    currentStateForGetInButton = vehicleIn;
    if (wait || outFromCar) {
        // A newer change replaces the one still pending; the same change again keeps its time,
        // so the nearest-vehicle choice repeating it every 0.1 s does not hold it off.
        if (changed) {
            CancelInvoke(kApplyButtons);
            Invoke(kApplyButtons, waitingTimeForVehicleButtons);
        }
        pendingButtons = true;
        pendingOut = vehicleOut;
        return;
    }
    // An immediate change overrules a waiting one; left scheduled, the old state would come back
    // over the new one a moment later.
    if (pendingButtons) {
        CancelInvoke(kApplyButtons);
        pendingButtons = false;
    }
    SetButtons(vehicleIn, vehicleOut);
}

// Shows the latest state asked for during the wait, not the one that started it. Clearing
// outFromCar ends the period after an exit in which button changes are delayed.
void PlayerInteractionsManager::ApplyDelayedButtons() {
    pendingButtons = false;
    if (engine::GameObject* button = GetInVehicleButton.Get()) button->SetActive(currentStateForGetInButton);
    if (engine::GameObject* button = GetOutVehicleButton.Get()) button->SetActive(pendingOut);
    outFromCar = false;
}

void PlayerInteractionsManager::SetButtons(bool vehicleIn, bool vehicleOut) {
    if (engine::GameObject* button = GetInVehicleButton.Get()) button->SetActive(vehicleIn);
    if (engine::GameObject* button = GetOutVehicleButton.Get()) button->SetActive(vehicleOut);
}

// Hides both buttons at once and forgets a waiting change and the delay after an exit, so nothing
// from before shows up later.
void PlayerInteractionsManager::ResetGetInOutButtons() {
    if (pendingButtons) {
        CancelInvoke(kApplyButtons);
        pendingButtons = false;
    }
    outFromCar = false;
    currentStateForGetInButton = false;
    SetButtons(false, false);
}

// Changes the icon to suit the vehicle's type; a type without a picture keeps the one already
// shown.
void PlayerInteractionsManager::SwitchSpriteOnGetInButton(VehicleType type) {
    engine::Image* icon = m_EnterButtonIcon.Get();
    if (icon == nullptr) return;
    const std::string* sprite = nullptr;
    switch (type) {
        case VehicleType::Car:
            sprite = &GetInSprites.Car;
            break;
        case VehicleType::Motorbike:
            sprite = &GetInSprites.Motorbike;
            break;
        case VehicleType::Bicycle:
            sprite = &GetInSprites.Bicycle;
            break;
        case VehicleType::Tank:
            sprite = &GetInSprites.Tank;
            break;
        case VehicleType::Copter:
            sprite = &GetInSprites.Copter;
            break;
        case VehicleType::Boat:
            sprite = &GetInSprites.Boat;
            break;
        case VehicleType::Mech:
            sprite = &GetInSprites.Mech;
            break;
        default:
            return;
    }
    // This is reached every time the choice repeats itself, so the sprite is set only when it
    // differs.
    if (icon->Sprite() != *sprite) icon->SetSprite(*sprite);
}

// ---- Entry ----

void PlayerInteractionsManager::TakeCharacterSkeleton() {
    player::Player* body = Player();
    if (body == nullptr) return;
    skeletonOfCharacter.Reset(body->GetMetarig());
    if (engine::Transform* root = skeletonOfCharacter.Get()) characterHips.Reset(FindBone(*root, HipsName()));
    // The hips' own pose is stored once, on the first find. Later entries must not overwrite it,
    // because the hips spend the ride under the vehicle's skeleton and ResetCharacterHipsPlace
    // needs the pose from before that.
    if (engine::Transform* hips = characterHips.Get(); hips != nullptr && !hipsPoseKnown) {
        hipsLocalPosition = hips->LocalPosition();
        hipsLocalRotation = hips->LocalRotation();
        hipsPoseKnown = true;
    }
}

// Finds the sample skeleton whose pose the hero takes on. A bike holds it directly; in other
// vehicles it hangs below the interior data reached through the vehicle's controller. A missing
// link gives null, and the hero is then left unposed.
engine::Transform* PlayerInteractionsManager::DriverSkeletonOf(DrivableVehicle& vehicle) const {
    if (auto* bike = dynamic_cast<vehicles::DrivableBike*>(&vehicle)) return bike->metarig.Get();
    const vehicles::VehicleController* brain = vehicle.controller.Get();
    const vehicles::VehicleSpecific* interior = brain != nullptr ? brain->VehicleSpecific.Get() : nullptr;
    engine::Transform* skeleton = interior != nullptr ? interior->PlayerSkeleton() : nullptr;
    return skeleton != nullptr ? skeleton->Find("metarig") : nullptr;
}

void PlayerInteractionsManager::GetIntoVehicle(bool force) {
    (void)force;
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    player::Player* body = Player();
    AnimationController* controller = animationController();
    if (vehicle == nullptr || body == nullptr || controller == nullptr) return;
    // Refuses while a seating, a ride or a glide is under way, so a second press of the button
    // cannot start another entry on top of the first.
    if (controller->tweakStart || inVehicle || MovePlayerToVehicle || !vehicle->IsAbleToEnter()) return;
    if (combat::SuperKick::isInKickState()) return;
    // The hero must stand on the ground and be in the scene, since most entries begin with a walk.
    if (!controller->AnimOnGround || !body->GetGameObject().ActiveInHierarchy()) return;

    // Starts the walk that Player::MoveToCarStep carries out. It reports false if the entry point
    // is missing, and the callers then leave before an obstacle is placed or the repair booster is
    // switched on.
    auto walkTo = [&](size_t entry) {
        engine::Transform* door = EntryPoint(*vehicle, entry);
        if (door == nullptr) {
            engine::Log::Warning(vehicle->GetGameObject().Name() + " has no entry point " + std::to_string(entry));
            return false;
        }
        body->CarToMove.Reset(door);
        body->MoveToCar = true;
        // Starting from zero gives the walk its full time. A leftover value could count as a
        // timeout and seat the hero at once.
        body->MoveToCarTimer = 0;
        return true;
    };
    engine::Rigidbody* rb = vehicle->MainRigidbody();
    engine::Transform& vt = vehicle->GetTransform();
    switch (vehicle->GetVehicleType()) {
        case VehicleType::Car:
            if (!walkTo(0)) return;
            TakeCharacterSkeleton();
            // In seconds: LateUpdate adds up frame times and ends the seat tweak once the sum
            // passes this.
            tweakTimeOut = 3;
            AddObstacle(vehicle);
            break;
        case VehicleType::Motorbike: {
            // The dot product is the cosine of the lean: 1 upright, 0 lying flat, and 0.2 at about
            // 78 degrees. A motorcycle lying that low is lifted by one unit before it is turned
            // upright, so it does not swing into the ground; at 60 degrees (0.5) it is not lifted.
            if (engine::Dot(vt.Up(), engine::Vector3(0, 1, 0)) <= 0.2f)
                vt.SetPosition(vt.Position() + engine::Vector3(0, 1, 0));
            for (engine::WheelCollider* wheel :
                 vehicle->GetGameObject().GetComponentsInChildren<engine::WheelCollider>(true)) {
                wheel->SetMotorTorque(0);
                wheel->SetBrakeTorque(0);
            }
            vt.LookAt(vt.Position() + vt.Forward() * 2.0f);
            if (rb != nullptr) {
                // The flag is added to the constraints already set, and it keeps the machine from
                // tipping while the hero walks up. The jump from a motorcycle clears the
                // constraints again.
                rb->SetConstraints(rb->Constraints() | engine::RigidbodyConstraints::FreezeRotationZ);
                rb->SetVelocity({0, 0, 0});
            }
            // Entry 0 is the left side and 1 the right; Update uses the same numbering when it
            // glides the hero on.
            if (!walkTo(vehicle->PointOnTheLeft(body->GetTransform().Position()) ? 0 : 1)) return;
            tweakTimeOut = 3;
            AddObstacle(vehicle);
            break;
        }
        case VehicleType::Bicycle: {
            const engine::Vector3 angles = vt.EulerAngles();
            // Takes the lean out and keeps pitch and heading.
            vt.SetEulerAngles({angles.x, angles.y, 0});
            if (rb != nullptr) rb->SetConstraints(rb->Constraints() | engine::RigidbodyConstraints::FreezeRotationZ);
            if (!walkTo(0)) return;
            tweakTimeOut = 3;
            AddObstacle(vehicle);
            break;
        }
        case VehicleType::Tank:
        case VehicleType::Mech:
            // There is no walk here: the hero's model is hidden and he is inside at once.
            // GetOutFromVehicle shows the model again for these two types.
            if (engine::GameObject* model = body->rootModel.Get()) model->SetActive(false);
            InteractionWithVehicle();
            break;
        case VehicleType::Copter: {
            // Tested before anything is changed, so a refusal leaves the machine as it was.
            if (vehicle->DeepInWater) return;
            const engine::Vector3 angles = vt.EulerAngles();
            vt.SetEulerAngles({angles.x, angles.y, 0});
            if (!walkTo(0)) return;
            AddObstacle(vehicle);
            break;
        }
        default:
            // Other types, boats among them, are not entered this way, and the booster below stays
            // untouched.
            return;
    }
    if (vehicle->CurrentDriver) {
        if (items_shop::AchievementManager* achievements = items_shop::AchievementManager::Instance()) {
            achievements->AddAchievementProgress(items_shop::EAchievement::StealCar, 1, true);
        }
        items_shop::SubMissionsManager::AddMission().Invoke(items_shop::ESubMission::StealCar, 1);
    }
    // Switched on as the entry begins and off again at the end of GetOutFromVehicle.
    if (items_shop::BoosterManager* boosters = items_shop::BoosterManager::Instance()) {
        boosters->SetEnableBooster(items_shop::EBooster::RepairKit, true);
    }
}

// Asked again by the body during its walk, because the vehicle may have become unavailable since
// the walk began.
bool PlayerInteractionsManager::IsAbleToInteractWithVehicle() const {
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    return vehicle != nullptr && vehicle->IsAbleToEnter();
}

// The actual boarding, called by the body at the door or on timeout, and directly for tanks and
// mechs. The order counts: the vehicle gets its driver, then both skeletons are looked up, and
// only then is the body switched over, since an instant entry copies the seat pose during that
// call.
void PlayerInteractionsManager::InteractionWithVehicle() {
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    player::Player* body = Player();
    if (vehicle == nullptr || body == nullptr) return;
    RemoveObstacles();
    vehicles::DummyDriver* dummy = vehicle->DummyDriver.Get();
    // A living dummy driver at the wheel makes this a forced entry, which sends Update to another
    // entry point and is passed on to the animation.
    if (dummy != nullptr) forceEnter = !dummy->DriverDead && dummy->HaveDriver();
    const vehicles::VehicleSpecific* data = vehicle->VehicleSpecificData();
    if (data != nullptr && data->HasRadio) {
        if (core::RadioManager* radio = core::RadioManager::Instance()) radio->EnableRadio();
    }
    MovePlayerToVehicle = true;
    // Minus one means that no side has been chosen yet; Update fills it in on its first frame for
    // a motorcycle.
    moveEntry = -1;
    vehicle->Drive(*body);

    TakeCharacterSkeleton();
    skeletonInVehicle.Reset(DriverSkeletonOf(*vehicle));
    if (engine::Transform* skeleton = skeletonInVehicle.Get()) driverHips.Reset(FindBone(*skeleton, HipsName()));

    // The world pose is kept, so the hero does not jump, yet from now on he moves with the vehicle
    // while the glide brings him closer.
    body->GetTransform().SetParent(&vehicle->GetTransform(), true);
    body->GetInOutVehicle(true, forceEnter, vehicle, false);
    if (vehicles::VehicleController* brain = vehicle->controller.Get()) brain->Animate(*vehicle);
    const bool motoWithRider = vehicle->GetVehicleType() == VehicleType::Motorbike && dummy != nullptr;
    body->ProceedDriverStatus(vehicle, true, motoWithRider ? GetInMotorcycleAnimationLength : 0.0f);

    ClearNearestVehicle();
    // The exit button comes up after the delay, not straight away with the entry.
    SwitchInOutVehicleButtons(false, true, true);
    if (dummy != nullptr) {
        dummy->InitOutOfVehicle(forceEnter, body, vehicle->GetVehicleType() == VehicleType::Motorbike);
    }
    if (interface::InGameLogManager* log = interface::InGameLogManager::InstanceOrNull()) {
        log->RegisterNewMessage(interface::MessageType::SitInCar,
                                data != nullptr ? vehicles::VehicleListName(data->Name) : "");
    }
    if (interface::MiniMap* map = interface::MiniMap::Instance()) map->Target.Reset(&vehicle->GetGameObject());
    // Set last. From here the nearest-vehicle choice rests, and an exit becomes possible once the
    // glide and the seat tweak are over.
    inVehicle = true;
}

// Glides the body to its entry point after boarding. MovePlayerToVehicle stays set until arrival
// and blocks the exit for that time, so the glide has to end on each failure too; a flag left
// standing would lock the hero in.
void PlayerInteractionsManager::Update() {
    if (!MovePlayerToVehicle) return;
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    player::Player* body = Player();
    if (vehicle == nullptr || body == nullptr) {
        MovePlayerToVehicle = false;
        return;
    }
    engine::Transform& t = body->GetTransform();
    const bool moto = vehicle->GetVehicleType() == VehicleType::Motorbike;
    size_t entry = 0;
    if (forceEnter && !moto) {
        // A forced entry uses the fourth point. A vehicle that lacks it falls back to the first
        // one below.
        entry = 3;
    } else if (moto) {
        // The side is taken once: gliding over a motorcycle's middle would flip it every frame
        // and the glide would never arrive.
        if (moveEntry < 0) moveEntry = vehicle->PointOnTheLeft(t.Position()) ? 0 : 1;
        entry = static_cast<size_t>(moveEntry);
    }
    engine::Transform* target = EntryPoint(*vehicle, entry);
    if (target == nullptr) target = EntryPoint(*vehicle, 0);
    if (target == nullptr) {
        MovePlayerToVehicle = false;
        return;
    }
    // This is a share of the remaining gap, not a fixed step: with a speed of 5 and a frame of
    // 0.02 s it is 0.1, so a tenth of what is left is covered. The clamp keeps a long frame from
    // overshooting the point.
    const float f = engine::Clamp01(engine::Time::DeltaTime() * MovePlayerToVehicleSpeed);
    t.SetPosition(engine::Lerp(t.Position(), target->Position(), f));
    t.SetRotation(engine::Slerp(t.Rotation(), target->Rotation(), RotatePlayerToVehicleSpeed));
    // Squared, so the limit is about 0.32 units. Moving by shares slows down toward the end and
    // would hardly arrive by itself; the last bit is therefore set exactly.
    if (engine::SqrMagnitude(t.Position() - target->Position()) < 0.1f) {
        t.SetPositionAndRotation(target->Position(), target->Rotation());
        MovePlayerToVehicle = false;
        // An agent left on could go on steering a body that now belongs to the vehicle.
        if (engine::NavMeshAgent* agent = body->agent.Get()) agent->SetEnabled(false);
    }
}

// ---- The seat tweak and the skeletons ----

void PlayerInteractionsManager::LateUpdate() {
    // Works in LateUpdate so the pose is written after the frame's ordinary updates. It runs while
    // the controller's tweakStart is set and brings the hero's bones closer to the driver's pose
    // frame by frame.
    AnimationController* controller = animationController();
    if (controller == nullptr || !controller->tweakStart) return;
    if (engine::Animator* animator = controller->MainAnimator.Get()) animator->SetEnabled(false);
    // When time is up the flag drops, but this frame still poses the skeleton once more below. The
    // timer returns to zero for the next entry.
    if (tweakTimer > tweakTimeOut) {
        controller->tweakStart = false;
        tweakTimer = 0;
    } else {
        tweakTimer += engine::Time::DeltaTime();
    }
    // The vehicle sets how fast the pose is reached; without one the last value is kept.
    if (DrivableVehicle* vehicle = LastDrivableVehicle.Get()) TweakingTic = vehicle->ToSitPositionLerpTic;
    engine::Transform* hips = characterHips.Get();
    engine::Transform* seat = driverHips.Get();
    if (hips == nullptr || seat == nullptr) return;
    MoveCharacterToSitPosition(*hips, *seat, TweakingTic);
    TweakingSkeleton(*hips, *seat, TweakingTic);
}

// Brings the hips to the seat, fully with a factor of 1 or more, otherwise by that share of the
// gap per call. With 0.25, three quarters of the gap remain after one call and about 56 percent
// after two.
void PlayerInteractionsManager::MoveCharacterToSitPosition(engine::Transform& hips, engine::Transform& target,
                                                           float factor) {
    // Hung beside the seat's hips, the hero's hips ride along with the vehicle between calls. The
    // world pose is kept so that the approach starts from where they are.
    if (hips.Parent() != target.Parent()) hips.SetParent(target.Parent(), true);
    if (factor >= 1) {
        hips.SetPositionAndRotation(target.Position(), target.Rotation());
        return;
    }
    hips.SetPosition(engine::Lerp(hips.Position(), target.Position(), factor));
    hips.SetRotation(engine::Slerp(hips.Rotation(), target.Rotation(), factor));
}

// Copies rotations down the skeleton, matching bones by name under the matched parent; a bone
// without a counterpart is skipped together with its children. Positions are left alone, so the
// hero keeps his own proportions. A bone is turned before its children because these are world
// rotations: turning the parent afterwards would carry the finished children along.
void PlayerInteractionsManager::TweakingSkeleton(engine::Transform& bone, engine::Transform& sample, float factor) {
    bone.SetRotation(factor >= 1 ? sample.Rotation() : engine::Slerp(bone.Rotation(), sample.Rotation(), factor));
    for (int i = 0; i < bone.ChildCount(); ++i) {
        engine::Transform& child = *bone.GetChild(i);
        if (engine::Transform* counterpart = sample.Find(child.GetGameObject().Name())) {
            TweakingSkeleton(child, *counterpart, factor);
        }
    }
}

// Ends the tweak early and clears its timer, so that the next seating gets its whole time.
void PlayerInteractionsManager::StopTweakingSkeleton() {
    if (AnimationController* controller = animationController()) controller->tweakStart = false;
    tweakTimer = 0;
}

// Undoes the seating: the hips return under the hero's own skeleton in the pose stored at the
// first entry. Skipping this on an exit would leave them attached inside the vehicle while the
// body walks off.
void PlayerInteractionsManager::ResetCharacterHipsPlace() {
    engine::Transform* hips = characterHips.Get();
    engine::Transform* skeleton = skeletonOfCharacter.Get();
    if (hips == nullptr || skeleton == nullptr) return;
    hips->SetParent(skeleton, false);
    if (hipsPoseKnown) {
        hips->SetLocalPosition(hipsLocalPosition);
        hips->SetLocalRotation(hipsLocalRotation);
    }
}

// Moves the hero's whole skeleton beside the driver's one, or back under his model. rebind makes
// the matching animator look its bones up again after the move.
void PlayerInteractionsManager::SwitchSkeletons(bool on, bool rebind) {
    engine::Transform* skeleton = skeletonOfCharacter.Get();
    player::Player* body = Player();
    if (skeleton == nullptr || body == nullptr) return;
    if (on) {
        engine::Transform* driverSkeleton = skeletonInVehicle.Get();
        if (driverSkeleton == nullptr) return;
        skeleton->SetParent(driverSkeleton->Parent(), true);
        if (rebind) {
            if (auto* bike = dynamic_cast<vehicles::DrivableBike*>(LastDrivableVehicle.Get())) {
                if (engine::Animator* animator = bike->animator()) animator->Rebind();
            }
        }
        return;
    }
    // Without a model object the skeleton goes directly under the body.
    engine::GameObject* model = body->rootModel.Get();
    skeleton->SetParent(model != nullptr ? &model->GetTransform() : &body->GetTransform(), false);
    if (rebind) {
        if (AnimationController* controller = animationController()) {
            if (engine::Animator* animator = controller->MainAnimator.Get()) animator->Rebind();
        }
        // After rebinding, the skeleton's root is set back to its parent's origin, so no offset
        // from the ride remains.
        skeleton->SetLocalPosition({0, 0, 0});
        skeleton->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    }
}

// ---- Exit ----

bool PlayerInteractionsManager::IsPossibleGetOut() const {
    // An exit needs a vehicle, a finished boarding, no glide and no seat tweak. DieInCar clears
    // the last two itself so as to get through.
    const AnimationController* controller = animationController();
    const bool tweaking = controller != nullptr && controller->tweakStart;
    return LastDrivableVehicle && !tweaking && inVehicle && !MovePlayerToVehicle;
}

// targetBody false resets the camera's mode but leaves its target alone; the exit with a ragdoll
// asks for that.
void PlayerInteractionsManager::CameraBackToBody(bool targetBody) {
    camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance();
    player::Player* body = Player();
    if (cameras == nullptr) return;
    cameras->ResetCameraMode();
    if (camera_controls::CameraMode* start = cameras->ActivateModeOnStart.Get()) start->SetCameraConfigMode("Default");
    if (targetBody && body != nullptr) cameras->SetCameraTarget(&body->GetGameObject());
}

// Chooses the way out by vehicle type and speed, then does the clean-up the types share. isRaggdol
// marks a crash: a motorcycle rider is then put out directly instead of jumping, and the camera is
// not aimed at the body.
void PlayerInteractionsManager::GetOutFromVehicle(bool isRaggdol) {
    if (!IsPossibleGetOut()) return;
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    player::Player* body = Player();
    if (body == nullptr) return;
    engine::Transform& t = body->GetTransform();
    auto levelBody = [&] { t.SetRotation(YawOnly(t.Rotation())); };
    auto showModel = [&] {
        if (engine::GameObject* model = body->rootModel.Get()) model->SetActive(true);
    };
    // Read first, since the branches below may stop the vehicle and the choice depends on how fast
    // it was going.
    const float speed = SpeedOf(*vehicle);
    const VehicleType type = vehicle->GetVehicleType();
    // Deep water overrules the type. Passing crash as true puts the body out at once without an
    // exit animation, and only its heading is kept.
    if (vehicle->DeepInWater) {
        t.SetParent(nullptr, true);
        ResetCharacterHipsPlace();
        showModel();
        body->GetInOutVehicle(false, false, vehicle, true);
        levelBody();
    } else {
        switch (type) {
            case VehicleType::Car:
                // Both conditions are needed to jump: a fast car without an exit animation is
                // stopped and left the ordinary way.
                if (speed >= DropFromSpeedCar && vehicle->HasExitAnimation()) {
                    ResetCharacterHipsPlace();
                    body->JumpOutFromVehicle(true, JumpOutFromCarAnimationLenght, true, true, false, false, vehicle);
                } else {
                    vehicles::VehicleController* brain = vehicle->controller.Get();
                    if (brain != nullptr) brain->StopVehicle(true);
                    ResetCharacterHipsPlace();
                    // If the controller does not allow a normal exit, the call is marked as a
                    // crash, which puts the body out without the animation.
                    body->GetInOutVehicle(false, false, vehicle, brain != nullptr && !brain->EnabledToExit());
                    levelBody();
                }
                break;
            case VehicleType::Motorbike:
                if (speed >= DropFromSpeedMoto && !isRaggdol) {
                    t.SetParent(nullptr, true);
                    ResetCharacterHipsPlace();
                    body->ResetRotation();
                    // There are two limits. If they were 5 and 15, a rider at 4 would step off, at
                    // 10 he would jump and stay himself, and at 20 the jump would end as a
                    // ragdoll.
                    body->JumpOutFromVehicle(true, JumpOutFromMotoAnimationLenght, speed >= DropFromSpeedFastMoto, true,
                                             false, false, vehicle);
                    // Releases the rotation frozen on entry, so that the riderless motorcycle can
                    // fall over.
                    if (engine::Rigidbody* rb = vehicle->MainRigidbody()) rb->SetConstraints(0);
                } else {
                    ResetCharacterHipsPlace();
                    body->ResetRotation();
                    if (vehicles::VehicleController* brain = vehicle->controller.Get()) brain->StopVehicle(true);
                    body->GetInOutVehicle(false, false, vehicle, isRaggdol);
                }
                break;
            case VehicleType::Bicycle:
                ResetCharacterHipsPlace();
                // The skeleton has to be back under the hero's model before his animator plays the
                // exit.
                SwitchSkeletons(false, true);
                body->GetInOutVehicle(false, false, vehicle, false);
                break;
            case VehicleType::Tank:
            case VehicleType::Mech:
                ResetCharacterHipsPlace();
                // The model was hidden on entry and must be visible before the exit starts.
                showModel();
                body->GetInOutVehicle(false, false, vehicle, false);
                // The mech's own camera mode goes back to its plain setting before the camera
                // returns to its start mode.
                if (type == VehicleType::Mech) {
                    if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance()) {
                        if (camera_controls::CameraMode* mode = cameras->GetCurrentCameraMode())
                            mode->SetCameraConfigMode("Default");
                    }
                }
                break;
            case VehicleType::Copter: {
                ResetCharacterHipsPlace();
                auto* copter = dynamic_cast<vehicles::DrivableHelicopter*>(vehicle);
                // On the ground it is an ordinary exit. In the air the hero jumps without turning
                // into a ragdoll and is turned about when the jump finishes.
                if (copter == nullptr || copter->IsGrounded()) {
                    body->GetInOutVehicle(false, false, vehicle, false);
                } else {
                    body->JumpOutFromVehicle(true, JumpOutFromHelicopterAnimationLenght, false, false, true, true,
                                             vehicle);
                }
                break;
            }
            // An unlisted type gets no exit of its own, but the shared clean-up below still runs.
            default:
                break;
        }
    }

    const vehicles::VehicleSpecific* data = vehicle->VehicleSpecificData();
    if (data != nullptr && data->HasRadio) {
        if (core::RadioManager* radio = core::RadioManager::Instance()) radio->DisableRadio();
    }
    CameraBackToBody(!isRaggdol);
    camera_controls::Controls::SetControlsSubPanel(camera_controls::ControlsType::Character, 0);
    if (interface::MiniMap* map = interface::MiniMap::Instance()) map->ResetTarget();
    vehicle->GetOut();
    body->ProceedDriverStatus(vehicle, false, 0);
    // The entry button for the vehicle just left returns after the delay, and only if it can still
    // be entered.
    if (vehicle->IsAbleToEnter()) SwitchInOutVehicleButtons(true, false, true);
    // Until ApplyDelayedButtons clears this, button changes from the nearest-vehicle choice are
    // held back as well, so the entry button does not flash up during the exit.
    outFromCar = true;
    inVehicle = false;
    if (items_shop::BoosterManager* boosters = items_shop::BoosterManager::Instance()) {
        boosters->SetEnableBooster(items_shop::EBooster::RepairKit, false);
    }
}

// Handles death at the wheel: reports it, gets the hero out through the ordinary exit and then
// turns him into a ragdoll that does not wake up. Does nothing for a hero on foot.
void PlayerInteractionsManager::DieInCar() {
    if (!inVehicle) return;
    if (PlayerDieManager* deaths = PlayerDieManager::Instance()) {
        // Set before the call, so that OnPlayerDie already finds it.
        deaths->dieInCar = true;
        deaths->OnPlayerDie();
    }
    if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance()) {
        cameras->SetMode(camera_controls::Modes2::Type::Dead, false);
    }
    // GetOutFromVehicle refuses during a glide or a seat tweak. Ending both here makes sure that a
    // hero killed while boarding still gets out.
    MovePlayerToVehicle = false;
    StopTweakingSkeleton();
    player::Player* body = Player();
    if (body == nullptr) return;
    if (body->IsTransformer) {
        InstantExitVehicle(true);
        return;
    }
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    if (vehicle == nullptr) return;
    // The exit runs a good deal of other code, after which the raw pointer may be stale; the
    // reference is asked again before the vehicle is used.
    engine::Ref<DrivableVehicle> kept(vehicle);
    GetOutFromVehicle(false);
    vehicle = kept.Get();
    if (vehicle == nullptr) return;
    switch (vehicle->GetVehicleType()) {
        case VehicleType::Car:
            ResetCharacterHipsPlace();
            // The ragdoll comes at the end of the jump. Without an exit animation the wait is zero
            // seconds, so it follows almost at once.
            body->JumpOutFromVehicle(false, vehicle->HasExitAnimation() ? JumpOutFromCarAnimationLenght : 0.0f, true,
                                     false, false, false, vehicle);
            break;
        case VehicleType::Motorbike:
        case VehicleType::Copter:
            body->GetTransform().SetParent(nullptr, true);
            ResetCharacterHipsPlace();
            // No jump is started here: the rider is replaced on the spot, after his hips have been
            // returned to his own skeleton.
            body->ReplaceOnRagdoll(false);
            break;
        case VehicleType::Bicycle:
            SwitchSkeletons(false, true);
            body->ReplaceOnRagdoll(false);
            break;
        default:
            break;
    }
}

// ---- Instant transfers ----

void PlayerInteractionsManager::InstantEnterVehicle(DrivableVehicle& vehicle, bool isTransformer) {
    player::Player* body = Player();
    if (body == nullptr) return;
    LastDrivableVehicle.Reset(&vehicle);
    const vehicles::VehicleSpecific* data = vehicle.VehicleSpecificData();
    if (data != nullptr && data->HasRadio) {
        if (core::RadioManager* radio = core::RadioManager::Instance()) radio->EnableRadio();
    }
    TakeCharacterSkeleton();
    vehicle.Drive(*body);
    if (!isTransformer) {
        skeletonInVehicle.Reset(DriverSkeletonOf(vehicle));
        if (engine::Transform* skeleton = skeletonInVehicle.Get()) driverHips.Reset(FindBone(*skeleton, HipsName()));
        body->GetTransform().SetParent(&vehicle.GetTransform(), true);
        // The hips go under the driver's skeleton in their current world pose, so that they follow
        // the vehicle from the start.
        if (engine::Transform* hips = characterHips.Get(); hips != nullptr && skeletonInVehicle) {
            hips->SetParent(skeletonInVehicle.Get(), true);
        }
    }
    body->GetInOutVehicle(true, forceEnter, &vehicle, false);
    body->ProceedDriverStatus(&vehicle, true, 0);
    vehicle.SetCurrentDriverColliderTrigger(true);
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    if (interface::InGameLogManager* log = interface::InGameLogManager::InstanceOrNull()) {
        log->RegisterNewMessage(interface::MessageType::SitInCar,
                                data != nullptr ? vehicles::VehicleListName(data->Name) : "");
    }
    if (interface::MiniMap* map = interface::MiniMap::Instance()) map->Target.Reset(&vehicle.GetGameObject());
    inVehicle = true;
}

// Takes the hero out without asking IsPossibleGetOut, so it works in the middle of a boarding too.
// Returns the vehicle he left, or null if there was no body or no vehicle, in which case nothing
// has been changed.
DrivableVehicle* PlayerInteractionsManager::InstantExitVehicle(bool isTransformer) {
    player::Player* body = Player();
    if (body == nullptr) return nullptr;
    // The vehicle the body is attached to comes before the remembered one, as the two may differ.
    // The parent has to be read here, before the body is detached below.
    engine::Transform* parent = body->GetTransform().Parent();
    DrivableVehicle* vehicle =
        parent != nullptr ? parent->GetGameObject().GetComponentInParent<DrivableVehicle>() : nullptr;
    if (vehicle == nullptr) vehicle = LastDrivableVehicle.Get();
    if (vehicle == nullptr) return nullptr;
    LastDrivableVehicle.Reset(vehicle);
    if (vehicles::VehicleController* brain = vehicle->controller.Get()) brain->StopVehicle(true);
    // Hips first, then the body, then the skeleton: once the hero is whole again and free of the
    // vehicle, the exit can be started on him.
    ResetCharacterHipsPlace();
    body->GetTransform().SetParent(nullptr, true);
    SwitchSkeletons(false, true);
    body->GetInOutVehicle(false, false, vehicle, false);
    body->ResetRotation();
    if (isTransformer) vehicle->SetCurrentDriverColliderTrigger(false);
    const vehicles::VehicleSpecific* data = vehicle->VehicleSpecificData();
    if (data != nullptr && data->HasRadio) {
        if (core::RadioManager* radio = core::RadioManager::Instance()) radio->DisableRadio();
    }
    camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance();
    if (cameras != nullptr) {
        cameras->ResetCameraMode();
        cameras->SetCameraTarget(&body->GetGameObject());
    }
    camera_controls::Controls::SetControlsByType(camera_controls::ControlsType::Character);
    if (interface::MiniMap* map = interface::MiniMap::Instance()) map->ResetTarget();
    vehicle->GetOut();
    body->ProceedDriverStatus(vehicle, false, 0);
    outFromCar = true;
    inVehicle = false;
    return vehicle;
}

// ---- Teleports ----

bool PlayerInteractionsManager::TeleportPlayerToPosition(engine::Vector3 position, engine::Quaternion rotation) {
    if (Player() == nullptr) return false;
    // The latest target wins. A teleport stopped halfway may leave the body switched off, and the
    // new one switches it on again at its end.
    if (teleportRunning) StopRoutine(teleportRoutine);
    teleportRunning = true;
    teleportRoutine = StartRoutine(PlayerToPosition(position, rotation));
    return true;
}

bool PlayerInteractionsManager::TeleportPlayerToPosition(engine::Vector3 position) {
    // Without a rotation given, the body ends up unturned.
    return TeleportPlayerToPosition(position, engine::Quaternion(1, 0, 0, 0));
}

bool PlayerInteractionsManager::TeleportPlayerToPosition(const engine::Transform& target) {
    return TeleportPlayerToPosition(target.Position(), target.Rotation());
}

engine::Routine PlayerInteractionsManager::PlayerToPosition(engine::Vector3 position, engine::Quaternion rotation) {
    engine::Ref<player::Player> body(Player());
    // A teleport waits until the hero is out of his vehicle, done getting in or out and no longer
    // a ragdoll, checking four times a second. A vanished body counts as not busy, which ends the
    // wait so that the test below can leave.
    auto busy = [this, &body] {
        player::Player* p = body.Get();
        if (p == nullptr) return false;
        PlayerManager* players = PlayerManager::Instance();
        const bool gettingInOrOut = players != nullptr && players->IsGettingInOrOut();
        return inVehicle || gettingInOrOut || p->GetCurrentRagdoll() != nullptr;
    };
    while (busy()) co_await engine::WaitForSeconds{0.25f};
    if (!body) {
        teleportRunning = false;
        co_return;
    }
    // The body is off while it is moved and comes back on once it has settled.
    body->GetGameObject().SetActive(false);
    body->GetTransform().SetPositionAndRotation(position, rotation);
    // Something may move the body back while it is off; set it again until it stays. A body
    // that never settles is given up on, logged and switched on where it is.
    int frames = 0;
    // Anything within 5 units counts as arrived, so the loop is usually skipped. With a limit of
    // 60 frames the position would be set sixty more times before giving up.
    while (body && engine::Distance(body->GetTransform().Position(), position) > 5) {
        if (++frames > TeleportSettleFrames) {
            engine::Log::Warning("teleport: the body did not stay at its target; it is switched on where it is");
            break;
        }
        body->GetTransform().SetPositionAndRotation(position, rotation);
        co_await engine::NextFrame{};
    }
    if (body) body->GetGameObject().SetActive(true);
    co_await engine::NextFrame{};
    teleportRunning = false;
}

// Asks in order of what stands for the hero at the moment: the vehicle he drives, the hips of his
// ragdoll, then his body. Without a body it returns the origin, which callers cannot tell from a
// real place.
engine::Vector3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (IsDrivingAVehicle()) return LastDrivableVehicle->GetTransform().Position();
    player::Player* body = Player();
    if (body == nullptr) return {0, 0, 0};
    if (body->GetCurrentRagdoll() != nullptr) {
        if (engine::Transform* hips = body->GetRagdollHips()) return hips->Position();
    }
    return body->GetTransform().Position();
}

// ---- Dialogue ----

void PlayerInteractionsManager::CheckTransitionToCar(const std::string& text) {
    // Either phrase may stand anywhere in the text, but its letters must match exactly, capitals
    // included.
    if (text.find("Transform and roll out") == std::string::npos &&
        text.find("Transform into car") == std::string::npos) {
        return;
    }
    if (IsDrivingAVehicle()) {
        // A hero already driving will not enter anything now, so the quests are told about the
        // vehicle directly.
        if (missions::GameEventManager* quests = missions::GameEventManager::Instance()) {
            quests->Event.GetIntoVehicleEvent(LastDrivableVehicle.Get());
        }
        return;
    }
    // On foot, the press of the action button is imitated, and the routine lets go of it half a
    // second later.
    engine::VirtualInput::Current().SetButtonDown("Action");
    StartRoutine(ReleaseActionLater());
}

engine::Routine PlayerInteractionsManager::ReleaseActionLater() {
    // Real time, so the button is released even if the game clock is slowed or stopped by the
    // dialogue.
    co_await engine::WaitForSecondsRealtime{0.5f};
    engine::VirtualInput::Current().SetButtonUp("Action");
}

}  // namespace game::player
