#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"
#include "vocabulary/vehicles/vehicle_type.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game::core {
class SlowUpdateProc;
}

namespace game::vehicles {
class DrivableVehicle;
}

namespace game::player {

class AnimationController;
class Player;

// The icons of the get-in button by vehicle kind (sprite names).
struct SpritesForGetInButton {
    std::string Car;
    std::string Motorbike;
    std::string Bicycle;
    std::string Tank;
    std::string Copter;
    std::string Mech;
    std::string Boat;
};

// Connects the player body to the city's vehicles: the vehicles the body sensor touches, the
// nearest enterable one offered on the get-in button, the entry (a walk to the door, then the
// seat) and the exit (a jump out of a fast one), the swap of skeletons while driving, dying in
// a vehicle, and the instant transfers and teleports other subsystems ask for.
class PlayerInteractionsManager : public engine::Behaviour {
public:
    static constexpr float DropFromSpeedCar = 15;
    static constexpr float DropFromSpeedMoto = 7;
    static constexpr float DropFromSpeedFastMoto = 20;
    static constexpr float waitingTimeForVehicleButtons = 5;
    static constexpr float distanceForDisableGetIn = 6;
    static constexpr float JumpOutFromCarAnimationLenght = 1.05f;
    static constexpr float JumpOutFromMotoAnimationLenght = 0.2f;
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    static constexpr float GetInMotorcycleAnimationLength = 2;
    // A teleport that never settles within 5 m of its target gives up after this many frames.
    static constexpr int TeleportSettleFrames = 120;

    explicit PlayerInteractionsManager(engine::GameObject& owner);
    ~PlayerInteractionsManager() override;

    // The manager set at creation, else the first one in the scene, else null.
    static PlayerInteractionsManager* Instance() { return engine::Instance<PlayerInteractionsManager>::Find(); }
    static PlayerInteractionsManager* InstanceOrNull() { return engine::Instance<PlayerInteractionsManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<PlayerInteractionsManager>::Exists(); }

    // ---- Who and what ----
    // The player manager's current body and animation controller.
    player::Player* Player() const;
    player::AnimationController* animationController() const;
    engine::Transform* SkeletonOfCharacter() const { return skeletonOfCharacter.Get(); }
    engine::Transform* CharacterHips() const { return characterHips.Get(); }
    engine::Transform* SkeletonInVehicle() const { return skeletonInVehicle.Get(); }
    engine::Transform* DriverHips() const { return driverHips.Get(); }
    bool IsPlayerInMetro() const;
    bool InteractionsAllowed() const { return true; }
    bool IsTransformerMode() const;
    // A last vehicle exists and has a driving brain: the player drives it.
    bool IsDrivingAVehicle() const;

    // A transformer body hides both vehicle buttons (the player manager calls it at creation).
    void Setup();

    // ---- Candidates ----
    // A vehicle the body sensor touched becomes a candidate for the nearest one.
    void NewNearestVehicle(vehicles::DrivableVehicle* vehicle);
    // A vehicle touched while walking to a door becomes a navigation obstacle.
    void AddObstacle(vehicles::DrivableVehicle* vehicle);
    // The candidate to offer (every 0.1 s on foot).
    void ChooseNearestVehicle();
    void ClearNearestVehicle() { nearestVehicles.clear(); }
    void RemoveObstacles();

    // ---- Entry and exit ----
    // The join action: a walk to the door of the last vehicle (the flag changes nothing).
    void GetIntoVehicle(bool force = false);
    bool IsAbleToInteractWithVehicle() const;
    // The seating, when the walk arrives (at once for tanks and mechs).
    void InteractionWithVehicle();
    bool IsPossibleGetOut() const;
    void GetOutFromVehicle(bool isRaggdol);
    void DieInCar();

    // ---- Buttons ----
    // The get-in and get-out buttons; while wait or just after leaving a vehicle the change
    // comes 5 s later (a newer change replaces one still pending).
    void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait = false);
    // Both buttons as on foot, at once (after the vehicle exploded with the player inside).
    void ResetGetInOutButtons();
    void SwitchSpriteOnGetInButton(vehicles::VehicleType type);

