#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {

std::optional<AnimatorParameterType> ParameterType(const std::string& s) {
    if (s == "Float") return AnimatorParameterType::Float;
    if (s == "Int") return AnimatorParameterType::Int;
    if (s == "Bool") return AnimatorParameterType::Bool;
    if (s == "Trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ConditionMode(const std::string& s) {
    static const std::pair<const char*, AnimatorConditionMode> modes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    for (const auto& [n, m] : modes) {
        if (s == n) return m;
    }
    return std::nullopt;
}

// A number of the data as a float; one beyond float's range is clamped to it (a wrong type
// still throws, and the controller is refused).
float FloatValue(const Json& j, const char* key, float def) {
    double v = j.value(key, static_cast<double>(def));
    if (std::isnan(v)) return def;
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v, -kMax, kMax));
}

// A number of the data as an int, clamped to int's range (a float is cut to its whole part).
int IntValue(const Json& j, int def) {
    if (j.is_number_unsigned()) return static_cast<int>(std::min<uint64_t>(j.get<uint64_t>(), INT_MAX));
    if (j.is_number_integer()) return static_cast<int>(std::clamp<int64_t>(j.get<int64_t>(), INT_MIN, INT_MAX));
    double v = j.get<double>();  // a wrong type throws, as above
    if (std::isnan(v)) return def;
    return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

int IntValue(const Json& j, const char* key, int def) {
    auto it = j.find(key);
    return it == j.end() ? def : IntValue(*it, def);
}

Vector3 ReadVector(const Json& j) {
    if (!j.is_object()) return {0, 0, 0};
    return {FloatValue(j, "x", 0.0f), FloatValue(j, "y", 0.0f), FloatValue(j, "z", 0.0f)};
}

AnimationClip ReadClip(const Json& j) {
    AnimationClip clip;
    clip.name = j.value("name", std::string());
    // Read wide: a length past float's range, or too small to be one, is as unusable as zero.
    const double length = j.value("length", 1.0);
    clip.length = length > 0 && length <= std::numeric_limits<float>::max() ? static_cast<float>(length) : 0.0f;
    clip.loop = j.value("loop", false);
    if (!(clip.length > 0)) {
        Log::Warningf("animation clip '{}' has length {}; using 1 s", clip.name, length);
        clip.length = 1;
    }
    for (const Json& e : j.value("events", Json::array())) {
        AnimationEvent ev;
        ev.time = FloatValue(e, "time", 0.0f);
        ev.functionName = e.value("function", std::string());
        ev.stringParameter = e.value("string", std::string());
        ev.floatParameter = FloatValue(e, "float", 0.0f);
        ev.intParameter = IntValue(e, "int", 0);
        if (!ev.functionName.empty()) clip.events.push_back(std::move(ev));
    }
    return clip;
}

bool ReadTransition(const Json& j, AnimatorTransition& t) {
    t.destination = j.value("to", std::string());
    t.hasExitTime = j.value("hasExitTime", false);
    t.exitTime = FloatValue(j, "exitTime", 1.0f);
    t.duration = FloatValue(j, "duration", 0.25f);
    t.fixedDuration = j.value("fixedDuration", false);
    t.offset = FloatValue(j, "offset", 0.0f);
    t.canTransitionToSelf = j.value("canTransitionToSelf", false);
    for (const Json& c : j.value("conditions", Json::array())) {
        AnimatorCondition cond;
        cond.parameter = c.value("parameter", std::string());
        auto mode = ConditionMode(c.value("mode", std::string("If")));
        if (!mode) {
            Log::Warningf("transition to '{}' has an unknown condition mode", t.destination);
            return false;
        }
        cond.mode = *mode;
        cond.threshold = FloatValue(c, "threshold", 0.0f);
        t.conditions.push_back(std::move(cond));
    }
    return true;
}

}  // namespace

int AnimatorLayerDef::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

