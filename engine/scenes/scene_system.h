#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scenes/async_operation.h"
#include "engine/scenes/scene.h"

namespace engine {

class World;
class GameObject;

enum class LoadSceneMode { Single, Additive };

// Builds a scene's objects; the objects it creates belong to the scene being loaded.
using SceneBuilder = std::function<void(Scene&)>;

// The World's scenes: a registry of builders by name, the loaded scenes and pending loads.
class SceneSystem {
public:
    explicit SceneSystem(World& world);
    ~SceneSystem();

    void Register(std::string name, SceneBuilder builder);
    bool IsRegistered(std::string_view name) const;

    // Loads at the end of the current frame (Single unloads every other scene first).
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over loadFrames frames; see AsyncOperation. Null when no scene has the name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene at the end of the frame; null when it is not loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(std::string_view name) const;
    int LoadedCount() const;
    Scene* GetLoadedScene(int index) const;
    // The scene of objects that survive scene loads.
    Scene& PersistentScene() { return *persistent_; }
    // Where newly created objects go: the scene being built, else the active scene.
    Scene* SceneForNewObjects() const { return building_ ? building_ : active_; }

    // Frames an asynchronous load takes before it is ready to activate.
    int loadFrames = 10;

    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;

    // Called by the World each frame: async progress, then loads and unloads at the end of frame.
    void AdvanceFrame();
    void ProcessEndOfFrame();
    // Creates the empty scene a World starts in.
    void CreateStartScene(std::string name);

private:
    struct Pending {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        int framesLeft = 0;
        bool unload = false;
    };

    void Perform(Pending& p);
    void Unload(Scene& scene);
    Scene& Build(const std::string& name, LoadSceneMode mode);

    World& world_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // loaded scenes in load order, persistent first
    std::vector<Pending> pending_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    Scene* building_ = nullptr;
    int nextHandle_ = 1;
};

// The current World's scenes, read the way game code reads them.
class SceneManager {
public:
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static Scene* GetActiveScene();
    static Scene* GetSceneByName(std::string_view name);
    static Event<Scene&, LoadSceneMode>& SceneLoaded();
    static Event<Scene&>& SceneUnloaded();
};

// Keeps an object (and its children) across scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