    // ---- Skeletons ----
    void SwitchSkeletons(bool on, bool rebind);
    // The hips back under the body's own skeleton root, at their original local pose.
    void ResetCharacterHipsPlace();
    void StopTweakingSkeleton();
    // Every bone turns toward the driver skeleton's bone of the same name by the factor.
    void TweakingSkeleton(engine::Transform& bone, engine::Transform& sample, float factor);
    // The hips onto the driver hips by the factor (exactly at 1 or more).
    void MoveCharacterToSitPosition(engine::Transform& hips, engine::Transform& target, float factor);

    // ---- Instant transfers and teleports ----
    void InstantEnterVehicle(vehicles::DrivableVehicle& vehicle, bool isTransformer);
    // Returns the vehicle left (none when the body sits in none).
    vehicles::DrivableVehicle* InstantExitVehicle(bool isTransformer);
    bool TeleportPlayerToPosition(engine::Vector3 position, engine::Quaternion rotation);
    bool TeleportPlayerToPosition(engine::Vector3 position);
    bool TeleportPlayerToPosition(const engine::Transform& target);
    engine::Vector3 GetPlayerPosition() const;
    // Two dialogue lines turn into a transformation, or a vehicle entry while driving.
    void CheckTransitionToCar(const std::string& text);

    // ---- Data ----
    engine::Ref<vehicles::DrivableVehicle> LastDrivableVehicle;
    float MovePlayerToVehicleSpeed = 10;
    float RotatePlayerToVehicleSpeed = 1;
    bool MovePlayerToVehicle = false;
    engine::Ref<engine::GameObject> GetInVehicleButton;
    SpritesForGetInButton GetInSprites;
    engine::Ref<engine::GameObject> GetOutVehicleButton;
    engine::Ref<engine::Image> m_EnterButtonIcon;
    // The metro entrance button, shown by the body sensor.
    engine::Ref<engine::GameObject> GetInMetroButton;
    float TweakingTic = 0.2f;
    float tweakTimer = 0;
    float tweakTimeOut = 0;
    bool forceEnter = false;
    std::vector<engine::Ref<vehicles::DrivableVehicle>> vehiclesWithObstacles;
    std::vector<engine::Ref<vehicles::DrivableVehicle>> nearestVehicles;
    bool outFromCar = false;
    bool currentStateForGetInButton = false;
    // The player sits in a vehicle.
    bool inVehicle = false;

protected:
    void Awake() override;
    void FixedUpdate() override;
    // The glide onto the entry point.
    void Update() override;
    // The seat tweak, after all updates.
    void LateUpdate() override;

private:
    // The teleport routine: waits for the body to be free, then moves it and checks it stayed.
    engine::Routine PlayerToPosition(engine::Vector3 position, engine::Quaternion rotation);
    engine::Routine ReleaseActionLater();
    void ApplyDelayedButtons();
    void SetButtons(bool vehicleIn, bool vehicleOut);
    // The driver skeleton of the vehicle: a bicycle's own, else the interior's "metarig".
    engine::Transform* DriverSkeletonOf(vehicles::DrivableVehicle& vehicle) const;
    void TakeCharacterSkeleton();
    void CameraBackToBody(bool targetBody);

    engine::Ref<engine::Transform> skeletonOfCharacter;
    engine::Ref<engine::Transform> characterHips;
    engine::Ref<engine::Transform> skeletonInVehicle;
    engine::Ref<engine::Transform> driverHips;
    std::unique_ptr<core::SlowUpdateProc> nearestVehicleTimer;
    engine::RoutineHandle teleportRoutine;
    bool teleportRunning = false;
    // The one delayed button change still pending.
    bool pendingButtons = false;
    bool pendingOut = false;
    bool buttonsMissingReported = false;
    // The hips' local pose under their own skeleton, taken before the first seating.
    engine::Vector3 hipsLocalPosition{0, 0, 0};
    engine::Quaternion hipsLocalRotation{1, 0, 0, 0};
    bool hipsPoseKnown = false;
    // The motorcycle side the glide onto the seat goes to; -1 until the glide picks it.
    int moveEntry = -1;
};

}  // namespace game::player
