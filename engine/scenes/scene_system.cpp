/*
 * Queues scene loads and unloads and carries them out at the end of a frame, so scenes don't
 * vanish under the code that asks. AdvanceFrame counts down asynchronous loads; ProcessEndOfFrame
 * picks the ready requests and Perform runs them through Unload and Build, raising the events. The
 * persistent scene sits at index 0 of scenes_, which the counting, indexing and fallback code
 * relies on, so CreateStartScene has to come first.
 */
#include "engine/scenes/scene_system.h"

#include <exception>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

SceneSystem::SceneSystem(World& world) : world_(world) {}

SceneSystem::~SceneSystem() = default;

// Neither scene goes through Build, so no events are raised for them.
void SceneSystem::CreateStartScene(std::string name) {
    auto persistent = std::make_unique<Scene>(nextHandle_++, "DontDestroyOnLoad");
    persistent->loaded_ = true;
    persistent_ = persistent.get();
    scenes_.push_back(std::move(persistent));
    auto start = std::make_unique<Scene>(nextHandle_++, std::move(name));
    start->loaded_ = true;
    active_ = start.get();
    scenes_.push_back(std::move(start));
}

void SceneSystem::Register(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneSystem::IsRegistered(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

void SceneSystem::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no scene by that name is registered");
        return;
    }
    // Without an operation the request counts as ready at the next ProcessEndOfFrame.
    pending_.push_back(Pending{std::string(name), mode, nullptr, 0, false});
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no scene by that name is registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back(Pending{std::string(name), mode, op, loadFrames, false});
    // AdvanceFrame skips entries with no frames left, so without this the progress would stay 0
    // while activation is held back.
    if (loadFrames <= 0) op->progress_ = 0.9f;
    return op;
}

