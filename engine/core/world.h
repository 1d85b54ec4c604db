#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour_list.h"
#include "engine/core/component_pools.h"
#include "engine/core/layers.h"
#include "engine/core/ref.h"
#include "engine/core/world_handles.h"
#include "engine/math/random.h"
#include "engine/resources/resources.h"
#include "engine/routines/invoke_scheduler.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scenes/prefabs.h"
#include "engine/scenes/scene_system.h"
#include "engine/settings/settings_store.h"
#include "engine/time/time.h"
#include "engine/time/wall_clock.h"

namespace engine {

class Behaviour;
class Object;
class Component;
class GameObject;

// Where in a frame an engine layer's hook runs (see the frame order in the architecture notes).
enum class FramePhase {
    Input,       // before everything: touches, pointer events, virtual input
    FixedStep,   // each physics step, after FixedUpdate and fixed-step routines: the simulation
    AfterFixed,  // each physics step, after the simulation: trigger and contact callbacks
    Update,      // after Update, routines and delayed calls: animators, tweens
    LateUpdate,  // after LateUpdate
    EndOfFrame,  // after end-of-frame routines and deferred destroys
};

// State that an engine layer (physics, navigation, audio ...) keeps on the World.
class WorldModule {
public:
    virtual ~WorldModule() = default;
};

struct WorldOptions {
    uint32_t seed = 1;
    double frameStep = 1.0 / 60.0;
    // Where the settings store lives; empty keeps it in memory (tests).
    std::string dataDirectory;
    // The shipped data files Resources reads.
    std::string contentDirectory;
    // A development build: debug keys answer, and misuse a shipped build tolerates is refused
    // with an error (see the contract below).
    bool developmentBuild = false;
};

// Changes made from inside callbacks (life-cycle hooks, frame phases, routines, delayed calls,
// named methods, physics, UI and animator callbacks) follow one contract.
// At once, also from inside a callback:
// - activation: SetActive, SetEnabled, AddComponent and SetParent deliver Awake, OnEnable and
//   OnDisable before they return (inside a build scope, when the outermost scope closes);
// - stopping routines and cancelling delayed calls, and DestroyImmediate of another object.
// Deferred:
// - Destroy marks the object going at once (no more frame callbacks, hidden from finds and
//   GetComponent) and destroys it at the end of the frame, after end-of-frame routines; a
//   destroy asked from an OnDestroy then happens at the same end of frame;
// - Start runs before the behaviour's first Update or FixedUpdate: behaviours made during a
//   pass join from the next pass, and delayed calls added while delayed calls run wait for the
//   next frame;
// - scene loads, unloads and activation happen at the end of the frame;
// - an animator works out its whole step before it calls anyone, so what its callbacks ask
//   (parameters, plays, cross-fades) takes effect at its next step; a callback that replaces
//   its controller or destroys it ends that step's callbacks.
// Refused:
// - DestroyImmediate of an object from inside its own callbacks (those of its components or of
//   an object below it): a development build logs an error and destroys it at the end of the
//   frame instead, so no hook runs on freed memory; a shipped build destroys it at once, and the
//   caller must touch nothing of it afterwards;
// - a routine on an inactive or disabled behaviour (logged, not started).

// Holds all engine state. Constructing one makes it current; destroying it destroys everything
// in it and leaves nothing behind.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentPtr() { return current_; }
    // Makes this world the current one (there is one per test; rarely needed).
    void MakeCurrent();

    // Runs one frame of frameStep real seconds.
    void Step();
    void Step(int frames);
    // Runs frames until seconds of real time have passed.
    void RunFor(double seconds);
    // Whether a frame is running (input stamped now belongs to this frame, else to the next).
    bool InFrame() const { return inFrame_; }

    // The application went to the background or came back: every behaviour hears it.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return paused_; }
    // Tells every behaviour the application is quitting; the caller then destroys the world.
    void Quit();
    bool Quitting() const { return quitting_; }
    // Runs at Quit after the behaviours heard it (the settings store saves here).
    void OnQuit(std::function<void()> hook);

