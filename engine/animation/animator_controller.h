#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animator_state_info.h"
#include "engine/json/fields.h"
#include "engine/math/types.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

template <>
struct EnumNames<AnimatorParameterType> {
    using T = AnimatorParameterType;
    static constexpr std::pair<T, const char*> kNames[] = {
        {T::Float, "Float"}, {T::Int, "Int"}, {T::Bool, "Bool"}, {T::Trigger, "Trigger"}};
};

// How a transition condition compares its parameter with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumNames<AnimatorConditionMode> {
    using M = AnimatorConditionMode;
    static constexpr std::pair<M, const char*> kNames[] = {{M::If, "If"},           {M::IfNot, "IfNot"},
                                                           {M::Greater, "Greater"}, {M::Less, "Less"},
                                                           {M::Equals, "Equals"},   {M::NotEqual, "NotEqual"}};
};

// A call to a named handler at a time of a clip (seconds from its start).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;
};

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    std::string parameter;
    int32_t parameterHash = 0;  // resolved at load
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string destination;
    int destinationIndex = -1;  // resolved at load
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                // normalised time of the source state
    float duration = 0.25f;            // normalised by the source state's length unless fixedDuration
    bool fixedDuration = false;        // duration in seconds
    float offset = 0;                  // normalised start time in the destination
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorStateDef {
    std::string name;
    std::string tag;
    AnimationClip clip;
    float speed = 1;
    // A float parameter that multiplies speed (and so the root motion) while the state plays;
    // empty for none. Locomotion states scale their pace by the forward amount this way.
    std::string speedParameter;
    // Root motion the state's clip carries: metres a second in the model's space, degrees a
    // second about its up axis.
    Vector3 rootVelocity{0, 0, 0};
    float rootTurnSpeed = 0;
    std::vector<AnimatorTransition> transitions;
    // Names of state behaviours made for each animator that uses the state.
    std::vector<std::string> behaviours;
    // Resolved at load: hashes of the name, "Layer.Name" and the tag.
    int32_t shortNameHash = 0, fullPathHash = 0, tagHash = 0, speedParameterHash = 0;
};

struct AnimatorLayerDef {
    std::string name = "Base Layer";
    float weight = 1;
    bool ikPass = true;
    int defaultState = 0;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> anyStateTransitions;

    // The index of a state by name, or -1.
    int FindState(std::string_view stateName) const;
};

// A state machine as data: parameters and layers of states and transitions. Loaded from JSON
// (see content/data/animators) and shared by every animator that uses it:
//   {"name", "parameters": [{"name", "type": Float|Int|Bool|Trigger, "default"}],
//    "clips": [{"name", "length", "loop", "events": [{"time", "function", "string", "float", "int"}]}],
//    "layers": [{"name", "weight" (1 for the first layer, else 0), "ikPass", "defaultState",
//      "states": [{"name", "tag", "clip": name or clip object, "speed", "speedParameter",
//                  "rootVelocity": {x, y, z},
//                  "rootTurnSpeed", "behaviours": [names], "transitions": [transition]}],
//      "anyState": [transition]}]}
//   transition: {"to", "conditions": [{"parameter", "mode": If|IfNot|Greater|Less|Equals|NotEqual,
//                "threshold"}], "hasExitTime", "exitTime", "duration", "fixedDuration", "offset",
//                "canTransitionToSelf"}
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorLayerDef> layers;

    // Reads a controller; nullopt (logged, under the place given) when the JSON is not usable:
    // any part of the wrong kind or an unknown name refuses the whole machine. Numbers are
    // clamped into float's or int's range.
    static std::optional<AnimatorController> FromJson(const Json& json, std::string_view place = "animator controller");
    // Loads a controller from a resource path through the current World's resources.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);

    // Every distinct clip of the controller, by name.
    std::vector<const AnimationClip*> Clips() const;
    // Fills in destination indices; false (logged) when a transition names a missing state.
    bool Resolve();
};

// A controller whose clips are swapped by name, the rest of the machine kept.
class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> base);

    // Plays clip wherever the base plays the clip named originalName.
    void Set(std::string_view originalName, AnimationClip clip);
    const AnimationClip* Get(std::string_view originalName) const;
    const std::shared_ptr<const AnimatorController>& Base() const { return base_; }
    // The base with every overridden clip swapped in.
    std::shared_ptr<const AnimatorController> Build() const;

private:
    std::shared_ptr<const AnimatorController> base_;
    std::map<std::string, AnimationClip, std::less<>> overrides_;
};

}  // namespace engine
