#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {

class NavigationSystem;

enum class NavMeshObstacleShape { Capsule, Box };

// A shape that carves a hole in the navigation mesh while it is enabled (with carving on), so
// agents plan round it. Only the turn about the vertical axis is honoured. Without carving it
// does nothing: agents avoid only each other.
class NavMeshObstacle final : public Component {
public:
    explicit NavMeshObstacle(GameObject& owner);
    ~NavMeshObstacle() override;

    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    Vector3 center{0, 0, 0};  // in the object's local space
    Vector3 size{1, 1, 1};    // box: full size in local space
    float radius = 0.5f;      // capsule
    float height = 2.0f;      // capsule
    bool carving = false;
    // Carve only once it has stood still for carvingTimeToStationary (and lift the hole while
    // it moves); off, it carves anew whenever it moves more than carvingMoveThreshold.
    bool carveOnlyStationary = true;
    float carvingMoveThreshold = 0.1f;
    float carvingTimeToStationary = 0.5f;

    // Whether a hole is cut (or queued to be cut) now.
    bool IsCarving() const { return ref_ != 0; }

    // Driven by the navigation system.
    void Refresh(float dt);
    void Uncarve();
    void ForgetCarve() { ref_ = 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Carve();

    NavigationSystem* system_ = nullptr;
    uint32_t ref_ = 0;
    Vector3 carvedAt_{0, 0, 0};
    float carvedYaw_ = 0;
    Vector3 lastSeen_{0, 0, 0};
    float stillFor_ = 0;
};

}  // namespace engine
