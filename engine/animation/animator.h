#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_state_info.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {

class Behaviour;
class Transform;

enum class AnimatorUpdateMode { Normal, UnscaledTime };
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarIKHint { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };
// Bones a model's rig may have; found as named child transforms ("Hips", "mixamorig:Hips" ...).
enum class HumanBodyBones {
    Hips,
    Spine,
    Chest,
    UpperChest,
    Neck,
    Head,
    LeftEye,
    RightEye,
    Jaw,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
    LastBone
};
const char* BoneName(HumanBodyBones bone);

// An inverse-kinematics goal as last set by the game (nothing bends: tests read these).
struct IKGoalState {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    float positionWeight = 0;
    float rotationWeight = 0;
};
struct IKHintState {
    Vector3 position{0, 0, 0};
    float weight = 0;
};
struct LookAtState {
    Vector3 position{0, 0, 0};
    float weight = 0, bodyWeight = 0, headWeight = 1, eyesWeight = 0, clampWeight = 0.5f;
};

// Plays a state machine: parameters, layers of states, transitions with exit times and
// cross-fades, state behaviours, clip events, root motion and recorded IK goals.
// Steps after the frame's Update and routines (AnimationSystem).
class Animator final : public Component {
public:
    explicit Animator(GameObject& owner);
    ~Animator() override;

    // ---- Controller ----
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // Swaps the state machine; parameters keep their values where names and types match,
    // layers restart in their default states. Null leaves the animator idle.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Uses an override controller: the same machine with clips swapped; states keep playing.
    void SetOverrideController(const AnimatorOverrideController& overrides);
    bool IsInitialized() const { return controller_ != nullptr; }
    // Restarts every layer in its default state with every parameter at its default (a trigger
    // still set would at once fire its transition again) and forgets the bone look-ups.
    void Rebind();

    // The rig the clips drive, by name (models hand theirs to the body's animator).
    std::string avatar;
    bool HasAvatar() const { return !avatar.empty(); }

    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool applyRootMotion = false;

