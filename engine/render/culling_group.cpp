/*
 * Tracks a visible flag and a distance band for each watched sphere and reports the differences
 * between one Update and the next. Update compares fresh values with states_, stores them, and
 * raises the events only after all spheres are done, so a callback that queries the group sees the
 * new state throughout. The queries read states_ alone and know nothing of a sphere until an
 * Update has covered it.
 */
#include "engine/render/culling_group.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/geometry_utility.h"
#include "engine/render/render_system.h"

namespace engine {

CullingGroup::CullingGroup() {
    system_ = &World::Current().Module<RenderSystem>();
    system_->Add(this);
}

CullingGroup::~CullingGroup() {
    Dispose();
}

void CullingGroup::Dispose() {
    // The null check lets the destructor run this again after an explicit Dispose, or after
    // Detach.
    if (system_ != nullptr) system_->Remove(this);
    system_ = nullptr;
    onStateChanged = nullptr;
}

void CullingGroup::SetBoundingSpheres(std::vector<BoundingSphere> spheres) {
    spheres_ = std::move(spheres);
}
void CullingGroup::SetBoundingSphereCount(int count) {
    count_ = std::max(0, count);
}

void CullingGroup::SetDistanceReferencePoint(const Vector3& point) {
    referencePoint_ = point;
    useTransform_ = false;
}

void CullingGroup::SetDistanceReferencePoint(Transform* transform) {
    referenceTransform_ = Ref<Transform>(transform);
    useTransform_ = transform != nullptr;
}

bool CullingGroup::IsVisible(int index) const {
    return index >= 0 && index < static_cast<int>(states_.size()) && states_[static_cast<size_t>(index)].visible;
}

int CullingGroup::GetDistance(int index) const {
    return index >= 0 && index < static_cast<int>(states_.size()) ? states_[static_cast<size_t>(index)].band : 0;
}

int CullingGroup::QueryIndices(bool visible, std::vector<int>& out) const {
    out.clear();
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].visible == visible) out.push_back(static_cast<int>(i));
    }
    return static_cast<int>(out.size());
}

// Measures to the sphere's near surface: with distances 10 and 20, a sphere of radius 2 centred 11
// away has d = 9 and falls in band 0. The first larger distance wins, so distances_ must ascend.
// If the reference transform is gone, the last fixed point is used.
int CullingGroup::Band(const BoundingSphere& s) const {
    Vector3 ref = referencePoint_;
    if (useTransform_) {
        if (Transform* t = referenceTransform_.Get()) ref = t->Position();
    }
    float d = std::max(0.0f, Distance(ref, s.position) - s.radius);
    for (size_t i = 0; i < distances_.size(); ++i) {
        if (d < distances_[i]) return static_cast<int>(i);
    }
    return static_cast<int>(distances_.size());
}

void CullingGroup::Update() {
    // A count above the number of spheres is cut to it, which keeps spheres_[i] in range.
    size_t count = count_ < 0 ? spheres_.size() : std::min(spheres_.size(), static_cast<size_t>(count_));
    // New spheres start unseen in the farthest band, so a first look reports them.
    states_.resize(count, State{false, static_cast<int>(distances_.size())});
    Camera* camera = targetCamera.Get();
    std::array<Plane, 6> planes{};
    if (camera != nullptr) planes = GeometryUtility::CalculateFrustumPlanes(*camera);
    std::vector<CullingGroupEvent> events;
    for (size_t i = 0; i < count; ++i) {
        const BoundingSphere& s = spheres_[i];
        // Without an active camera every sphere counts as unseen, but its band is still kept up to
        // date.
        bool visible = camera != nullptr && camera->IsActiveAndEnabled() &&
                       GeometryUtility::TestPlanesSphere(planes, s.position, s.radius);
        int band = Band(s);
        State& st = states_[i];
        if (visible != st.visible || band != st.band) {
            events.push_back({static_cast<int>(i), visible, st.visible, band, st.band});
            st = {visible, band};
        }
    }
    for (const CullingGroupEvent& e : events) {
        // Checked before each event, because a callback may dispose the group or clear the
        // handler.
        if (!onStateChanged || system_ == nullptr) break;
        // Calls a copy, so a handler that replaces onStateChanged doesn't destroy itself while
        // running.
        auto fn = onStateChanged;
        fn(e);
    }
}

}  // namespace engine
