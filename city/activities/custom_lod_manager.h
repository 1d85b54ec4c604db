#pragma once

#include <memory>

#include "city/activities/custom_lod_helper.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/culling_group.h"

namespace game::city {

// Shows and hides the level-of-detail objects of its helper by whether the game camera sees
// their bounding spheres. Everything starts hidden; only the near group is made, so far
// renderers stay off.
class CustomLodManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Rebuilds the spheres from the helper's entities and watches them from the game camera.
    void SetupLods();
    void ReleaseCullingGroup();
    void OnNearLodStateChanged(const engine::CullingGroupEvent& event);
    void OnFarLodStateChanged(const engine::CullingGroupEvent& event);

    engine::CullingGroup* NearCullingGroup() const { return nearCullingGroup.get(); }
    engine::CullingGroup* FarCullingGroup() const { return farCullingGroup.get(); }

    engine::Ref<CustomLodHelper> lodHelper;

protected:
    void Start() override { SetupLods(); }
    void OnDestroy() override { ReleaseCullingGroup(); }

private:
    // The entity at a group's index, or null when the list changed under the group.
    CustomLod* EntityAt(int index) const;

    std::unique_ptr<engine::CullingGroup> nearCullingGroup;
    std::unique_ptr<engine::CullingGroup> farCullingGroup;
};

}  // namespace game::city
