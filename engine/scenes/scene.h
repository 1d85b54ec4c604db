#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and the objects whose root belongs to it.
class Scene {
public:
    Scene(int handle, std::string name) : handle_(handle), name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    int Handle() const { return handle_; }
    bool IsLoaded() const { return loaded_; }
    // The root objects of the scene in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene& other) const { return handle_ == other.handle_; }

private:
    friend class SceneSystem;
    friend void DontDestroyOnLoad(GameObject&);
    int handle_;
    std::string name_;
    bool loaded_ = false;
};

}  // namespace engine
