/*
 * Ties a game object to an agent in a Detour crowd. Enabling hands the component to the navigation
 * system; JoinCrowd makes the crowd agent, and crowdIndex_ links the two, with -1 for none.
 * BeforeStep takes in outside moves of the transform and sets the speed cap for the coming step,
 * and AfterStep copies the simulated position and heading back. A destination goes through
 * RequestTarget, which puts it on the mesh and leaves planning to the crowd. The path queries then
 * combine wantsPath_ and hadPath_ with the crowd agent's own target state.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/navigation/navigation_system.h"

namespace engine {

namespace {

constexpr float kArriveDistance = 0.05f;  // closer than this to the end counts as there
constexpr float kMovedEpsilon = 1e-4f;    // transform moves below this are our own writes
constexpr float kFollowLimit = 3.0f;      // outside moves longer than this place the agent anew
constexpr int kMaxCorners = 512;

Vector3 V(const float* p) {
    return {p[0], p[1], p[2]};
}

// True between asking for a path and getting an answer. A target that is valid, failed or not set
// does not count.
bool Pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

NavMeshAgent::NavMeshAgent(GameObject& owner) : Component(owner) {}

NavMeshAgent::~NavMeshAgent() {
    // The world may no longer have a navigation system here, hence the null test. OnDisable,
    // OnDestroy and the destructor each ask for removal, so RemoveAgent can be called more than
    // once for the same agent.
    if (NavigationSystem* nav = GetWorld().FindModule<NavigationSystem>()) nav->RemoveAgent(*this);
}

void NavMeshAgent::OnEnable() {
    system_ = &GetWorld().Module<NavigationSystem>();
    // With nothing written yet, the next FollowTransform takes the transform's place as set from
    // outside.
    haveWritten_ = false;
    system_->AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    // A switched-off agent forgets its path, as it would when taken off the mesh.
    if (NavigationSystem* nav = GetWorld().FindModule<NavigationSystem>()) nav->RemoveAgent(*this);
    wantsPath_ = hadPath_ = destinationFailed_ = false;
    lastStatus_ = NavMeshPathStatus::PathComplete;
}

void NavMeshAgent::OnDestroy() {
    if (NavigationSystem* nav = GetWorld().FindModule<NavigationSystem>()) nav->RemoveAgent(*this);
}

// Null until the agent has joined a crowd. The crowd owns the result, so fetch it again after Warp
// or LeaveCrowd, which change crowdIndex_.
const dtCrowdAgent* NavMeshAgent::Agent() const {
    if (crowdIndex_ < 0 || system_ == nullptr || system_->Crowd() == nullptr) return nullptr;
    return system_->Crowd()->getAgent(crowdIndex_);
}

dtCrowdAgent* NavMeshAgent::EditableAgent() const {
    if (crowdIndex_ < 0 || system_ == nullptr || system_->Crowd() == nullptr) return nullptr;
    return system_->Crowd()->getEditableAgent(crowdIndex_);
}

// The crowd works at floor level, so baseOffset comes off on the way in and goes back on in
// NextPosition, Warp and AfterStep. With an offset of 1, a transform at height 3 has its foot at
// 2.
Vector3 NavMeshAgent::TransformFoot() const {
    return GetTransform().Position() - Vector3(0, baseOffset, 0);
}

// A maxSpeed of 0 or less means halted: obstacle avoidance is then left out, so the crowd picks no
// sidestepping velocity for an agent that should stand.
void NavMeshAgent::FillParams(dtCrowdAgentParams& p, float maxSpeed) {
    const bool halted = maxSpeed <= 0;
    std::memset(&p, 0, sizeof p);
    p.radius = radius;
    p.height = height;
    p.maxAcceleration = acceleration;
    p.maxSpeed = std::max(0.0f, maxSpeed);
    // Both ranges grow with the agent: a radius of 0.5 looks 6 units round for neighbours and 15
    // units ahead to shorten the path.
    p.collisionQueryRange = radius * 12.0f;
    p.pathOptimizationRange = radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    if (obstacleAvoidanceType != ObstacleAvoidanceType::NoObstacleAvoidance && !halted) {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
    // The enum has no avoidance at 0, while the crowd's presets start at 0, so
    // GoodQualityObstacleAvoidance (3) becomes preset 2. NoObstacleAvoidance would give -1 and is
    // held at 0, which goes unused because its flag is off.
    p.obstacleAvoidanceType = static_cast<unsigned char>(std::max(0, static_cast<int>(obstacleAvoidanceType) - 1));
    p.queryFilterType = static_cast<unsigned char>(system_->CrowdFilter(areaMask));
    p.userData = this;
}

void NavMeshAgent::JoinCrowd() {
    if (crowdIndex_ >= 0 || system_ == nullptr || system_->Crowd() == nullptr) return;
    dtCrowdAgentParams p;
    FillParams(p, speed);
    Vector3 foot = TransformFoot();
    crowdIndex_ = system_->AddCrowdAgent(&foot.x, p);
    haveWritten_ = false;
    // LeaveCrowd and ForgetCrowd keep wantsPath_ and destination_, so an agent that joins again
    // has its path planned anew from here.
    if (crowdIndex_ >= 0 && wantsPath_) RequestTarget();
}

void NavMeshAgent::LeaveCrowd() {
    if (crowdIndex_ >= 0 && system_ != nullptr && system_->Crowd() != nullptr)
        system_->Crowd()->removeAgent(crowdIndex_);
    crowdIndex_ = -1;
}

// Makes no call to the crowd, unlike LeaveCrowd, so it fits a crowd that is already gone. Used
// while the crowd still holds the agent, it would leave that agent behind.
void NavMeshAgent::ForgetCrowd() {
    crowdIndex_ = -1;
}

// Needs a joined agent, which the callers check. On failure the old path is dropped too, and
// PathStatus reports PathInvalid through destinationFailed_.
bool NavMeshAgent::RequestTarget() {
    const dtQueryFilter& filter = system_->Filter(areaMask);
    dtPolyRef ref = 0;
    Vector3 onMesh{0, 0, 0};
    system_->Query()->findNearestPoly(&destination_.x, system_->NearExtents(), &filter, &ref, &onMesh.x);
    // The search can succeed and still find no polygon, so ref is tested rather than the returned
    // status.
    if (ref == 0 || !system_->Crowd()->requestMoveTarget(crowdIndex_, ref, &onMesh.x)) {
        destinationFailed_ = true;
        wantsPath_ = hadPath_ = false;
        system_->Crowd()->resetMoveTarget(crowdIndex_);
        return false;
    }
    destination_ = onMesh;
    destinationFailed_ = false;
    // hadPath_ is left as it was: an agent already walking keeps HasPath true while the new path
    // is planned.
    wantsPath_ = true;
    return true;
}

bool NavMeshAgent::IsOnNavMesh() const {
    const dtCrowdAgent* ag = Agent();
    return ag != nullptr && ag->active && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!IsOnNavMesh()) {
        Log::Warningf("navigation: {} can only set a destination while on the mesh", Name());
        return false;
    }
    // The same destination again keeps the path already planned for it.
    const dtCrowdAgent* ag = Agent();
    // Compares with requested_ because destination_ has been moved onto the mesh. A request for
    // (5, 1, 0) may end as (5, 0, 0), and repeating the first must still match.
    if (wantsPath_ && !destinationFailed_ && ag != nullptr && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
        target == requested_)
        return true;
    requested_ = target;
    destination_ = target;
    return RequestTarget();
}

Vector3 NavMeshAgent::Destination() const {
    return wantsPath_ ? destination_ : NextPosition();
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    if (!IsOnNavMesh()) {
        path.ClearCorners();
        path.status = NavMeshPathStatus::PathInvalid;
        return false;
    }
    return NavMesh::CalculatePath(V(Agent()->npos), target, areaMask, path);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    dtCrowdAgent* ag = EditableAgent();
    // ag may be null at this point; IsOnNavMesh tests the same agent for null before anything
    // below reads it.
    if (!IsOnNavMesh() || path.status == NavMeshPathStatus::PathInvalid || path.polys_.empty() ||
        path.corners.empty()) {
        return false;
    }
    // The path may have been planned a few steps back: walk it from the polygon the agent is on
    // now, and plan afresh when the agent has left it or the mesh changed under it.
    const dtPolyRef here = ag->corridor.getFirstPoly();
    size_t from = path.polys_.size();
    bool valid = true;
    for (size_t i = 0; i < path.polys_.size(); ++i) {
        if (!system_->Mesh()->isValidPolyRef(path.polys_[i])) valid = false;
        // Takes the first place where the agent's polygon occurs. For polygons A, B, C, D and an
        // agent on C, from is 2 and the corridor becomes C, D. A from equal to the size means the
        // agent is not on the path.
        if (path.polys_[i] == here && from == path.polys_.size()) from = i;
    }
    // The path's end is the destination asked for now.
    requested_ = path.target_;
    if (!valid || from == path.polys_.size()) {
        destination_ = path.target_;
        return RequestTarget();
    }
    const Vector3 end = path.corners.back();
    ag->corridor.setCorridor(&end.x, path.polys_.data() + from, static_cast<int>(path.polys_.size() - from));
    // From here the crowd agent is given by hand the state it would have after a finished plan, so
    // the next step walks this corridor instead of queueing a request. The reset drops wall
    // segments gathered for the old corridor.
    ag->boundary.reset();
    ag->partial = path.status == NavMeshPathStatus::PathPartial;
    ag->targetRef = path.targetPoly_;
    std::memcpy(ag->targetPos, &path.target_.x, sizeof ag->targetPos);
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0;
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    destination_ = path.target_;
    wantsPath_ = hadPath_ = true;
    destinationFailed_ = false;
    lastStatus_ = path.status;
    remainingCachedAt_ = ~0ull;
    return true;
}

void NavMeshAgent::ResetPath() {
    if (system_ != nullptr && system_->Crowd() != nullptr && crowdIndex_ >= 0)
        system_->Crowd()->resetMoveTarget(crowdIndex_);
    wantsPath_ = hadPath_ = destinationFailed_ = false;
    lastStatus_ = NavMeshPathStatus::PathComplete;
}

bool NavMeshAgent::PathPending() const {
    const dtCrowdAgent* ag = Agent();
    return wantsPath_ && ag != nullptr && Pending(ag->targetState);
}

bool NavMeshAgent::HasPath() const {
    const dtCrowdAgent* ag = Agent();
    if (!wantsPath_ || ag == nullptr || ag->state == DT_CROWDAGENT_STATE_INVALID) return false;
    // While a new path is being planned, the one walked before still counts.
    return ag->targetState == DT_CROWDAGENT_TARGET_VALID || (Pending(ag->targetState) && hadPath_);
}

NavMeshPathStatus NavMeshAgent::PathStatus() const {
    // Must come before the wantsPath_ test: RequestTarget clears that flag on failure, and
    // lastStatus_ would then hide the failed destination.
    if (destinationFailed_) return NavMeshPathStatus::PathInvalid;
    if (!wantsPath_) return lastStatus_;
    const dtCrowdAgent* ag = Agent();
    if (ag == nullptr || ag->state == DT_CROWDAGENT_STATE_INVALID) return NavMeshPathStatus::PathInvalid;
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        // The planner ends a partial path at the polygon nearest the target, so the last polygon
        // matches the target's only when the path gets there.
        return ag->corridor.getLastPoly() == ag->targetRef ? NavMeshPathStatus::PathComplete
                                                           : NavMeshPathStatus::PathPartial;
    }
    if (Pending(ag->targetState)) return lastStatus_;
    return NavMeshPathStatus::PathInvalid;
}

// Adds up the corners the crowd already holds, without a mesh query. These are just the next few,
// so unless reachesEnd is set the result covers only the start of the path. The agent must be
// joined, as there is no null test.
float NavMeshAgent::CornerDistance(bool& reachesEnd) const {
    const dtCrowdAgent* ag = Agent();
    Vector3 p = V(ag->npos);
    if (ag->ncorners == 0) {
        reachesEnd = true;
        Vector3 t = V(ag->corridor.getTarget());
        // With no corners left, the distance is measured flat, leaving out height.
        return std::hypot(t.x - p.x, t.z - p.z);
    }
    float d = 0;
    for (int i = 0; i < ag->ncorners; ++i) {
        Vector3 c = V(&ag->cornerVerts[i * 3]);
        d += glm::distance(p, c);
        p = c;
    }
    reachesEnd = (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    return d;
}

// The points lie in a shared buffer, so use or copy them before another call. It must hold
// kMaxCorners points, the most the query is told it may write.
int NavMeshAgent::StraightPath(const float*& verts, const unsigned int** polys, int options) const {
    const dtCrowdAgent* ag = Agent();
    NavigationSystem::Scratch& scratch = system_->ScratchFor(0, kMaxCorners);
    int count = 0;
    system_->Query()->findStraightPath(
        ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(), ag->corridor.getPathCount(), scratch.corners.data(),
        nullptr, polys != nullptr ? scratch.cornerPolys.data() : nullptr, &count, kMaxCorners, options);
    verts = scratch.corners.data();
    if (polys != nullptr) *polys = scratch.cornerPolys.data();
    return count;
}

NavMeshPath NavMeshAgent::Path() const {
    NavMeshPath path;
    path.status = PathStatus();
    const dtCrowdAgent* ag = Agent();
    if (!HasPath()) return path;
    const float* verts = nullptr;
    const int count = StraightPath(verts, nullptr, 0);
    for (int i = 0; i < count; ++i) path.corners.push_back(V(&verts[i * 3]));
    // The polygons and target go along with the corners because SetPath needs them to take the
    // path up again.
    path.polys_.assign(ag->corridor.getPath(), ag->corridor.getPath() + ag->corridor.getPathCount());
    path.targetPoly_ = ag->targetRef;
    path.target_ = V(ag->targetPos);
    return path;
}

float NavMeshAgent::RemainingDistance() const {
    if (!HasPath()) return PathPending() ? std::numeric_limits<float>::infinity() : 0.0f;
    bool reachesEnd = false;
    float near = CornerDistance(reachesEnd);
    if (reachesEnd) return near;
    // The full path is measured at most once between steps, since AfterStep clears the cache mark.
    // Near the end the cheaper corner sum above has already answered.
    if (remainingCachedAt_ != system_->StepCount()) {
        const float* verts = nullptr;
        const int count = StraightPath(verts, nullptr, 0);
        float d = 0;
        for (int i = 1; i < count; ++i) d += glm::distance(V(&verts[(i - 1) * 3]), V(&verts[i * 3]));
        remaining_ = d;
        remainingCachedAt_ = system_->StepCount();
    }
    return remaining_;
}

Vector3 NavMeshAgent::SteeringTarget() const {
    const dtCrowdAgent* ag = Agent();
    if (ag == nullptr) return TransformFoot();
    if (HasPath() && ag->ncorners > 0) return V(ag->cornerVerts);
    if (HasPath()) return V(ag->corridor.getTarget());
    return V(ag->npos);
}

Vector3 NavMeshAgent::NextPosition() const {
    const dtCrowdAgent* ag = Agent();
    if (ag == nullptr || ag->state == DT_CROWDAGENT_STATE_INVALID) return GetTransform().Position();
    return V(ag->npos) + Vector3(0, baseOffset, 0);
}

Vector3 NavMeshAgent::DesiredVelocity() const {
    const dtCrowdAgent* ag = Agent();
    // halted_ is worked out in BeforeStep, so a change to isStopped shows here from the next step
    // on.
    return ag != nullptr && !halted_ ? V(ag->nvel) : Vector3(0, 0, 0);
}

Vector3 NavMeshAgent::Velocity() const {
    const dtCrowdAgent* ag = Agent();
    return ag != nullptr ? V(ag->vel) : Vector3(0, 0, 0);
}

void NavMeshAgent::SetVelocity(Vector3 velocity) {
    if (dtCrowdAgent* ag = EditableAgent()) std::memcpy(ag->vel, &velocity.x, sizeof ag->vel);
}

// Moves the agent by removing it and adding it again at the new place. The mesh point is looked up
// first, so a position with no mesh near it leaves the agent as it was.
bool NavMeshAgent::Warp(Vector3 position) {
    if (crowdIndex_ < 0 || system_ == nullptr || system_->Crowd() == nullptr) return false;
    const dtQueryFilter& filter = system_->Filter(areaMask);
    dtPolyRef ref = 0;
    Vector3 onMesh{0, 0, 0};
    Vector3 foot = position - Vector3(0, baseOffset, 0);
    system_->Query()->findNearestPoly(&foot.x, system_->NearExtents(), &filter, &ref, &onMesh.x);
    if (ref == 0) return false;
    system_->Crowd()->removeAgent(crowdIndex_);
    dtCrowdAgentParams p;
    FillParams(p, halted_ ? 0.0f : speed);
    crowdIndex_ = system_->AddCrowdAgent(&onMesh.x, p);
    if (crowdIndex_ < 0) return false;
    // The new crowd agent starts without a target, so the kept destination has to be asked for
    // again.
    if (wantsPath_) RequestTarget();
    if (updatePosition) {
        // Noting the position stops FollowTransform from taking this write for an outside move.
        written_ = onMesh + Vector3(0, baseOffset, 0);
        GetTransform().SetPosition(written_);
        haveWritten_ = true;
    }
    return true;
}

bool NavMeshAgent::SamplePathPosition(int mask, float maxDistance, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    hit.hit = true;
    const dtCrowdAgent* ag = Agent();
    if (!IsOnNavMesh()) {
        hit.position = TransformFoot();
        return true;
    }
    hit.position = V(ag->npos);
    hit.mask = 1 << std::max(0, system_->PolyArea(ag->corridor.getFirstPoly()));
    if (!HasPath() || ag->corridor.getPathCount() == 0) return true;

    const float* verts = nullptr;
    const dtPolyRef* refs = nullptr;
    // Asking for all crossings adds a point at each polygon edge. With plain corners, a straight
    // run over several areas would show just the first one.
    const int count = StraightPath(verts, &refs, DT_STRAIGHTPATH_ALL_CROSSINGS);
    // Each stretch between two points lies on the polygon entered at its first point.
    float walked = 0;
    for (int i = 0; i + 1 < count; ++i) {
        const Vector3 a = V(&verts[i * 3]), b = V(&verts[(i + 1) * 3]);
        const int area = std::max(0, system_->PolyArea(refs[i]));
        hit.mask = 1 << area;
        hit.position = a;
        hit.distance = walked;
        if ((mask & (1 << area)) == 0) return true;
        const float length = glm::distance(a, b);
        if (walked + length >= maxDistance) {
            // With maxDistance 5 and stretches of 3 and 4, the second is cut at (5 - 3) / 4, its
            // midpoint. The length test avoids dividing by zero.
            hit.position = length > 0 ? a + (b - a) * ((maxDistance - walked) / length) : a;
            hit.distance = maxDistance;
            hit.hit = false;
            return false;
        }
        walked += length;
    }
    if (count > 0) hit.position = V(&verts[(count - 1) * 3]);
    hit.distance = walked;
    return true;
}

bool NavMeshAgent::Raycast(Vector3 targetPosition, NavMeshHit& hit) const {
    return NavMesh::Raycast(IsOnNavMesh() ? V(Agent()->npos) : TransformFoot(), targetPosition, hit, areaMask);
}

// Needs a joined agent. Small outside moves slide the agent along the mesh and keep its corridor,
// larger ones go through Warp. With updatePosition off, the agent is pulled to the transform even
// if nobody moved it.
void NavMeshAgent::FollowTransform() {
    dtCrowdAgent* ag = EditableAgent();
    const Vector3 now = GetTransform().Position();
    const bool movedByOthers = !haveWritten_ || glm::distance(now, written_) > kMovedEpsilon;
    if (updatePosition && !movedByOthers) return;
    const Vector3 foot = now - Vector3(0, baseOffset, 0);
    if (ag->state == DT_CROWDAGENT_STATE_INVALID) {
        // Off the mesh: try again only when the transform went somewhere new.
        if (movedByOthers) {
            // Noted before Warp is tried, so an object resting away from the mesh does not repeat
            // the search on each step.
            written_ = now;
            haveWritten_ = true;
            Warp(now);
        }
        return;
    }
    if (glm::distance(foot, V(ag->npos)) <= kMovedEpsilon) return;
    if (glm::distance(foot, V(ag->npos)) > kFollowLimit) {
        Warp(now);
        return;
    }
    // The corridor holds the move to the mesh, so npos is taken from it and not from foot: a push
    // through a wall ends at the mesh edge.
    ag->corridor.movePosition(&foot.x, system_->Query(), &system_->Filter(areaMask));
    std::memcpy(ag->npos, ag->corridor.getPos(), sizeof ag->npos);
}

void NavMeshAgent::BeforeStep() {
    if (crowdIndex_ < 0) return;
    // Goes first because it may call Warp, which changes crowdIndex_ or, on failure, leaves it
    // negative. The agent is fetched after it for that reason.
    FollowTransform();
    const dtCrowdAgent* ag = Agent();
    if (ag == nullptr) return;
    // Near the end the speed is capped so that braking at the agent's acceleration brings it
    // to rest at the stopping distance.
    float maxSpeed = speed;
    if (wantsPath_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        const float stopAt = std::max(stoppingDistance, kArriveDistance);
        // The distance needed to stop from full speed, v² / 2a: speed 3.5 and acceleration 8 give
        // 12.25 / 16, about 0.77.
        const float brakeRoom = autoBraking && acceleration > 0 ? speed * speed / (2.0f * acceleration) : 0.0f;
        bool reachesEnd = false;
        float left = CornerDistance(reachesEnd);
        if (left <= stopAt + brakeRoom) {
            // The corner sum falls short when it does not reach the end, so the full length
            // decides before any braking.
            if (!reachesEnd) left = RemainingDistance();
            const float room = left - stopAt;
            if (room <= 0) {
                maxSpeed = 0;
            } else if (autoBraking && room < brakeRoom) {
                // The same formula solved for speed: with 0.25 left and acceleration 8, the cap is
                // sqrt(2 * 8 * 0.25) = 2.
                maxSpeed = std::min(speed, std::sqrt(2.0f * acceleration * room));
            }
        }
    }
    if (isStopped) maxSpeed = 0;
    halted_ = maxSpeed <= 0;
    dtCrowdAgentParams p;
    FillParams(p, maxSpeed);
    system_->Crowd()->updateAgentParameters(crowdIndex_, &p);
}

void NavMeshAgent::AfterStep(float dt) {
    const dtCrowdAgent* ag = Agent();
    if (ag == nullptr || ag->state == DT_CROWDAGENT_STATE_INVALID) return;
    if (wantsPath_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        hadPath_ = true;
        lastStatus_ = PathStatus();
    } else if (wantsPath_ && ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        lastStatus_ = NavMeshPathStatus::PathInvalid;
    }
    remainingCachedAt_ = ~0ull;  // it moved: the path length is worked out again when asked
    Transform& t = GetTransform();
    if (updatePosition) {
        written_ = V(ag->npos) + Vector3(0, baseOffset, 0);
        t.SetPosition(written_);
        haveWritten_ = true;
    }
    const Vector3 v = V(ag->vel);
    // This is squared speed, so below 0.1 units per second the heading stays, as the direction of
    // so small a velocity means little.
    if (updateRotation && dt > 0 && v.x * v.x + v.z * v.z > 0.01f) {
        const Vector3 f = t.Forward();
        const float current = glm::degrees(std::atan2(f.x, f.z));
        const float wanted = glm::degrees(std::atan2(v.x, v.z));
        // At 120 degrees per second and a dt of 0.05, the turn is at most 6 degrees. Pitch and
        // roll are set to 0.
        t.SetRotation(Euler(0, MoveTowardsAngle(current, wanted, angularSpeed * dt), 0));
    }
}

}  // namespace engine
