#pragma once

#include <string>
#include <vector>

#include "city/npc/talking_object.h"
#include "core/pools/i_initable.h"
#include "core/utilities/slow_update_proc.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class Animator;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game::player {
class HitEntity;
class WaterSensor;
}  // namespace game::player

namespace game::city {

class BaseControllerNPC;
class BaseStatusNPC;
class SpecificNPCLinks;

enum class NPCControllerType { None = -1, Simple = 0, Smart = 1, Pedestrian = 2 };

// The name a controller type is known by in messages.
const char* NPCControllerTypeName(NPCControllerType type);

// The pooled root of an NPC. It runs exactly one controller at a time, taken from the pools and
// handed back when it switches, despawns itself outside the active sectors and turns its
// status's alarms into a fight.
class BaseNPC : public engine::Behaviour, public core::IInitable {
public:
    static constexpr float SlowUpdatePeriod = 1;

    // A controller template for one controller type.
    struct NPCControllerLink {
        NPCControllerType ControllerType = NPCControllerType::None;
        engine::Prefab Controller;
    };

    explicit BaseNPC(engine::GameObject& owner);

    // The pool hands the body out: the quiet controller runs; the first sector check waits a tick.
    void Init() override;
    // The pool takes the body back: its controller goes back too.
    void DeInit() override;
    // The status was alarmed by disturber: anyone but a friend starts a fight with it.
    virtual void OnAlarm(player::HitEntity* disturber);
    // Runs the controller of that type (nothing changes for the current type) and gives the
    // current controller. Throws std::runtime_error when the body has no template for it.
    virtual BaseControllerNPC* ChangeController(NPCControllerType newControllerType);
    virtual void ChangeController(NPCControllerType newControllerType, BaseControllerNPC*& controller);

    // Takes a controller from the pools, under the body, and starts it on the body.
    void InitController(const engine::Prefab& controllerTemplate);
    // Stops the current controller and hands it back to its pool.
    void DeInitCurrentController();
    // Says a phrase of the kind, when the body has phrases.
    void TryTalk(PhraseType type);

    BaseControllerNPC* CurrentController() const { return currentNpcController.Get(); }
    NPCControllerType CurrentControllerType() const { return currentControllerType; }

    std::vector<NPCControllerLink> Controllers;
    NPCControllerType QuietControllerType = NPCControllerType::Pedestrian;
    engine::Ref<engine::Rigidbody> NPCRigidbody;
    engine::Ref<engine::Animator> NPCAnimator;
    // The visible model whose pose a ragdoll copies.
    engine::Ref<engine::Transform> RootModel;
    engine::Ref<SpecificNPCLinks> SpecificNpcLinks;
    engine::Ref<BaseStatusNPC> StatusNpc;
    engine::Ref<TalkingObject> NPCPhrases;
    // Taken from the children when unset.
    engine::Ref<player::WaterSensor> WaterSensor;

protected:
    void Awake() override;
    void FixedUpdate() override;

    NPCControllerType currentControllerType = NPCControllerType::None;
    engine::Ref<BaseControllerNPC> currentNpcController;
    core::SlowUpdateProc slowUpdateProc;
    float toCheckSectorTimer = 0;

private:
    // The despawn check of one slow tick.
    void SlowUpdate();
};

}  // namespace game::city
