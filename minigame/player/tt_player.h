#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/tween/tween.h"

namespace engine {
class CharacterController;
class ParticleSystem;
class RectTransform;
class Transform;
}  // namespace engine

namespace game::minigame {

class GunScript;
class TouchPad;
class ZavereDerGameManager;

// The mini-game's first-person player: it walks the level's routes by itself, turns its view
// with drags on the look area, steps around a station with the stick and carries the gun.
// It moves and turns only while active and the game is playing.
class TT_Player : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // ---- Operations ----
    void Initialize(ZavereDerGameManager& manager);
    // Walks the route node by node, then calls onComplete.
    void MovePath(const std::vector<engine::Ref<engine::Transform>>& route, std::function<void()> onComplete);
    // The hands and gun walk to the end point (0.5 s per metre); the player stops.
    void MoveEnd(engine::Transform& end);
    // Reached by an enemy (only while playing): the level is lost.
    void Die();
    // On every level load.
    void ResetLevel();
    void SetMouseDown(bool down) { isMouseDown = down; }
    void SetIsJoystick() { isJoystick = true; }
    void SetIsJoystick(bool allowed) { isJoystick = allowed; }
    // The moving shot (type 1 backwards from the last node at 5 m/s, 0 forwards at 7 m/s); no
    // step of the mini-game starts it.
    void MoveShoot(const std::vector<engine::Ref<engine::Transform>>& route, int type);
    // The hands run (with the sound "Run") or fly.
    void Ground();
    void Air();

    // ---- Upgrades (percentages) ----
    void UpLvDamge(float plus);
    void UplvTimeShoot(float plus);
    void UplvTotalBullet(float plus);
    void UplvReloadTime(float plus);

    // ---- Scene data ----
    float speed = 5;
    float lookSpeed = 0.2f;
    engine::Ref<GunScript> gunScript;
    engine::Ref<engine::Transform> cameraPL;
    std::vector<engine::Ref<engine::ParticleSystem>> bloodDieFxs;
    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<engine::RectTransform> thumb;
    engine::Ref<engine::Transform> pointCheckDir;
    engine::Ref<TouchPad> touchPad;

    // ---- State ----
    bool hasPath = false;
    bool hasPathShot = false;
    int typeMove = 0;
    std::vector<engine::Ref<engine::Transform>> path;
    int indexPath = 0;
    std::function<void()> onComplete;
    engine::Ref<ZavereDerGameManager> gameManager;
    bool isActive = false;
    engine::Vector3 directionCam{0, 0, 0};
    // The view's Euler angles in degrees: pitch, yaw, roll.
    engine::Vector3 directionRotation{0, 0, 0};
    bool die = false;
    engine::Vector3 dir{0, 0, 0};
    bool isJoystick = false;
    engine::Tween tween;
    bool isMouseDown = false;

protected:
    void Update() override;

private:
    void Look();
    void WalkRoute();
    void WalkShot();
    void Stick();
    void SetHandRun(bool run);
    void SetHandFloat(float value);

    std::vector<engine::Subscription> subscriptions_;
    engine::Tween turn_;
};

}  // namespace game::minigame