    // Whether this is a development build (see WorldOptions).
    bool DevelopmentBuild() const { return developmentBuild_; }
    void SetDevelopmentBuild(bool development) { developmentBuild_ = development; }

    // A hook of an engine layer at a phase of every frame; lower order runs first.
    uint64_t AddHook(FramePhase phase, int order, std::function<void()> hook);
    void RemoveHook(uint64_t id);

    // The layer state of type T, made on first use and destroyed with the world (after objects).
    template <typename T>
    T& Module() {
        const void* key = &ModuleKey<T>::key;
        for (auto& [k, m] : modules_) {
            if (k == key) return static_cast<T&>(*m);
        }
        auto module = std::make_unique<T>(*this);
        T& ref = *module;
        modules_.emplace_back(key, std::move(module));
        return ref;
    }
    template <typename T>
    T* FindModule() {
        const void* key = &ModuleKey<T>::key;
        for (auto& [k, m] : modules_) {
            if (k == key) return static_cast<T*>(m.get());
        }
        return nullptr;
    }

    // Objects in creation order (destroyed ones are gone at the end of the frame).
    template <typename F>
    void ForEachObject(F&& f) const {
        for (size_t i = 0; i < objects_.size(); ++i) {
            if (GameObject* g = objects_[i].object.get()) f(*g);
        }
    }
    size_t ObjectCount() const;
    size_t LiveHandleCount() const { return handles_.LiveCount(); }

    // Objects built inside a build scope get Awake / OnEnable when the outermost scope closes,
    // so that builders can set their fields first (scene loads and prefabs use it).
    void BeginBuild();
    void EndBuild();
    bool Building() const { return buildDepth_ > 0; }

    TimeState time;
    WallClock clock;
    Random random;
    Resources resources;
    Layers layers;
    SceneSystem scenes;
    PrefabRegistry prefabs;
    RoutineScheduler routines;
    InvokeScheduler invokes;

    // The slot of a manager's live instance, by its type's key (see Instance<T>): the instance,
    // and whether a search for one found none since the last claim, with the count of components
    // the World had gained by then (a search is worth making again only once that has grown).
    struct InstanceEntry {
        Ref<Object> live;
        bool missed = false;
        uint64_t missedAt = 0;
    };
    // How many components have been added to this World so far.
    uint64_t ComponentsAdded() const { return componentsAdded_; }
    InstanceEntry& InstanceSlot(const void* key) { return instances_[key]; }
    const InstanceEntry* FindInstanceSlot(const void* key) const {
        auto it = instances_.find(key);
        return it != instances_.end() ? &it->second : nullptr;
    }

    SettingsStore& Settings() { return *settings_; }
    const std::string& DataDirectory() const { return dataDirectory_; }

private:
    friend class Object;
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    friend class SceneSystem;
    friend class CallbackScope;
    friend void Destroy(Object*, float);
    friend void DestroyImmediate(Object*);

    template <typename T>
    struct ModuleKey {
        static inline const char key = 0;
    };
    struct Hook {
        uint64_t id;
        FramePhase phase;
        int order;
        std::function<void()> fn;
    };

    // The phases behaviours override, each with its own list.
    enum Phase { FixedUpdatePhase, UpdatePhase, LateUpdatePhase, PhaseCount };

    void RunHooks(FramePhase phase);
    void RunStarts();
    void FixedSteps();
    // Calls the phase's hook on each of its behaviours, in registration order.
    void RunPhase(Phase phase);
    // Every behaviour, for the rare passes that reach them all (pause, quit).
    template <typename F>
    void ForEachBehaviour(F&& f);
    void RegisterObject(std::unique_ptr<GameObject> object);
    void RegisterBehaviour(Behaviour* behaviour);
    void UnregisterBehaviour(Behaviour* behaviour);
    // A behaviour takes part in the phases it overrides while it is enabled and started: brings
    // its place in their lists in line with that.
    void Relist(Behaviour& behaviour);
    void List(Behaviour& behaviour, bool listed);
    void QueueStart(Behaviour* behaviour);
    void QueueDestroy(Object& object, double time);
    void ProcessDestroys();
    void DestroyObjectNow(GameObject& object);
    // Frees a destroyed object: found by its creation order, so many go in linear time.
    void FreeObject(GameObject& object);
    void DestroyComponentNow(Component& component);
    // The two steps every destroy takes with each component: marked going with OnDisable once,
    // then OnDestroy once (only after Awake).
    void StopForDestroy(Component& component);
    void NotifyDestroy(Component& component);
    // Whether the object, or an object below it, is running one of its callbacks.
    bool InOwnCallback(const Object& object) const;
    void Compact();