std::shared_ptr<AsyncOperation> SceneSystem::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (scene == nullptr || scene == persistent_) {
        Log::Warning("Scene '" + std::string(name) + "' cannot be unloaded: it is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // The request keeps the name, not the pointer, because the scene may be gone by the time it is
    // performed.
    pending_.push_back(Pending{std::string(name), LoadSceneMode::Additive, op, 0, true});
    return op;
}

bool SceneSystem::SetActiveScene(Scene* scene) {
    if (scene == nullptr || !scene->IsLoaded() || scene == persistent_) return false;
    if (scene == active_) return true;
    Scene* old = active_;
    // Switched before the event, so listeners that ask for the active scene get the new one.
    // Choosing the scene that is already active succeeds without an event.
    active_ = scene;
    activeSceneChanged.Invoke(old, scene);
    return true;
}

Scene* SceneSystem::GetSceneByName(std::string_view name) const {
    // Additive loads can give several scenes the same name; the one loaded first is found.
    for (const auto& s : scenes_) {
        if (s->name_ == name && s.get() != persistent_) return s.get();
    }
    return nullptr;
}

int SceneSystem::LoadedCount() const {
    return static_cast<int>(scenes_.size()) - 1;
}

Scene* SceneSystem::GetLoadedScene(int index) const {
    // Index 0 is the first scene after the persistent one.
    if (index < 0 || index + 1 >= static_cast<int>(scenes_.size())) return nullptr;
    // With two loaded scenes scenes_ holds three entries: index 1 gives scenes_[2], and index 2
    // gives null.
    return scenes_[index + 1].get();
}

void SceneSystem::AdvanceFrame() {
    for (Pending& p : pending_) {
        if (!p.op || p.unload || p.framesLeft <= 0) continue;
        --p.framesLeft;
        // With loadFrames at 10, the first call leaves 9 frames and a progress of 0.09; the tenth
        // leaves 0 and 0.9.
        float loaded = loadFrames > 0 ? 1.0f - static_cast<float>(p.framesLeft) / static_cast<float>(loadFrames) : 1.0f;
        p.op->progress_ = 0.9f * loaded;
    }
}

void SceneSystem::ProcessEndOfFrame() {
    if (pending_.empty()) return;
    // Loads asked for while these run wait for the next frame.
    std::vector<Pending> now;
    std::vector<Pending> later;
    for (Pending& p : pending_) {
        // A fully counted-down load whose activation is not allowed goes back to the queue, frame
        // after frame, until it is.
        bool ready = !p.op || p.unload || (p.framesLeft <= 0 && p.op->allowSceneActivation_);
        (ready ? now : later).push_back(std::move(p));
    }
    // The queue is replaced before anything runs, because builders and listeners may add requests
    // to pending_ while the ready ones are performed.
    pending_ = std::move(later);
    for (Pending& p : now) Perform(p);
}

void SceneSystem::Perform(Pending& p) {
    if (p.unload) {
        // An earlier request may have unloaded the scene already. Then nothing is left to do, but
        // the operation below still completes.
        if (Scene* scene = GetSceneByName(p.name)) Unload(*scene);
    } else {
        if (p.mode == LoadSceneMode::Single) {
            // Unload every scene but the persistent one, newest first.
            for (size_t i = scenes_.size(); i-- > 0;) {
                // Unload erases the entry, and going downwards keeps the lower indexes valid: with
                // three entries it takes 2, then 1, and passes over 0.
                if (i < scenes_.size() && scenes_[i].get() != persistent_) Unload(*scenes_[i]);
            }
            // Reset before Build, so the builder already sees the new start time.
            world_.time.timeSinceLevelLoadStart = world_.time.time;
        }
        Scene& scene = Build(p.name, p.mode);
        sceneLoaded.Invoke(scene, p.mode);
    }
    if (p.op) {
        p.op->progress_ = 1.0f;
        p.op->done_ = true;
        p.op->completed.Invoke(*p.op);
    }
}

void SceneSystem::Unload(Scene& scene) {
    // Roots may destroy others, or make new ones in this scene, while they go: look again until
    // none is left (roots already waiting for their deferred destroy go too).
    while (true) {
        std::vector<Ref<GameObject>> roots;
        world_.ForEachObject([&](GameObject& g) {
            if (!g.removing_ && g.GetTransform().Parent() == nullptr && g.GetScene() == &scene) roots.emplace_back(&g);
        });
        if (roots.empty()) break;
        for (Ref<GameObject>& root : roots) {
            // Destroying one root may have taken another in the list with it, so each is fetched
            // through its Ref just before use.
            if (GameObject* g = root.Get()) world_.DestroyObjectNow(*g);
        }
    }
    scene.loaded_ = false;
    // Takes the scene out of scenes_ yet keeps it alive to the end of the function, so lookups no
    // longer find it while listeners still get a valid reference.
    std::unique_ptr<Scene> owned;
    for (auto it = scenes_.begin(); it != scenes_.end(); ++it) {
        if (it->get() == &scene) {
            owned = std::move(*it);
            scenes_.erase(it);
            break;
        }
    }
    if (active_ == &scene) {
        // Falls back to the longest-loaded scene left. During a Single load this ends at null, and
        // Build then makes the new scene active.
        active_ = scenes_.size() > 1 ? scenes_[1].get() : nullptr;
        activeSceneChanged.Invoke(&scene, active_);
    }
    if (owned) sceneUnloaded.Invoke(*owned);
}

Scene& SceneSystem::Build(const std::string& name, LoadSceneMode mode) {
    auto created = std::make_unique<Scene>(nextHandle_++, name);
    Scene& scene = *created;
    scene.loaded_ = true;
    // Listed before its builder runs, so the builder can find it by name; building_ sends new
    // objects to it even when another scene is active.
    scenes_.push_back(std::move(created));
    world_.BeginBuild();
    building_ = &scene;
    try {
        // The name is known to be there: requests are checked when queued, and builders_ has no
        // removal. A builder that throws a std::exception leaves its scene loaded with whatever it
        // had made.
        builders_.find(name)->second(scene);
    } catch (const std::exception& ex) {
        Log::Error(ex.what(), "building scene " + name);
    }
    building_ = nullptr;
    if (mode == LoadSceneMode::Single || active_ == nullptr) {
        Scene* old = active_;
        active_ = &scene;
        activeSceneChanged.Invoke(old, &scene);
    }
    world_.EndBuild();
    return scene;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    World::Current().scenes.LoadScene(name, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return World::Current().scenes.LoadSceneAsync(name, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return World::Current().scenes.UnloadSceneAsync(name);
}
Scene* SceneManager::GetActiveScene() {
    return World::Current().scenes.GetActiveScene();
}
Scene* SceneManager::GetSceneByName(std::string_view name) {
    return World::Current().scenes.GetSceneByName(name);
}
Event<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() {
    return World::Current().scenes.sceneLoaded;
}
Event<Scene&>& SceneManager::SceneUnloaded() {
    return World::Current().scenes.sceneUnloaded;
}

void DontDestroyOnLoad(GameObject& object) {
    Transform& root = object.GetTransform().Root();
    if (&root != &object.GetTransform()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object.Name());
        return;
    }
    // Changing the root is enough to keep its children, since Unload picks only parentless objects
    // of the scene.
    object.scene_ = &object.GetWorld().scenes.PersistentScene();
}

}  // namespace engine
