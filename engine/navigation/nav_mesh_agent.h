#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/navigation/nav_mesh.h"

struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace engine {

class NavigationSystem;

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance,
    LowQualityObstacleAvoidance,
    MedQualityObstacleAvoidance,
    GoodQualityObstacleAvoidance,
    HighQualityObstacleAvoidance,
};

// Moves its object along paths on the navigation mesh, steering round other agents. The
// navigation system steps it once a frame (Update phase). With updatePosition on, the agent
// writes its position to the transform and follows the transform when something else moves
// it; with it off, the transform leads and the agent only plans and steers from where the
// transform stands (NextPosition is where it would step).
class NavMeshAgent final : public Component {
public:
    explicit NavMeshAgent(GameObject& owner);
    ~NavMeshAgent() override;

    // Settings, read every step.
    float speed = 3.5f;             // metres per second at most
    float angularSpeed = 120.0f;    // degrees per second of turning toward the way it moves
    float acceleration = 8.0f;      // metres per second squared
    float stoppingDistance = 0.0f;  // halts this close to the end of its path
    bool autoBraking = true;        // brakes in time to rest at the stopping distance
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;  // height of the transform above the mesh point
    int areaMask = NavMesh::AllAreas;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::GoodQualityObstacleAvoidance;
    bool updatePosition = true;
    bool updateRotation = true;
    bool isStopped = false;  // keeps the path but stands (braking at the acceleration)

    // Whether the agent is placed on the mesh.
    bool IsOnNavMesh() const;

    // Plans a path to the mesh point nearest the target (planned in the next step); false when
    // the agent is off the mesh or the target has no mesh near it.
    bool SetDestination(Vector3 target);
    // The point the agent is heading for (on the mesh), or its own position without a path.
    Vector3 Destination() const;
    // Plans a path from the agent now; true when complete or partial.
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;
    // Takes a planned path; false when it is invalid or the agent is off the mesh.
    bool SetPath(const NavMeshPath& path);
    // The path being walked, from the agent's position.
    NavMeshPath Path() const;
    void ResetPath();

    bool HasPath() const;
    bool PathPending() const;
    NavMeshPathStatus PathStatus() const;
    // Along the path to its end; infinity while the first path is still being planned.
    float RemainingDistance() const;
    // The next corner of the path (the point the agent steers for).
    Vector3 SteeringTarget() const;
    // Where the simulation has the agent (plus baseOffset).
    Vector3 NextPosition() const;
    // The velocity the agent wants, after avoiding others.
    Vector3 DesiredVelocity() const;
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);

    // Moves the agent to the mesh point nearest a position, keeping its destination.
    bool Warp(Vector3 position);
    // Walks the path ahead up to maxDistance; true when it ends, or meets an area not in the
    // mask, before that. hit holds the point and the area there.
    bool SamplePathPosition(int areaMask, float maxDistance, NavMeshHit& hit) const;
    // A mesh ray from the agent toward a point.
    bool Raycast(Vector3 targetPosition, NavMeshHit& hit) const;

    // Driven by the navigation system.
    void JoinCrowd();
    void LeaveCrowd();
    void ForgetCrowd();
    int CrowdIndex() const { return crowdIndex_; }
    void BeforeStep();
    void AfterStep(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    const dtCrowdAgent* Agent() const;
    dtCrowdAgent* EditableAgent() const;
    void FillParams(dtCrowdAgentParams& params, float maxSpeed);
    bool RequestTarget();
    Vector3 TransformFoot() const;
    void FollowTransform();
    float CornerDistance(bool& reachesEnd) const;
    // The straight path from the agent along its corridor, in the navigation system's buffers
    // (valid until the next query): its point count; polys, when asked, gets the polygons.
    int StraightPath(const float*& verts, const unsigned int** polys, int options) const;

    NavigationSystem* system_ = nullptr;
    int crowdIndex_ = -1;
    bool wantsPath_ = false;          // a destination is set and not reset
    bool destinationFailed_ = false;  // the last destination had no mesh near it
    bool hadPath_ = false;            // a path was planned since the destination was set
    Vector3 destination_{0, 0, 0};
    Vector3 requested_{0, 0, 0};  // the last destination asked for, before it was put on the mesh
    NavMeshPathStatus lastStatus_ = NavMeshPathStatus::PathComplete;
    Vector3 written_{0, 0, 0};  // the position last written to the transform
    bool haveWritten_ = false;
    bool halted_ = false;          // stopped or arrived: the crowd holds it still
    mutable float remaining_ = 0;  // full path length, worked out once a step
    mutable uint64_t remainingCachedAt_ = ~0ull;
};

}  // namespace engine