std::optional<AnimatorController> AnimatorController::FromJson(const Json& json) {
    if (!json.is_object()) {
        Log::Warning("an animator controller must be a JSON object");
        return std::nullopt;
    }
    try {
        AnimatorController c;
        c.name = json.value("name", std::string());
        for (const Json& p : json.value("parameters", Json::array())) {
            AnimatorParameterDef def;
            def.name = p.value("name", std::string());
            auto type = ParameterType(p.value("type", std::string("Float")));
            if (!type || def.name.empty()) {
                Log::Warningf("animator controller '{}': a parameter has no name or an unknown type", c.name);
                return std::nullopt;
            }
            def.type = *type;
            if (p.contains("default")) {
                const Json& d = p["default"];
                if (d.is_boolean())
                    def.defaultBool = d.get<bool>();
                else if (d.is_number()) {
                    def.defaultFloat = FloatValue(p, "default", 0.0f);
                    def.defaultInt = IntValue(d, 0);
                }
            }
            c.parameters.push_back(std::move(def));
        }
        std::map<std::string, AnimationClip> clips;
        for (const Json& cj : json.value("clips", Json::array())) {
            AnimationClip clip = ReadClip(cj);
            clips[clip.name] = clip;
        }
        for (const Json& lj : json.value("layers", Json::array())) {
            AnimatorLayerDef layer;
            layer.name = lj.value("name", std::string("Base Layer"));
            layer.weight = FloatValue(lj, "weight", c.layers.empty() ? 1.0f : 0.0f);
            layer.ikPass = lj.value("ikPass", true);
            for (const Json& sj : lj.value("states", Json::array())) {
                AnimatorStateDef s;
                s.name = sj.value("name", std::string());
                s.tag = sj.value("tag", std::string());
                s.speed = FloatValue(sj, "speed", 1.0f);
                s.speedParameter = sj.value("speedParameter", std::string());
                s.rootVelocity = ReadVector(sj.value("rootVelocity", Json()));
                s.rootTurnSpeed = FloatValue(sj, "rootTurnSpeed", 0.0f);
                if (sj.contains("clip") && sj["clip"].is_string()) {
                    auto it = clips.find(sj["clip"].get<std::string>());
                    if (it == clips.end()) {
                        Log::Warningf("animator controller '{}': state '{}' names a missing clip", c.name, s.name);
                        return std::nullopt;
                    }
                    s.clip = it->second;
                } else if (sj.contains("clip")) {
                    s.clip = ReadClip(sj["clip"]);
                } else {
                    s.clip.name = s.name;
                }
                for (const Json& tj : sj.value("transitions", Json::array())) {
                    AnimatorTransition t;
                    if (!ReadTransition(tj, t)) return std::nullopt;
                    s.transitions.push_back(std::move(t));
                }
                for (const Json& b : sj.value("behaviours", Json::array())) {
                    if (b.is_string()) s.behaviours.push_back(b.get<std::string>());
                }
                layer.states.push_back(std::move(s));
            }
            for (const Json& tj : lj.value("anyState", Json::array())) {
                AnimatorTransition t;
                if (!ReadTransition(tj, t)) return std::nullopt;
                layer.anyStateTransitions.push_back(std::move(t));
            }
            if (layer.states.empty()) {
                Log::Warningf("animator controller '{}': layer '{}' has no states", c.name, layer.name);
                return std::nullopt;
            }
            std::string def = lj.value("defaultState", layer.states.front().name);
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
    } catch (const Json::exception& ex) {
        Log::Warningf("animator controller: {}", ex.what());
        return std::nullopt;
    }
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    return World::Current().Module<AnimationSystem>().LoadController(path);
}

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

bool AnimatorController::Resolve() {
    for (auto& layer : layers) {
        for (auto& s : layer.states) {
            s.shortNameHash = AnimatorHash(s.name);
            s.fullPathHash = AnimatorHash(layer.name + "." + s.name);
            s.tagHash = AnimatorHash(s.tag);
            s.speedParameterHash = s.speedParameter.empty() ? 0 : AnimatorHash(s.speedParameter);
        }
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

void AnimatorOverrideController::Set(std::string_view originalName, AnimationClip clip) {
    if (!(clip.length > 0) || !std::isfinite(clip.length)) {
        Log::Warningf("override clip '{}' has length {}; using 1 s", clip.name, clip.length);
        clip.length = 1;
    }
    overrides_[std::string(originalName)] = std::move(clip);
}

const AnimationClip* AnimatorOverrideController::Get(std::string_view originalName) const {
    auto it = overrides_.find(originalName);
    return it == overrides_.end() ? nullptr : &it->second;
}

std::shared_ptr<const AnimatorController> AnimatorOverrideController::Build() const {
    if (!base_) return nullptr;
    auto built = std::make_shared<AnimatorController>(*base_);
    for (auto& layer : built->layers) {
        for (auto& s : layer.states) {
            if (const AnimationClip* clip = Get(s.clip.name)) s.clip = *clip;
        }
    }
    return built;
}

}  // namespace engine
