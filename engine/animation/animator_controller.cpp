/*
 * Turns JSON into a state machine that animators can play, and makes variants of one with other
 * clips. Reading goes in two stages: the row structs take the JSON with wide numbers, then
 * FromJson converts them into the runtime definitions, clamping the numbers on the way. Resolve
 * runs last, because it replaces names with hashes and state indices and so needs every layer
 * complete. A failure at any stage is logged and yields no controller rather than a partial one.
 * An override controller works on a copy of a finished machine, so the base stays as it was.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Numbers of the data are read wide and brought into float's range (NaN gives the default).
float FloatValue(double v, float def) {
    // This test has to come first: std::clamp lets NaN through, since every comparison with it is
    // false.
    if (std::isnan(v)) return def;
    constexpr double kMax = std::numeric_limits<float>::max();
    // Clamping before the cast matters, because converting a double outside float's range is
    // undefined. So 1e300 becomes the largest float and -1e300 its negative.
    return static_cast<float>(std::clamp(v, -kMax, kMax));
}

// An int of the data, clamped to int's range (a float is cut to its whole part).
int IntValue(double v, int def) {
    if (std::isnan(v)) return def;
    // Both int limits are exact as doubles, so the clamped value always fits: 1e12 gives INT_MAX,
    // 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Numbers stay double in the row structs, so a value too large for float or int still reaches
// FloatValue or IntValue whole and can be clamped there.
struct EventRow {
    double time = 0;
    std::string function;
    std::string text;
    double floatValue = 0;
    double intValue = 0;

    void Visit(Fields& f) {
        f("time", time);
        f("function", function);
        f("string", text);
        f("float", floatValue);
        f("int", intValue);
    }
};

struct ClipRow {
    std::string name;
    double length = 1;
    bool loop = false;
    std::vector<EventRow> events;

    void Visit(Fields& f) {
        f("name", name);
        f("length", length);
        f("loop", loop);
        f("events", events);
    }

    AnimationClip Clip() const {
        AnimationClip clip;
        clip.name = name;
        // Read wide: a length past float's range, or too small to be one, is as unusable as zero.
        clip.length = length > 0 && length <= std::numeric_limits<float>::max() ? static_cast<float>(length) : 0.0f;
        clip.loop = loop;
        // Zero, negative, NaN and out-of-range lengths all arrive here as 0, as does one like
        // 1e-60 that the cast rounds down to 0. Every clip built here therefore leaves with a
        // finite length above 0. The warning prints the length as the data gave it.
        if (!(clip.length > 0)) {
            Log::Warningf("animation clip '{}' has length {}; using 1 s", clip.name, length);
            clip.length = 1;
        }
        for (const EventRow& e : events) {
            // An event that calls nothing is left out.
            if (e.function.empty()) continue;
            clip.events.push_back(
                {FloatValue(e.time, 0), e.function, e.text, FloatValue(e.floatValue, 0), IntValue(e.intValue, 0)});
        }
        return clip;
    }
};

struct ParameterRow {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    // A bool or a number; anything else is no default.
    std::optional<Json> initial;

    void Visit(Fields& f) {
        f("name", name);
        f("type", type);
        f("default", initial);
    }

    AnimatorParameterDef Def() const {
        AnimatorParameterDef def;
        def.name = name;
        def.type = type;
        if (initial && initial->is_boolean()) {
            def.defaultBool = initial->get<bool>();
        } else if (initial && initial->is_number()) {
            // A number fills both the float and the int default whatever the parameter's type: 2.7
            // gives 2.7 and 2, while the bool default stays false. Likewise a boolean sets only
            // the bool default.
            def.defaultFloat = FloatValue(initial->get<double>(), 0);
            def.defaultInt = IntValue(initial->get<double>(), 0);
        }
        return def;
    }
};

struct ConditionRow {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    double threshold = 0;

    void Visit(Fields& f) {
        f("parameter", parameter);
        f("mode", mode);
        f("threshold", threshold);
    }
};

struct TransitionRow {
    std::string to;
    std::vector<ConditionRow> conditions;
    bool hasExitTime = false;
    double exitTime = 1;
    double duration = 0.25;
    bool fixedDuration = false;
    double offset = 0;
    bool canTransitionToSelf = false;

    void Visit(Fields& f) {
        f("to", to);
        f("hasExitTime", hasExitTime);
        f("exitTime", exitTime);
        f("duration", duration);
        f("fixedDuration", fixedDuration);
        f("offset", offset);
        f("canTransitionToSelf", canTransitionToSelf);
        f("conditions", conditions);
    }

    // Copies the names only; destinationIndex and the conditions' parameterHash keep their initial
    // values until Resolve fills them in. The duration passes through in whichever unit the data
    // uses: 0.25 is a quarter of the source state's length, or a quarter of a second with
    // fixedDuration.
    AnimatorTransition Transition() const {
        AnimatorTransition t;
        t.destination = to;
        t.hasExitTime = hasExitTime;
        t.exitTime = FloatValue(exitTime, 1.0f);
        t.duration = FloatValue(duration, 0.25f);
        t.fixedDuration = fixedDuration;
        t.offset = FloatValue(offset, 0.0f);
        t.canTransitionToSelf = canTransitionToSelf;
        for (const ConditionRow& c : conditions) {
            AnimatorCondition cond;
            cond.parameter = c.parameter;
            cond.mode = c.mode;
            cond.threshold = FloatValue(c.threshold, 0.0f);
            t.conditions.push_back(std::move(cond));
        }
        return t;
    }
};

struct VectorRow {
    double x = 0, y = 0, z = 0;
    void Visit(Fields& f) {
        f("x", x);
        f("y", y);
        f("z", z);
    }
};

struct StateRow {
    std::string name;
    std::string tag;
    // The clip by the name of one of "clips", or the clip itself.
    std::optional<std::string> clipName;
    std::optional<ClipRow> clip;
    double speed = 1;
    std::string speedParameter;
    VectorRow rootVelocity;
    double rootTurnSpeed = 0;
    std::vector<TransitionRow> transitions;
    std::vector<std::string> behaviours;

    void Visit(Fields& f) {
        f("name", name);
        f("tag", tag);
        // The key is read twice: first as raw JSON to learn its kind, then into the field that
        // suits it. At most one of clipName and clip is filled, and with neither FromJson makes up
        // a clip.
        std::optional<Json> given;
        f("clip", given);
        if (given && given->is_string()) {
            f("clip", clipName);
        } else if (given) {
            f("clip", clip);
        }
        f("speed", speed);
        f("speedParameter", speedParameter);
        f("rootVelocity", rootVelocity);
        f("rootTurnSpeed", rootTurnSpeed);
        f("transitions", transitions);
        f("behaviours", behaviours);
    }
};

struct LayerRow {
    std::string name = "Base Layer";
    std::optional<double> weight;  // 1 for the first layer, else 0
    bool ikPass = true;
    std::optional<std::string> defaultState;
    std::vector<StateRow> states;
    std::vector<TransitionRow> anyState;

    void Visit(Fields& f) {
        f("name", name);
        f("weight", weight);
        f("ikPass", ikPass);
        f("defaultState", defaultState);
        f("states", states);
        f("anyState", anyState);
    }
};

// The whole machine is one row: its states name each other, so a bad part refuses it.
struct ControllerRow {
    std::string name;
    std::vector<ParameterRow> parameters;
    std::vector<ClipRow> clips;
    std::vector<LayerRow> layers;

    void Visit(Fields& f) {
        f("name", name);
        f("parameters", parameters);
        f("clips", clips);
        f("layers", layers);
    }
};

}  // namespace

// Scans in order, so with duplicate names the first state wins and a later one can't be reached by
// name as a destination or default state.
int AnimatorLayerDef::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

// Builds into a local controller and returns it only after every check has passed, so a caller
// never sees a half-read machine.
std::optional<AnimatorController> AnimatorController::FromJson(const Json& json, std::string_view place) {
    ControllerRow row;
    std::string refusal;
    if (!ReadRow(json, row, place, &refusal)) {
        Log::Warning(refusal + "; the controller is not loaded");
        return std::nullopt;
    }
    AnimatorController c;
    c.name = row.name;
    for (const ParameterRow& p : row.parameters) {
        if (p.name.empty()) {
            Log::Warningf("animator controller '{}': a parameter has no name", c.name);
            return std::nullopt;
        }
        c.parameters.push_back(p.Def());
    }
    // Named clips are gathered before any layer is read, since states look them up here. When two
    // clips share a name, the later one replaces the earlier.
    std::map<std::string, AnimationClip> clips;
    for (const ClipRow& clipRow : row.clips) {
        AnimationClip clip = clipRow.Clip();
        clips[clip.name] = clip;
    }
    for (const LayerRow& lr : row.layers) {
        AnimatorLayerDef layer;
        layer.name = lr.name;
        // The layer joins c.layers only at the end of this loop, so an empty list means this is
        // the first one. Two layers without a weight get 1 and 0.
        layer.weight = FloatValue(lr.weight.value_or(c.layers.empty() ? 1.0 : 0.0), c.layers.empty() ? 1.0f : 0.0f);
        layer.ikPass = lr.ikPass;
        for (const StateRow& sr : lr.states) {
            AnimatorStateDef s;
            s.name = sr.name;
            s.tag = sr.tag;
            s.speed = FloatValue(sr.speed, 1.0f);
            s.speedParameter = sr.speedParameter;
            s.rootVelocity = {FloatValue(sr.rootVelocity.x, 0.0f), FloatValue(sr.rootVelocity.y, 0.0f),
                              FloatValue(sr.rootVelocity.z, 0.0f)};
            s.rootTurnSpeed = FloatValue(sr.rootTurnSpeed, 0.0f);
            if (sr.clipName) {
                auto it = clips.find(*sr.clipName);
                if (it == clips.end()) {
                    Log::Warningf("animator controller '{}': state '{}' names a missing clip", c.name, s.name);
                    return std::nullopt;
                }
                // The state gets its own copy, so the local map can go away when the function
                // returns and two states naming one clip share nothing.
                s.clip = it->second;
            } else if (sr.clip) {
                // A clip written inside a state is not added to the map, so other states can't
                // refer to it by name.
                s.clip = sr.clip->Clip();
            } else {
                // Without a clip the state gets a plain one under its own name: 1 second long, not
                // looping and without events.
                s.clip.name = s.name;
            }
            for (const TransitionRow& t : sr.transitions) s.transitions.push_back(t.Transition());
            s.behaviours = sr.behaviours;
            layer.states.push_back(std::move(s));
        }
        for (const TransitionRow& t : lr.anyState) layer.anyStateTransitions.push_back(t.Transition());
        if (layer.states.empty()) {
            Log::Warningf("animator controller '{}': layer '{}' has no states", c.name, layer.name);
            return std::nullopt;
        }
        // Taking the front state relies on the check above that the layer has at least one. A
        // default state that is named must exist; it does not fall back to the first.
        const std::string def = lr.defaultState.value_or(layer.states.front().name);
        layer.defaultState = layer.FindState(def);
        if (layer.defaultState < 0) {
            Log::Warningf("animator controller '{}': default state '{}' is missing", c.name, def);
            return std::nullopt;
        }
        c.layers.push_back(std::move(layer));
    }
    if (c.layers.empty()) {
        Log::Warningf("animator controller '{}' has no layers", c.name);
        return std::nullopt;
    }
    if (!c.Resolve()) return std::nullopt;
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    return World::Current().Module<AnimationSystem>().LoadController(path);
}

// The pointers lead into this controller's own states, so they hold only while it lives and its
// layers are unchanged. Clips count as the same by name alone: if two states carry different clips
// both called "Run", only the first is listed.
std::vector<const AnimationClip*> AnimatorController::Clips() const {
    std::vector<const AnimationClip*> out;
    for (const auto& layer : layers) {
        for (const auto& s : layer.states) {
            bool seen = false;
            for (const AnimationClip* c : out) seen = seen || c->name == s.clip.name;
            if (!seen) out.push_back(&s.clip);
        }
    }
    return out;
}

// Overwrites what it fills in, so it can run again after names or states change. It stops at the
// first missing destination, leaving later transitions unresolved, so a controller for which it
// returned false should not be played.
bool AnimatorController::Resolve() {
    for (auto& layer : layers) {
        for (auto& s : layer.states) {
            s.shortNameHash = AnimatorHash(s.name);
            // The layer's name is part of this hash, so "Run" in "Base Layer" hashes as "Base
            // Layer.Run" and differs from a "Run" elsewhere, while their short hashes match.
            s.fullPathHash = AnimatorHash(layer.name + "." + s.name);
            s.tagHash = AnimatorHash(s.tag);
            // 0 marks a state without a speed parameter, instead of the hash of an empty name.
            s.speedParameterHash = s.speedParameter.empty() ? 0 : AnimatorHash(s.speedParameter);
        }
        // Destinations are looked up in the transition's own layer only, so a transition can't
        // lead into another layer.
        auto resolve = [&](AnimatorTransition& t) {
            for (auto& c : t.conditions) c.parameterHash = AnimatorHash(c.parameter);
            t.destinationIndex = layer.FindState(t.destination);
            if (t.destinationIndex < 0) {
                Log::Warningf("animator controller '{}': a transition goes to missing state '{}'", name, t.destination);
                return false;
            }
            return true;
        };
        for (auto& s : layer.states) {
            for (auto& t : s.transitions) {
                if (!resolve(t)) return false;
            }
        }
        for (auto& t : layer.anyStateTransitions) {
            if (!resolve(t)) return false;
        }
    }
    return true;
}

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const AnimatorController> base)
    : base_(std::move(base)) {}

// Keeps the same rule as clips read from JSON: the stored length is finite and above 0. Setting
// the same original name again replaces the earlier override.
void AnimatorOverrideController::Set(std::string_view originalName, AnimationClip clip) {
    if (!(clip.length > 0) || !std::isfinite(clip.length)) {
        Log::Warningf("override clip '{}' has length {}; using 1 s", clip.name, clip.length);
        clip.length = 1;
    }
    overrides_[std::string(originalName)] = std::move(clip);
}

// The pointer leads into the map. It survives overrides added for other names, but a later Set for
// this name changes the clip it points to.
const AnimationClip* AnimatorOverrideController::Get(std::string_view originalName) const {
    auto it = overrides_.find(originalName);
    return it == overrides_.end() ? nullptr : &it->second;
}

std::shared_ptr<const AnimatorController> AnimatorOverrideController::Build() const {
    if (!base_) return nullptr;
    // A full copy, so the shared base is untouched and overrides set later don't reach controllers
    // already built. The copied hashes and state indices remain right without another Resolve,
    // because none of them depend on clips.
    auto built = std::make_shared<AnimatorController>(*base_);
    for (auto& layer : built->layers) {
        for (auto& s : layer.states) {
            // Each state is looked up once, by the base's clip name, so overrides don't chain:
            // with A replaced by B and B by C, a state playing A gets B. The whole clip is
            // swapped, name and events included, while speed and root motion belong to the state
            // and stay.
            if (const AnimationClip* clip = Get(s.clip.name)) s.clip = *clip;
        }
    }
    return built;
}

}  // namespace engine
