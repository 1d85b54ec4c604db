#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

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
};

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
            if (objects_[i]) f(*objects_[i]);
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

    // The slot of a manager's live instance, by its type's key (see Instance<T>).
    Ref<Object>& InstanceSlot(const void* key) { return instances_[key]; }
    const Ref<Object>* FindInstanceSlot(const void* key) const {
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

    void RunHooks(FramePhase phase);
    void RunStarts();
    void FixedSteps();
    template <typename F>
    void ForEachBehaviour(F&& f);
    void RegisterObject(std::unique_ptr<GameObject> object);
    void RegisterBehaviour(Behaviour* behaviour);
    void UnregisterBehaviour(Behaviour* behaviour);
    void QueueStart(Behaviour* behaviour);
    void QueueDestroy(Object& object, double time);
    void ProcessDestroys();
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void Compact();

    static World* current_;
    std::string dataDirectory_;
    std::unique_ptr<SettingsStore> settings_;
    WorldHandles handles_;
    WorldHandles* previousHandles_ = nullptr;
    World* previous_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> pendingStarts_;
    struct PendingDestroy {
        Object* object;
        uint32_t index;
        uint32_t generation;
        double time;
    };
    std::vector<PendingDestroy> destroys_;
    std::vector<Ref<GameObject>> built_;
    std::vector<std::function<void()>> quitHooks_;
    std::vector<Hook> hooks_;
    uint64_t nextHookId_ = 0;
    std::vector<std::pair<const void*, std::unique_ptr<WorldModule>>> modules_;
    // Looked up only, never walked: the order of a hash map decides nothing.
    std::unordered_map<const void*, Ref<Object>> instances_;
    int buildDepth_ = 0;
    bool needsCompact_ = false;
    bool paused_ = false;
    bool quitting_ = false;
    bool destroyingWorld_ = false;
    bool inFrame_ = false;
};

// Destroys an object (a game object with its children, or one component) at the end of the
// frame, or after delay seconds of scaled time.
void Destroy(Object* object, float delay = 0);
// Destroys it at once (not from inside its own callbacks).
void DestroyImmediate(Object* object);

}  // namespace engine