    // ---- Parameters ----
    // A name's hash, to set parameters without hashing every frame.
    static int32_t StringToHash(std::string_view name) { return AnimatorHash(name); }
    // Parameters by name or by hash; an unknown name or a wrong type is logged and skipped.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    // Moves the float towards value, smoothing over dampTime seconds for a step of deltaTime.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetFloat(int32_t id, float value, float dampTime, float deltaTime);
    // A parameter's value; 0 / false when there is none.
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int32_t id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int32_t id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int32_t id) const;
    // Sets a trigger; it stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    // Whether a trigger is set and not yet consumed.
    bool GetTrigger(std::string_view name) const { return GetBool(name); }
    bool HasParameter(int32_t id) const;
    int ParameterCount() const { return static_cast<int>(params_.size()); }

    // ---- States ----
    // Plays a state from a normalised time (layer -1: the first layer that has the state).
    // Like everything the game asks of a state machine, it takes effect at the next step.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = 0);
    // Blends into a state over a duration normalised by the current state's length.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1, float normalizedOffset = 0);
    // Blends into a state over seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedDuration, int layer = -1, float fixedOffset = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being blended into; invalid when not in a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // How far the current transition is, in [0, 1]; 0 when not in one.
    float TransitionProgress(int layer) const;
    // Seconds of the current state's clip (0 without a controller).
    float GetCurrentClipLength(int layer = 0) const;
    std::string GetCurrentClipName(int layer = 0) const;
    int LayerCount() const { return static_cast<int>(layers_.size()); }
    // A layer's index by name, or -1.
    int GetLayerIndex(std::string_view layerName) const;
    // Layers above the first play their events only with a weight above 0.
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    // Whether a layer has a state of the short or full name's hash.
    bool HasState(int layer, int32_t stateHash) const;

    // ---- State behaviours ----
    // Adds a behaviour to a state of a layer (those named in the data are made automatically).
    StateMachineBehaviour* AddStateBehaviour(int layer, std::string_view stateName,
                                             std::unique_ptr<StateMachineBehaviour> behaviour);
    // The first state behaviour of a type on any state.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& layer : layers_) {
            for (const auto& list : layer.behaviours) {
                for (const auto& b : list) {
                    if (auto* t = dynamic_cast<T*>(b.get())) return t;
                }
            }
        }
        return nullptr;
    }

    // ---- Clip events ----
    // The event being delivered (its parameters), valid inside a handler.
    const AnimationEvent* CurrentEvent() const { return currentEvent_; }

    // ---- Root motion ----
    // The last step's movement and turn from the playing clips, in world space.
    Vector3 DeltaPosition() const { return deltaPosition_; }
    Quaternion DeltaRotation() const { return deltaRotation_; }
    // The pose the root would take with the last step's root motion.
    Vector3 RootPosition() const;
    Quaternion RootRotation() const;
    // Applies the last step's root motion to the transform (for move handlers that want it).
    void ApplyBuiltinRootMotion();
    // Whether a behaviour of the object handles "OnAnimatorMove" (root motion goes to it).
    bool HasMoveHandler() const;

    // ---- Inverse kinematics (recorded) ----
    // Look-at, goals and hints as the game sets them (clamped weights), for tests to read.
    void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                         float clampWeight = 0.5f);
    void SetLookAtPosition(const Vector3& position);
    const LookAtState& LookAt() const { return lookAt_; }
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return goals_[Index(goal)].position; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return goals_[Index(goal)].positionWeight; }
    const IKGoalState& IKGoal(AvatarIKGoal goal) const { return goals_[Index(goal)]; }
    void SetIKHintPosition(AvatarIKHint hint, const Vector3& position);
    void SetIKHintPositionWeight(AvatarIKHint hint, float weight);
    const IKHintState& IKHint(AvatarIKHint hint) const { return hints_[static_cast<size_t>(hint)]; }
    // The layer whose IK pass is running (for "OnAnimatorIK" handlers), -1 outside one.
    int IKLayer() const { return ikLayer_; }

    // ---- Bones ----
    // The rig's transform for a bone: a descendant named after it (or set with SetBone); null when none.
    Transform* GetBoneTransform(HumanBodyBones bone);
    void SetBone(HumanBodyBones bone, Transform* transform);

    // One step of dt seconds (before the animator's speed); AnimationSystem calls it each frame.
    void Update(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Param {
        std::string name;
        int32_t hash;
        AnimatorParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
        float velocity = 0;  // of damped floats
    };
    struct Playing {
        int state = -1;
        float time = 0;  // seconds in the state (at the state's speed)
    };
    struct Request {
        bool active = false;
        int state = -1;
        bool crossFade = false;
        bool fixed = false;
        float duration = 0;
        float offset = 0;  // normalised or seconds (fixed)
    };
    struct Layer {
        Playing current, next;
        bool inTransition = false;
        float transitionDuration = 0;  // seconds
        float transitionElapsed = 0;
        float weight = 1;
        Request request;
        bool entered = false;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
    };

    static size_t Index(AvatarIKGoal goal) { return static_cast<size_t>(goal); }
    Param* FindParam(int32_t hash, AnimatorParameterType type, std::string_view nameForLog);
    const Param* FindParam(int32_t hash) const;
    void BuildLayers();
    void Queue(std::string_view stateName, int layer, bool crossFade, bool fixed, float duration, float offset);
    const AnimatorStateDef& StateDef(int layer, int state) const;
    // The state's speed times its speed parameter, when it has one.
    float StateSpeed(const AnimatorStateDef& s) const;
    AnimatorStateInfo MakeInfo(int layer, const Playing& p) const;
    float StateLength(int layer, int state) const;
    float Normalized(int layer, const Playing& p) const;
    // What a step calls, recorded while it is worked out: a state behaviour hook of a state, or
    // a clip event (hook null).
    using StateHook = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&, int);
    struct Delivery {
        StateHook hook;
        int layer;
        Playing playing;
        const AnimationEvent* event;
    };
    // The root movement of a step, per second.
    struct Motion {
        Vector3 velocity{0, 0, 0};
        float turn = 0;
    };
    // Whether the step's callbacks may go on: the animator is there and its machine the same.
    static bool Holds(const Ref<Animator>& self, uint64_t generation);
    // Works the step out without calling anyone; what to call goes to pending_.
    Motion Work(float dt);
    void ApplyRequest(int layerIndex);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    bool EvaluateTransitions(int layerIndex, float previousNormalized);
    void StartTransition(int layerIndex, int destination, float durationSeconds, float offsetSeconds);
    void FinishTransition(int layerIndex);
    void Enter(int layerIndex, const Playing& p);
    void Exit(int layerIndex, const Playing& p);
    void FireEvents(int layerIndex, int state, float fromTime, float toTime);
    // The calls, each false once the step must stop.
    bool ForBehaviours(int layerIndex, const Playing& p, StateHook hook, const Ref<Animator>& self,
                       uint64_t generation);
    bool DeliverEvent(const AnimationEvent& e, const Ref<Animator>& self, uint64_t generation);
    bool RootMotion(const Motion& motion, float dt, const Ref<Animator>& self, uint64_t generation);
    void IKPass(const Ref<Animator>& self, uint64_t generation);
    // Calls a named handler on every enabled behaviour of the object that has it.
    bool CallHandlers(std::string_view method, const Ref<Animator>& self);
    void CollectHandlers();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Param> params_;
    std::vector<Layer> layers_;
    const AnimationEvent* currentEvent_ = nullptr;
    Vector3 deltaPosition_{0, 0, 0};
    Quaternion deltaRotation_{1, 0, 0, 0};
    LookAtState lookAt_;
    std::array<IKGoalState, 4> goals_{};
    std::array<IKHintState, 4> hints_{};
    int ikLayer_ = -1;
    std::map<int, Ref<Transform>> boneOverrides_;
    std::array<Ref<Transform>, static_cast<size_t>(HumanBodyBones::LastBone)> boneCache_{};
    std::vector<Layer> retired_;            // layers replaced inside a callback, kept until the next step
    uint64_t generation_ = 0;               // bumped whenever the layers or clips are replaced
    std::vector<Ref<Behaviour>> handlers_;  // the object's behaviours, gathered once a step
    // An event's receivers, kept between events so delivering one allocates nothing; an event
    // delivered from inside another's receiver finds it taken and gathers into a list of its own.
    std::vector<Ref<Behaviour>> eventReceivers_;
    std::vector<Delivery> pending_;  // what the step being worked out will call
};

}  // namespace engine