    static World* current_;
    std::string dataDirectory_;
    std::unique_ptr<SettingsStore> settings_;
    WorldHandles handles_;
    WorldHandles* previousHandles_ = nullptr;
    ComponentPools pools_;  // outlives the objects below
    World* previous_ = nullptr;
    struct ObjectEntry {
        std::unique_ptr<GameObject> object;  // null once destroyed, until the list is compacted
        uint64_t order;
    };
    std::vector<ObjectEntry> objects_;
    size_t deadObjects_ = 0;
    size_t objectHint_ = 0;  // where an object was last looked up
    uint64_t nextObjectOrder_ = 0;
    struct BehaviourEntry {
        Behaviour* behaviour;  // likewise
        uint64_t order;
    };
    std::vector<BehaviourEntry> behaviours_;
    size_t deadBehaviours_ = 0;
    size_t behaviourHint_ = 0;  // likewise a behaviour
    uint64_t nextBehaviourOrder_ = 0;
    std::array<BehaviourList, PhaseCount> phases_;
    // Starts to deliver, in the order asked; checked against the handle table, so that one
    // destroyed meanwhile is skipped without being looked at.
    struct PendingStart {
        Behaviour* behaviour;
        uint32_t index;
        uint32_t generation;
    };
    std::vector<PendingStart> pendingStarts_;
    struct PendingDestroy {
        Object* object;
        uint32_t index;
        uint32_t generation;
        double time;
    };
    std::vector<PendingDestroy> destroys_;
    std::vector<PendingDestroy> dueDestroys_;
    std::vector<Ref<GameObject>> built_;
    // What an activation change walks (see GameObject::RefreshActive): a stack the nested
    // changes of hooks share, kept from one change to the next.
    std::vector<Ref<Component>> refreshComponents_;
    std::vector<Ref<GameObject>> refreshChildren_;
    std::vector<std::function<void()>> quitHooks_;
    std::vector<Ref<Component>> callbacks_;  // running callbacks, innermost last (development builds)
    std::vector<Hook> hooks_;
    uint64_t nextHookId_ = 0;
    std::vector<std::pair<const void*, std::unique_ptr<WorldModule>>> modules_;
    // Looked up only, never walked: the order of a hash map decides nothing.
    std::unordered_map<const void*, InstanceEntry> instances_;
    uint64_t componentsAdded_ = 0;
    // The named methods of behaviours that have any, by their registration order.
    using MethodTable = std::map<std::string, std::function<void()>, std::less<>>;
    std::map<uint64_t, MethodTable> methods_;
    int buildDepth_ = 0;
    bool needsCompact_ = false;
    bool paused_ = false;
    bool quitting_ = false;
    bool destroyingWorld_ = false;
    bool inFrame_ = false;
    bool developmentBuild_ = false;
};

// Marks a component as running one of its callbacks while it lives, so that a development build
// can refuse a DestroyImmediate from inside; a shipped build keeps no record.
class CallbackScope {
public:
    // Null marks nothing.
    explicit CallbackScope(Component* component);
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

private:
    World* world_ = nullptr;
};

// Destroys an object (a game object with its children, or one component) at the end of the
// frame, or after delay seconds of scaled time.
void Destroy(Object* object, float delay = 0);
// Destroys it at once; from inside its own callbacks, see the contract above.
void DestroyImmediate(Object* object);

}  // namespace engine
