/*
 * Runs one animator's layered state machine: it takes parameter writes and play requests from game
 * code, advances each layer's clip time, picks transitions, then calls state behaviours, event
 * receivers and root-motion and IK handlers. Play and CrossFade calls only leave a request on a
 * layer, which the next Update applies. Update lets Work advance everything and record the
 * deliveries, then makes the calls, then runs RootMotion and IKPass. A generation counter, raised
 * whenever the machine is rebuilt or overridden, tells a running step to stop after the current
 * callback. The per-layer runtime list must match the controller's layers index for index, since
 * states are looked up by position in both.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_system.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

// Indexed directly by the HumanBodyBones value, so the order must follow that enum and there must
// be an entry for each value below LastBone; BoneName checks only against the enum.
const char* const kBoneNames[] = {"Hips",          "Spine",         "Chest",         "UpperChest",    "Neck",
                                  "Head",          "LeftEye",       "RightEye",      "Jaw",           "LeftShoulder",
                                  "LeftUpperArm",  "LeftLowerArm",  "LeftHand",      "RightShoulder", "RightUpperArm",
                                  "RightLowerArm", "RightHand",     "LeftUpperLeg",  "LeftLowerLeg",  "LeftFoot",
                                  "LeftToes",      "RightUpperLeg", "RightLowerLeg", "RightFoot",     "RightToes"};

// A descendant named name, or "<prefix>:name" as exported rigs name their bones.
Transform* FindBone(Transform& t, std::string_view name) {
    // The walk is depth first: a child is tested, then its whole subtree, then the next sibling.
    // The starting transform itself is not tested, and the first match wins when names repeat.
    for (int i = 0; i < t.ChildCount(); ++i) {
        Transform* c = t.GetChild(i);
        const std::string& n = c->GetGameObject().Name();
        // The size test comes first because it keeps the index of the character before the suffix
        // in range. With name "Hand", "rig:Hand" matches but "LeftHand" does not, since the
        // character before the suffix must be a colon.
        if (n == name || (n.size() > name.size() && n.ends_with(name) && n[n.size() - name.size() - 1] == ':'))
            return c;
        if (Transform* found = FindBone(*c, name)) return found;
    }
    return nullptr;
}

// Whether looping time crossed the event time (in any loop) between from and to.
template <class F>
void ForCrossings(float eventTime, float length, bool loop, float from, float to, F&& f) {
    // Time that stands still or runs backwards crosses nothing, so reversed playback fires no
    // events. The length test is written negated so that a NaN length also returns here, before
    // the divisions below.
    if (to <= from || !(length > 0)) return;
    if (!loop) {
        // The span includes its start and excludes its end, so an event lying exactly on a step
        // boundary fires once, in the step that begins there.
        if (eventTime >= from && eventTime < to) f();
        return;
    }
    // Loop numbers in double: a huge speed or a tiny clip length puts them past int. Past 2^24
    // loops float time cannot tell one loop from the next, so no event has a time to fire at.
    const double first = std::floor(static_cast<double>(from) / length);
    // At most 101 loops are visited per call, which bounds the callbacks one huge step can
    // produce.
    const double last = std::min(std::floor(static_cast<double>(to) / length), first + 100);
    // The negated form also returns when either loop number is NaN, which would be undefined to
    // cast to int below.
    if (!(std::fabs(first) < 0x1p24 && std::fabs(last) < 0x1p24)) return;
    for (int k = static_cast<int>(first); k <= static_cast<int>(last); ++k) {
        // With length 2, event time 0.5 and a step from 1.9 to 2.6, the loops are 0 and 1: loop 0
        // gives 0.5, which is outside the step, and loop 1 gives 2.5, which fires.
        float t = static_cast<float>(k) * length + eventTime;
        if (t >= from && t < to) f();
    }
}

}  // namespace

// Gives an empty string, not null, for values outside the enum's range.
const char* BoneName(HumanBodyBones bone) {
    int i = static_cast<int>(bone);
    return i >= 0 && i < static_cast<int>(HumanBodyBones::LastBone) ? kBoneNames[i] : "";
}

Animator::Animator(GameObject& owner) : Component(owner) {}

// The system keeps raw pointers, so a destroyed animator must not stay in its list. The module is
// looked up with a null check here and in OnDisable, while OnEnable takes it as a reference.
Animator::~Animator() {
    if (auto* system = GetWorld().FindModule<AnimationSystem>()) system->Remove(this);
}

void Animator::OnEnable() {
    GetWorld().Module<AnimationSystem>().Add(this);
}

void Animator::OnDisable() {
    if (auto* system = GetWorld().FindModule<AnimationSystem>()) system->Remove(this);
}

// ---- Controller ----

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The old parameters are set aside so that those with the same hash and type in the new
    // controller keep their value and smoothing velocity. A name whose type changed starts from
    // the new default.
    std::vector<Param> old = std::move(params_);
    params_.clear();
    controller_ = std::move(controller);
    if (controller_) {
        for (const auto& def : controller_->parameters) {
            Param p{def.name, AnimatorHash(def.name), def.type, def.defaultFloat, def.defaultInt, def.defaultBool};
            for (const Param& o : old) {
                if (o.hash == p.hash && o.type == p.type) p = o;
            }
            params_.push_back(std::move(p));
        }
    }
    // Runs even for a null controller, so the old layers are cleared and any step in progress
    // stops.
    BuildLayers();
}

void Animator::SetOverrideController(const AnimatorOverrideController& overrides) {
    ++generation_;  // a step in progress stops reading the old clips
    auto built = overrides.Build();
    if (!built) {
        Log::Warning("an override controller without a base was ignored on " + Name());
        return;
    }
    // Only the number of layers and of states per layer is compared. Equal counts keep the stored
    // state indices in range, so playing states, pending requests and added behaviours can survive
    // the swap.
    bool sameMachine = controller_ && controller_->layers.size() == built->layers.size();
    for (size_t i = 0; sameMachine && i < built->layers.size(); ++i) {
        sameMachine = built->layers[i].states.size() == controller_->layers[i].states.size();
    }
    // A different shape would leave the stored indices pointing at other states or past the end,
    // so the whole machine is rebuilt and each layer starts again in its default state.
    if (!sameMachine) {
        SetController(std::move(built));
        return;
    }
    controller_ = std::move(built);  // states keep playing with the swapped clips
}

// Puts parameters back to their defaults and restarts each layer in its default state. Bones found
// by search are forgotten, but those assigned through SetBone stay.
void Animator::Rebind() {
    if (controller_) {
        for (Param& p : params_) {
            for (const auto& def : controller_->parameters) {
                if (AnimatorHash(def.name) != p.hash) continue;
                p.f = def.defaultFloat;
                p.i = def.defaultInt;
                p.b = def.defaultBool;
                p.velocity = 0;
            }
        }
    }
    BuildLayers();
    boneCache_.clear();
    deltaPosition_ = {0, 0, 0};
    deltaRotation_ = Identity();
}

// Throws away the running machine and makes a new one from the controller. Pending requests, layer
// weights set at run time and behaviours added through AddStateBehaviour are not carried over.
void Animator::BuildLayers() {
    ++generation_;
    std::vector<Layer> old = std::move(layers_);
    layers_.clear();
    // Old layers are parked instead of destroyed because this can be called from inside one of
    // their own behaviours, which must outlive its call. The next Update frees them.
    for (Layer& l : old) retired_.push_back(std::move(l));
    if (!controller_) return;
    auto* system = &GetWorld().Module<AnimationSystem>();
    for (const auto& def : controller_->layers) {
        Layer layer;
        // Only the default state is set here; its OnStateEnter is recorded by the first step, so
        // behaviours added before then still receive it.
        layer.current = {def.defaultState, 0};
        layer.weight = def.weight;
        // One list per state, empty or not, so that a state index can be used on it without a
        // check.
        layer.behaviours.resize(def.states.size());
        for (size_t s = 0; s < def.states.size(); ++s) {
            for (const std::string& name : def.states[s].behaviours) {
                // A name for which the system makes no behaviour is skipped, leaving the state to
                // run without it.
                if (auto b = system->MakeBehaviour(name)) layer.behaviours[s].push_back(std::move(b));
            }
        }
        layers_.push_back(std::move(layer));
    }
}

// ---- Parameters ----

Animator::Param* Animator::FindParam(int32_t hash, AnimatorParameterType type, std::string_view nameForLog) {
    // Looks a parameter up for writing, logging a warning when it is absent or of the wrong type.
    // Callers then leave everything unchanged.
    for (Param& p : params_) {
        if (p.hash != hash) continue;
        // Bool and Trigger share the same stored flag, so SetBool works on a trigger and
        // SetTrigger on a bool. Only a real trigger is reset by a transition, though.
        bool boolLike = (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger) &&
                        (p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger);
        if (p.type == type || boolLike) return &p;
        Log::Warningf("animator parameter '{}' on {} is of another type", p.name, Name());
        return nullptr;
    }
    if (nameForLog.empty())
        Log::Warningf("animator parameter with hash {} does not exist on {}", hash, Name());
    else
        Log::Warningf("animator parameter '{}' does not exist on {}", nameForLog, Name());
    return nullptr;
}

// The lookup for reading does not log, so the getters give 0 or false for a missing or mismatched
// parameter without a warning.
const Animator::Param* Animator::FindParam(int32_t hash) const {
    for (const Param& p : params_) {
        if (p.hash == hash) return &p;
    }
    return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = FindParam(AnimatorHash(name), AnimatorParameterType::Float, name)) p->f = value;
}
void Animator::SetFloat(int32_t id, float value) {
    if (Param* p = FindParam(id, AnimatorParameterType::Float, {})) p->f = value;
}
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    if (Param* p = FindParam(AnimatorHash(name), AnimatorParameterType::Float, name)) {
        // The velocity kept in the parameter carries the smoothing from one call to the next, so
        // the damped form approaches its target over repeated calls. A damp time of zero or less
        // sets the value at once.
        p->f = dampTime > 0 ? SmoothDamp(p->f, value, p->velocity, dampTime, Infinity, deltaTime) : value;
    }
}
void Animator::SetFloat(int32_t id, float value, float dampTime, float deltaTime) {
    if (Param* p = FindParam(id, AnimatorParameterType::Float, {})) {
        p->f = dampTime > 0 ? SmoothDamp(p->f, value, p->velocity, dampTime, Infinity, deltaTime) : value;
    }
}
float Animator::GetFloat(std::string_view name) const {
    return GetFloat(AnimatorHash(name));
}
float Animator::GetFloat(int32_t id) const {
    const Param* p = FindParam(id);
    return p != nullptr && p->type == AnimatorParameterType::Float ? p->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Param* p = FindParam(AnimatorHash(name), AnimatorParameterType::Int, name)) p->i = value;
}
void Animator::SetInteger(int32_t id, int value) {
    if (Param* p = FindParam(id, AnimatorParameterType::Int, {})) p->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    return GetInteger(AnimatorHash(name));
}
int Animator::GetInteger(int32_t id) const {
    const Param* p = FindParam(id);
    return p != nullptr && p->type == AnimatorParameterType::Int ? p->i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = FindParam(AnimatorHash(name), AnimatorParameterType::Bool, name)) p->b = value;
}
void Animator::SetBool(int32_t id, bool value) {
    if (Param* p = FindParam(id, AnimatorParameterType::Bool, {})) p->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    return GetBool(AnimatorHash(name));
}
bool Animator::GetBool(int32_t id) const {
    const Param* p = FindParam(id);
    return p != nullptr && (p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger) &&
           p->b;
}
void Animator::SetTrigger(std::string_view name) {
    if (Param* p = FindParam(AnimatorHash(name), AnimatorParameterType::Trigger, name)) p->b = true;
}
void Animator::SetTrigger(int32_t id) {
    if (Param* p = FindParam(id, AnimatorParameterType::Trigger, {})) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = FindParam(AnimatorHash(name), AnimatorParameterType::Trigger, name)) p->b = false;
}
void Animator::ResetTrigger(int32_t id) {
    if (Param* p = FindParam(id, AnimatorParameterType::Trigger, {})) p->b = false;
}
bool Animator::HasParameter(int32_t id) const {
    return FindParam(id) != nullptr;
}

// ---- States ----

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Queue(stateName, layer, false, false, 0, normalizedTime);
}
void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTime) {
    Queue(stateName, layer, false, true, 0, fixedTime);
}
void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer, float normalizedOffset) {
    Queue(stateName, layer, true, false, normalizedDuration, normalizedOffset);
}
void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedDuration, int layer, float fixedOffset) {
    Queue(stateName, layer, true, true, fixedDuration, fixedOffset);
}

// Resolves the state name now but leaves the change to the next step, so it can be called from a
// callback without disturbing the step under way. A second call for the same layer before that
// step replaces the first.
void Animator::Queue(std::string_view stateName, int layer, bool crossFade, bool fixed, float duration, float offset) {
    if (!controller_) {
        Log::Warningf("{}: the animator has no controller to play '{}'", Name(), stateName);
        return;
    }
    for (int li = 0; li < static_cast<int>(layers_.size()); ++li) {
        // A negative layer searches them all in order and takes the first one that has the state.
        if (layer >= 0 && li != layer) continue;
        const AnimatorLayerDef& def = controller_->layers[static_cast<size_t>(li)];
        std::string_view shortName = stateName;
        // A name may carry its layer as a prefix: on a layer called "Base", "Base.Run" is looked
        // up as "Run". The size test keeps the index of the dot in range.
        if (stateName.size() > def.name.size() && stateName.starts_with(def.name) &&
            stateName[def.name.size()] == '.') {
            shortName = stateName.substr(def.name.size() + 1);
        }
        int state = def.FindState(shortName);
        if (state < 0) continue;
        layers_[static_cast<size_t>(li)].request = {true, state, crossFade, fixed, duration, offset};
        return;
    }
    Log::Warningf("{}: animator state '{}' could not be found", Name(), stateName);
}

// Does no range check. Callers must have a controller and valid indices, and a Playing whose state
// is negative must not get here.
const AnimatorStateDef& Animator::StateDef(int layer, int state) const {
    return controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
}

// The state's own speed, multiplied by a Float parameter when one is named; hash 0 stands for
// none. A missing or non-Float parameter leaves the plain speed. The animator's overall speed is
// not included.
float Animator::StateSpeed(const AnimatorStateDef& s) const {
    if (s.speedParameterHash == 0) return s.speed;
    const Param* p = FindParam(s.speedParameterHash);
    return p != nullptr && p->type == AnimatorParameterType::Float ? s.speed * p->f : s.speed;
}

float Animator::StateLength(int layer, int state) const {
    const AnimatorStateDef& s = StateDef(layer, state);
    // Length in played time: a 3 second clip at state speed 2 and animator speed 0.5 has a
    // combined speed of 1 and lasts 3 seconds. Near zero speed the plain clip length is given,
    // avoiding a division that would blow up.
    float sp = std::fabs(StateSpeed(s) * speed);
    return sp > 1e-6f ? s.clip.length / sp : s.clip.length;
}

float Animator::Normalized(int layer, const Playing& p) const {
    float length = StateDef(layer, p.state).clip.length;
    // Clip time is never wrapped or clamped, so this counts loops: 3 seconds into a 2 second clip
    // gives 1.5. It goes on past 1 for clips that do not loop, and a clip without length gives 0.
    return length > 0 ? p.time / length : 0.0f;
}

// An info returned early keeps its default contents; only one filled from a real state is marked
// valid here.
AnimatorStateInfo Animator::MakeInfo(int layer, const Playing& p) const {
    AnimatorStateInfo info;
    if (!controller_ || p.state < 0) return info;
    const AnimatorStateDef& s = StateDef(layer, p.state);
    info.name = s.name;
    info.tag = s.tag;
    info.shortNameHash = s.shortNameHash;
    info.fullPathHash = s.fullPathHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = Normalized(layer, p);
    info.length = StateLength(layer, p.state);
    info.speed = StateSpeed(s);
    info.loop = s.clip.loop;
    info.valid = true;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return MakeInfo(layer, layers_[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    return MakeInfo(layer, layers_[static_cast<size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers_[static_cast<size_t>(layer)].inTransition;
}

float Animator::TransitionProgress(int layer) const {
    if (!IsInTransition(layer)) return 0;
    const Layer& l = layers_[static_cast<size_t>(layer)];
    // A blend without duration counts as complete, which also avoids dividing by zero.
    return l.transitionDuration > 0 ? Clamp01(l.transitionElapsed / l.transitionDuration) : 1.0f;
}

float Animator::GetCurrentClipLength(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0;
    return StateDef(layer, layers_[static_cast<size_t>(layer)].current.state).clip.length;
}

std::string Animator::GetCurrentClipName(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return StateDef(layer, layers_[static_cast<size_t>(layer)].current.state).clip.name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    if (!controller_) return -1;
    for (size_t i = 0; i < controller_->layers.size(); ++i) {
        if (controller_->layers[i].name == layerName) return static_cast<int>(i);
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

// Beyond scaling, the weight decides whether a layer above the first fires animation events: at
// zero it fires none.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < LayerCount()) layers_[static_cast<size_t>(layer)].weight = Clamp01(weight);
}

bool Animator::HasState(int layer, int32_t stateHash) const {
    if (!controller_ || layer < 0 || layer >= LayerCount()) return false;
    const AnimatorLayerDef& def = controller_->layers[static_cast<size_t>(layer)];
    for (const auto& s : def.states) {
        if (s.shortNameHash == stateHash || s.fullPathHash == stateHash) return true;
    }
    return false;
}

StateMachineBehaviour* Animator::AddStateBehaviour(int layer, std::string_view stateName,
                                                   std::unique_ptr<StateMachineBehaviour> behaviour) {
    // The layer takes ownership and the returned pointer is only borrowed. It is lost when the
    // machine is rebuilt by SetController or Rebind, so the behaviour then has to be added again.
    if (!controller_ || layer < 0 || layer >= LayerCount() || !behaviour) return nullptr;
    int state = controller_->layers[static_cast<size_t>(layer)].FindState(stateName);
    if (state < 0) {
        Log::Warningf("{}: no state '{}' for a state behaviour", Name(), stateName);
        return nullptr;
    }
    auto& list = layers_[static_cast<size_t>(layer)].behaviours[static_cast<size_t>(state)];
    list.push_back(std::move(behaviour));
    return list.back().get();
}

// ---- Stepping ----

// A step is worked out whole first (times, requests, transitions, the events its clips cross),
// recording whom to call; only then are they called, in the order the step met them. So a
// callback changes nothing under the step that is running, and one check after each call
// stops the rest once the animator is gone or its machine replaced.

void Animator::Update(float dt) {
    // Frees machines replaced since the last step, after the callbacks that replaced them have had
    // time to return.
    retired_.clear();
    // Cleared before the controller check, so an animator without a controller reports no root
    // movement instead of the last step's.
    deltaPosition_ = {0, 0, 0};
    deltaRotation_ = Identity();
    if (!controller_) return;
    auto keep = controller_;  // callbacks may swap it; the recorded events point into it
    // From here on dt includes the animator's speed, so clip times, blends and root motion all
    // scale with it and a negative speed runs clips backwards.
    dt *= speed;
    pending_.clear();
    const Motion motion = Work(dt);
    std::vector<Delivery> deliveries;
    deliveries.swap(pending_);  // a step run from a callback records into its own list

    // A callback may destroy this animator, so a local reference is what tells whether members may
    // still be touched.
    const Ref<Animator> self(this);
    const uint64_t generation = generation_;
    const CallbackScope scope(this);
    bool going = true;
    // An entry with an event goes to the object's behaviours; any other entry goes to the
    // behaviours of one state through its hook.
    for (const Delivery& d : deliveries) {
        going = d.event != nullptr ? DeliverEvent(*d.event, self, generation)
                                   : ForBehaviours(d.layer, d.playing, d.hook, self, generation);
        if (!going) break;
    }
    // Must come before IKPass, because it collects the handler list that IKPass calls.
    if (going) going = RootMotion(motion, dt, self, generation);
    if (going) IKPass(self, generation);
    if (!self) return;
    deliveries.clear();
    if (pending_.capacity() < deliveries.capacity()) pending_.swap(deliveries);  // keep the room for the next step
}

// Static in effect: it reads only through the reference, so it gives a correct answer after the
// animator is gone, when no member may be used.
bool Animator::Holds(const Ref<Animator>& self, uint64_t generation) {
    const Animator* a = self.Get();
    return a != nullptr && a->generation_ == generation;
}

// Advances the layers in order without calling out, recording deliveries as it goes. For each
// layer the order is first entry, request, time, events, transitions, then updates; parameters
// changed in one layer are seen by the next.
Animator::Motion Animator::Work(float dt) {
    Motion motion;
    for (int li = 0; li < LayerCount(); ++li) {
        Layer& L = layers_[static_cast<size_t>(li)];
        if (!L.entered) {
            L.entered = true;
            Enter(li, L.current);
        }
        // Applied before the current state is read, so a requested state is the one advanced in
        // this same step.
        ApplyRequest(li);
        const AnimatorStateDef& cur = StateDef(li, L.current.state);
        // Taken before time moves; exit times are judged by whether this step passed them.
        float previousNormalized = Normalized(li, L.current);
        const float from = L.current.time;
        const float curSpeed = StateSpeed(cur);
        L.current.time += dt * curSpeed;
        if (L.inTransition) {
            const AnimatorStateDef& nxt = StateDef(li, L.next.state);
            const float nextFrom = L.next.time;
            const float nextSpeed = StateSpeed(nxt);
            L.next.time += dt * nextSpeed;
            // The absolute value lets a blend finish even when the animator plays backwards.
            L.transitionElapsed += std::fabs(dt);
            const float weightNext =
                L.transitionDuration > 0 ? Clamp01(L.transitionElapsed / L.transitionDuration) : 1.0f;
            // Only the first layer moves the root. With a duration of 0.5 and 0.125 elapsed, the
            // next state's weight is 0.25, so the velocity is three quarters of the current
            // state's and one quarter of the next one's.
            if (li == 0) {
                motion.velocity =
                    cur.rootVelocity * (curSpeed * (1 - weightNext)) + nxt.rootVelocity * (nextSpeed * weightNext);
                motion.turn =
                    cur.rootTurnSpeed * curSpeed * (1 - weightNext) + nxt.rootTurnSpeed * nextSpeed * weightNext;
            }
            // Both clips of a blend fire their events, whatever the blend weight, including in the
            // step that ends it.
            FireEvents(li, L.current.state, from, L.current.time);
            FireEvents(li, L.next.state, nextFrom, L.next.time);
            if (L.transitionElapsed >= L.transitionDuration) {
                // The target is about to become the current state, so the exit-time test below
                // needs its own time at the start of this step, not that of the state being left.
                previousNormalized = Normalized(li, Playing{L.next.state, nextFrom});
                FinishTransition(li);
            }
        } else {
            if (li == 0) {
                motion.velocity = cur.rootVelocity * curSpeed;
                motion.turn = cur.rootTurnSpeed * curSpeed;
            }
            FireEvents(li, L.current.state, from, L.current.time);
        }
        // A running blend is not interrupted by transitions, only by a request. A blend that ended
        // just above is tested at once, so a new one can start in the same step.
        if (!L.inTransition) EvaluateTransitions(li, previousNormalized);
        pending_.push_back({&StateMachineBehaviour::OnStateUpdate, li, L.current, nullptr});
        if (L.inTransition) pending_.push_back({&StateMachineBehaviour::OnStateUpdate, li, L.next, nullptr});
    }
    return motion;
}

void Animator::ApplyRequest(int li) {
    Layer& L = layers_[static_cast<size_t>(li)];
    if (!L.request.active) return;
    // Copied and cleared first, so a request is carried out once.
    const Request r = L.request;
    L.request = {};
    const AnimatorStateDef& dest = StateDef(li, r.state);
    // A normalized offset is a fraction of the target clip: 0.25 of a 4 second clip starts it at 1
    // second.
    const float offsetSeconds = r.fixed ? r.offset : r.offset * dest.clip.length;
    if (!r.crossFade) {
        // A direct play drops a running blend: both states exit, target first, before the new
        // state enters. Playing the state that is already current also exits and enters it.
        if (L.inTransition) {
            L.inTransition = false;
            Exit(li, L.next);
        }
        Exit(li, L.current);
        L.current = {r.state, offsetSeconds};
        L.next = {};
        Enter(li, L.current);
        return;
    }
    FinishTransition(li);  // an interrupted blend lands on its target first
    // Measured after the interrupted blend has landed, so a normalized duration refers to the
    // state being faded from now.
    const float seconds = r.fixed ? r.duration : r.duration * StateLength(li, L.current.state);
    StartTransition(li, r.state, seconds, offsetSeconds);
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Param* p = FindParam(c.parameterHash);
        // A condition on an unknown parameter never holds, which blocks its transition. A
        // transition without conditions passes.
        if (p == nullptr) return false;
        float v = p->type == AnimatorParameterType::Float ? p->f : static_cast<float>(p->i);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = p->b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !p->b;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            // Compared as doubles, which hold every int: a threshold beyond int equals none of them.
            case AnimatorConditionMode::Equals:
                // The fraction of the threshold is dropped, so 2.7 matches the integer 2. Both
                // equality modes fail for parameters that are not Int.
                ok = p->type == AnimatorParameterType::Int && p->i == std::trunc(static_cast<double>(c.threshold));
                break;
            case AnimatorConditionMode::NotEqual:
                ok = p->type == AnimatorParameterType::Int && p->i != std::trunc(static_cast<double>(c.threshold));
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Only the transition actually taken resets its triggers; one that is set but not yet used waits
// for a later step. Since layers run in order, a trigger used by one layer is already off for the
// layers after it.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        for (Param& p : params_) {
            if (p.type == AnimatorParameterType::Trigger && p.hash == c.parameterHash) p.b = false;
        }
    }
}

// Takes the first transition whose conditions and exit time are met, trying the any-state ones
// before the state's own, so their order in the data is their priority. Must not be called during
// a blend, since the blend target would be overwritten without its exit.
bool Animator::EvaluateTransitions(int li, float previousNormalized) {
    Layer& L = layers_[static_cast<size_t>(li)];
    const AnimatorLayerDef& layerDef = controller_->layers[static_cast<size_t>(li)];
    const AnimatorStateDef& cur = StateDef(li, L.current.state);
    float now = Normalized(li, L.current);
    auto exitReached = [&](const AnimatorTransition& t) {
        if (!t.hasExitTime) return true;
        // On a looping clip an exit time below 1 comes round once per loop and counts only in the
        // step that passes it. With exit time 0.75, going from 1.7 to 1.8 moves the floor from 0
        // to 1 and passes; from 1.8 to 1.9 both floors are 1, so it waits for the next loop.
        if (cur.clip.loop && t.exitTime < 1) {
            return now > previousNormalized &&
                   std::floor(now - t.exitTime) > std::floor(previousNormalized - t.exitTime);
        }
        // Otherwise it is a point on the total running time and stays reached: 2.5 on a looping
        // clip means two and a half loops, and conditions may come true later.
        return now >= t.exitTime;
    };
    const AnimatorTransition* chosen = nullptr;
    for (const AnimatorTransition& t : layerDef.anyStateTransitions) {
        // Without this, an any-state transition whose conditions stay true would keep restarting
        // the state it leads to.
        if (t.destinationIndex == L.current.state && !t.canTransitionToSelf) continue;
        if (ConditionsHold(t) && exitReached(t)) {
            chosen = &t;
            break;
        }
    }
    if (chosen == nullptr) {
        for (const AnimatorTransition& t : cur.transitions) {
            // A transition without conditions needs an exit time, or it would never let go.
            if (t.conditions.empty() && !t.hasExitTime) continue;
            if (ConditionsHold(t) && exitReached(t)) {
                chosen = &t;
                break;
            }
        }
    }
    if (chosen == nullptr) return false;
    ConsumeTriggers(*chosen);
    float seconds = chosen->fixedDuration ? chosen->duration : chosen->duration * StateLength(li, L.current.state);
    float offset = chosen->offset * StateDef(li, chosen->destinationIndex).clip.length;
    StartTransition(li, chosen->destinationIndex, seconds, offset);
    return true;
}

// Callers first make sure no blend is running, because the target slot is overwritten here.
void Animator::StartTransition(int li, int destination, float durationSeconds, float offsetSeconds) {
    Layer& L = layers_[static_cast<size_t>(li)];
    L.next = {destination, offsetSeconds};
    L.inTransition = true;
    L.transitionDuration = std::max(0.0f, durationSeconds);
    L.transitionElapsed = 0;
    Enter(li, L.next);
    // With no duration the switch completes at once. The target's enter is still recorded before
    // the old state's exit, as in a timed blend, while a direct play records the exit first.
    if (L.transitionDuration <= 0) FinishTransition(li);
}

// Makes the blend target current with its time intact, so it plays on without a jump. Does nothing
// outside a blend, so callers need not check.
void Animator::FinishTransition(int li) {
    Layer& L = layers_[static_cast<size_t>(li)];
    if (!L.inTransition) return;
    const Playing old = L.current;
    L.current = L.next;
    L.next = {};
    L.inTransition = false;
    L.transitionElapsed = 0;
    L.transitionDuration = 0;
    Exit(li, old);
}

// The state and its time are copied into the record, so the callback gets the info as of this
// moment even if the layer moves on later in the step.
void Animator::Enter(int li, const Playing& p) {
    pending_.push_back({&StateMachineBehaviour::OnStateEnter, li, p, nullptr});
}

void Animator::Exit(int li, const Playing& p) {
    pending_.push_back({&StateMachineBehaviour::OnStateExit, li, p, nullptr});
}

void Animator::FireEvents(int li, int state, float fromTime, float toTime) {
    // Upper layers with no weight stay silent; the first layer fires its events whatever its
    // weight.
    if (li > 0 && layers_[static_cast<size_t>(li)].weight <= 0) return;
    const AnimationClip& clip = StateDef(li, state).clip;
    for (const AnimationEvent& e : clip.events) {
        ForCrossings(e.time, clip.length, clip.loop, fromTime, toTime, [&] {
            // The record points into the controller's clip data, which the copy held by Update
            // keeps alive until all deliveries are made.
            pending_.push_back({nullptr, li, {}, &e});
        });
    }
}

bool Animator::ForBehaviours(int li, const Playing& p, StateHook hook, const Ref<Animator>& self, uint64_t generation) {
    // An empty slot has no state to call.
    if (p.state < 0) return true;
    auto& list = layers_[static_cast<size_t>(li)].behaviours[static_cast<size_t>(p.state)];
    if (list.empty()) return true;
    const AnimatorStateInfo info = MakeInfo(li, p);
    // Goes by index and reads the size each time, because a callback may add a behaviour to this
    // very list. The check after each call returns before the list is read again if the machine
    // was replaced.
    for (size_t i = 0; i < list.size(); ++i) {
        ((*list[i]).*hook)(*this, info, li);
        if (!Holds(self, generation)) return false;
    }
    return true;
}

// Calls the named method on the object's behaviours. Disabled ones are included, unlike in
// CallHandlers; those being destroyed are not.
bool Animator::DeliverEvent(const AnimationEvent& e, const Ref<Animator>& self, uint64_t generation) {
    // Every behaviour of the object hears it, even once one of them replaced the machine.
    std::vector<Ref<Behaviour>> receivers = std::move(eventReceivers_);
    // The buffer is taken out of the member and returned at the end, which reuses its memory while
    // a nested delivery works with its own list.
    receivers.clear();
    for (const auto& c : GetGameObject().Components()) {
        if (auto* b = c->As<Behaviour>(); b != nullptr && !b->IsDestroying()) receivers.emplace_back(b);
    }
    currentEvent_ = &e;
    bool received = false;
    for (const Ref<Behaviour>& r : receivers) {
        // Looked up again before each call, since an earlier receiver may have destroyed this one.
        Behaviour* b = r.Get();
        if (b == nullptr || !b->HasMethod(e.functionName)) continue;
        received = true;
        b->CallMethod(e.functionName);
        // Leaves before touching any member, because the animator itself no longer exists.
        if (!self) return false;
    }
    currentEvent_ = nullptr;
    receivers.clear();
    eventReceivers_ = std::move(receivers);
    if (!received) Log::Warningf("animation event '{}' on {} has no receiver", e.functionName, Name());
    return Holds(self, generation);
}

bool Animator::RootMotion(const Motion& motion, float dt, const Ref<Animator>& self, uint64_t generation) {
    Transform& t = GetTransform();
    // The clip's velocity is relative to the object, so it is turned into world space by the
    // current rotation, read after the event callbacks have run. The turn is about the vertical
    // axis.
    deltaPosition_ = Rotate(t.Rotation(), motion.velocity * dt);
    deltaRotation_ = AngleAxis(motion.turn * dt, Vector3(0, 1, 0));
    for (int li = 0; li < LayerCount(); ++li) {
        const Playing current = layers_[static_cast<size_t>(li)].current;
        // Runs after the deltas are stored, so state behaviours can read this step's movement
        // before it is applied.
        if (!ForBehaviours(li, current, &StateMachineBehaviour::OnStateMove, self, generation)) return false;
    }
    CollectHandlers();
    bool handled = false;
    // One active behaviour with the method is enough to take over: the built-in movement is then
    // skipped even if root motion is switched on, and the handler must move the object itself.
    for (const Ref<Behaviour>& r : handlers_) {
        Behaviour* b = r.Get();
        handled = handled || (b != nullptr && b->IsActiveAndEnabled() && b->HasMethod("OnAnimatorMove"));
    }
    if (handled) {
        if (!CallHandlers("OnAnimatorMove", self)) return false;
    } else if (applyRootMotion) {
        ApplyBuiltinRootMotion();
    }
    return Holds(self, generation);
}

// Calls state behaviours and then object handlers for each layer that asks for IK, with that
// layer's index exposed meanwhile. The controller is read again each round only after the
// generation check has passed.
void Animator::IKPass(const Ref<Animator>& self, uint64_t generation) {
    for (int li = 0; li < LayerCount(); ++li) {
        if (!controller_->layers[static_cast<size_t>(li)].ikPass) continue;
        ikLayer_ = li;
        const Playing current = layers_[static_cast<size_t>(li)].current;
        if (!ForBehaviours(li, current, &StateMachineBehaviour::OnStateIK, self, generation)) break;
        if (!CallHandlers("OnAnimatorIK", self) || !Holds(self, generation)) break;
    }
    // Also reached when the loop stops early, so the index is reset after a machine change, but
    // not written once the animator is gone.
    if (self) ikLayer_ = -1;
}

// ---- Root motion ----

Vector3 Animator::RootPosition() const {
    return GetTransform().Position() + deltaPosition_;
}
Quaternion Animator::RootRotation() const {
    return deltaRotation_ * GetTransform().Rotation();
}

void Animator::ApplyBuiltinRootMotion() {
    Transform& t = GetTransform();
    // The turn is multiplied on the left, so it is about the world's vertical axis even if the
    // object is tilted. RootPosition and RootRotation compute the same result without applying it.
    t.SetPositionAndRotation(t.Position() + deltaPosition_, deltaRotation_ * t.Rotation());
}

bool Animator::HasMoveHandler() const {
    for (const auto& c : GetGameObject().Components()) {
        auto* b = c->As<Behaviour>();
        if (b != nullptr && !b->IsDestroying() && b->IsActiveAndEnabled() && b->HasMethod("OnAnimatorMove"))
            return true;
    }
    return false;
}

// Keeps a snapshot of references, since callbacks may add or remove components while the handlers
// are being called.
void Animator::CollectHandlers() {
    handlers_.clear();
    for (const auto& c : GetGameObject().Components()) {
        if (auto* b = c->As<Behaviour>(); b != nullptr && !b->IsDestroying()) handlers_.push_back(Ref<Behaviour>(b));
    }
}

bool Animator::CallHandlers(std::string_view method, const Ref<Animator>& self) {
    for (size_t i = 0; i < handlers_.size(); ++i) {
        // State is checked at the moment of each call, so a handler destroyed or disabled by an
        // earlier one is skipped.
        Behaviour* b = handlers_[i].Get();
        if (b == nullptr || !b->IsActiveAndEnabled() || !b->HasMethod(method)) continue;
        b->CallMethod(method);
        if (!self) return false;
    }
    return true;
}

// ---- Inverse kinematics ----

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
    // Weights here and in the IK setters below are limited to 0 to 1. The values persist: neither
    // Update nor Rebind resets them, so a goal that should stop needs its weight set to 0.
    lookAt_.weight = Clamp01(weight);
    lookAt_.bodyWeight = Clamp01(bodyWeight);
    lookAt_.headWeight = Clamp01(headWeight);
    lookAt_.eyesWeight = Clamp01(eyesWeight);
    lookAt_.clampWeight = Clamp01(clampWeight);
}
void Animator::SetLookAtPosition(const Vector3& position) {
    lookAt_.position = position;
}
void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
    goals_[Index(goal)].position = position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
    goals_[Index(goal)].rotation = rotation;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    goals_[Index(goal)].positionWeight = Clamp01(weight);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    goals_[Index(goal)].rotationWeight = Clamp01(weight);
}
void Animator::SetIKHintPosition(AvatarIKHint hint, const Vector3& position) {
    hints_[static_cast<size_t>(hint)].position = position;
}
void Animator::SetIKHintPositionWeight(AvatarIKHint hint, float weight) {
    hints_[static_cast<size_t>(hint)].weight = Clamp01(weight);
}

// ---- Bones ----

Transform* Animator::GetBoneTransform(HumanBodyBones bone) {
    int key = static_cast<int>(bone);
    if (key < 0 || key >= static_cast<int>(HumanBodyBones::LastBone)) return nullptr;
    // An assigned bone always wins, even if its transform is gone: the result is then null and no
    // search by name is made.
    if (auto it = boneOverrides_.find(key); it != boneOverrides_.end()) return it->second.Get();
    // A cached bone that has been destroyed is searched for again.
    if (auto it = boneCache_.find(key); it != boneCache_.end() && it->second.Get() != nullptr) return it->second.Get();
    Transform* found = FindBone(GetTransform(), BoneName(bone));
    // Misses are not cached, so a bone added later can be found, but each call for an absent bone
    // walks the whole hierarchy.
    if (found != nullptr) boneCache_[key] = Ref<Transform>(found);
    return found;
}

void Animator::SetBone(HumanBodyBones bone, Transform* transform) {
    boneOverrides_[static_cast<int>(bone)] = Ref<Transform>(transform);
}

}  // namespace engine
