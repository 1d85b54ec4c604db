#pragma once

#include <cstdint>

namespace engine {

class World;

// Everything a Ref can point at: game objects and components. Each holds a slot in its World's
// handle table with a generation, so a stale reference is detected instead of followed.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    World& GetWorld() const { return *world_; }
    uint32_t HandleIndex() const { return handleIndex_; }
    uint32_t HandleGeneration() const { return handleGeneration_; }
    // Whether Destroy has been asked for this object (it is still there until the end of the frame).
    bool IsDestroying() const { return destroying_; }

protected:
    explicit Object(World& world);

private:
    friend class World;
    friend class GameObject;
    friend class Component;
    World* world_;
    uint32_t handleIndex_;
    uint32_t handleGeneration_;
    bool destroying_ = false;
};

}  // namespace engine
