/*
 * Builds one bounding sphere per helper entry, hands them to a culling group on the main camera,
 * and passes each visibility change on to the entity. The sphere index is the only link between
 * the two, so the entity list must keep its order while a group lives. After changing the list,
 * call SetupLods again.
 */
#include "city/activities/custom_lod_manager.h"

#include <vector>

#include "camera_controls/camera/camera_manager.h"
#include "engine/core/instance.h"

namespace game::city {

void CustomLodManager::SetupLods() {
    // Old groups go first, so they cannot report indices that belong to an earlier list.
    ReleaseCullingGroup();
    auto* helper = lodHelper.Get();
    if (helper == nullptr) return;
    std::vector<engine::BoundingSphere> spheres;
    spheres.reserve(helper->Entities.size());
    for (auto& ref : helper->Entities) {
        auto* lod = ref.Get();
        if (lod == nullptr) {
            spheres.push_back({});  // keeps the indices in line with the list
            continue;
        }
        spheres.push_back({lod->Position(), lod->Radius()});
        // Reset before the camera check below, so the entities have been told they are out of view
        // even when no group gets made.
        lod->NearActive = false;
        lod->FarActive = false;
        lod->UpdateLodState();
    }
    auto* cameras = camera_controls::CameraManager::Instance();
    engine::Camera* camera = cameras != nullptr ? cameras->MainCamera.Get() : nullptr;
    if (camera == nullptr || spheres.empty()) return;
    nearCullingGroup = std::make_unique<engine::CullingGroup>();
    nearCullingGroup->targetCamera = camera;
    nearCullingGroup->SetBoundingSpheres(std::move(spheres));
    // The callback holds a bare this, so the group must not outlive the manager; OnDestroy
    // releases it.
    nearCullingGroup->onStateChanged = [this](const engine::CullingGroupEvent& e) { OnNearLodStateChanged(e); };
}

void CustomLodManager::ReleaseCullingGroup() {
    if (nearCullingGroup) nearCullingGroup->Dispose();
    if (farCullingGroup) farCullingGroup->Dispose();
    nearCullingGroup.reset();
    farCullingGroup.reset();
}

CustomLod* CustomLodManager::EntityAt(int index) const {
    auto* helper = lodHelper.Get();
    // The list is read at event time, hence the range check; an empty entry also gives null, and
    // the handlers then ignore the event.
    if (helper == nullptr || index < 0 || index >= static_cast<int>(helper->Entities.size())) return nullptr;
    return helper->Entities[static_cast<size_t>(index)].Get();
}

void CustomLodManager::OnNearLodStateChanged(const engine::CullingGroupEvent& event) {
    if (auto* lod = EntityAt(event.index)) {
        lod->NearActive = event.isVisible;
        lod->UpdateLodState();
    }
}

// Changes FarActive alone, so the near state survives and UpdateLodState can weigh both flags.
void CustomLodManager::OnFarLodStateChanged(const engine::CullingGroupEvent& event) {
    if (auto* lod = EntityAt(event.index)) {
        lod->FarActive = event.isVisible;
        lod->UpdateLodState();
    }
}

}  // namespace game::city
