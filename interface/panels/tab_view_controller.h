#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game::interface {

// A tab bar whose tabs ease toward their selected or normal colour and scale.
class TabViewController : public engine::Behaviour {
public:
    struct Tab {
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Transform> transform;
        engine::Ref<engine::GameObject> observed;
    };

    using Behaviour::Behaviour;

    void Clear() { m_Images.clear(); }
    void AddTabObserver(engine::Image* image, engine::Transform* transform, engine::GameObject* observed);
    void DeselectAll();

    std::vector<Tab> m_Images;
    engine::Color m_ColorNormal{1, 1, 1, 1};
    engine::Color m_ColorSelect{1, 0.8f, 0, 1};
    engine::Vector3 m_ScaleNormal{1, 1, 1};
    engine::Vector3 m_ScaleSelect{1.1f, 1.1f, 1.1f};
    float m_AnimationDurationScale = 5;
    bool m_AutoControlTabs = true;
    int m_CurrentTab = 0;
    engine::Ref<engine::GameObject> m_AnimationBlocker;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace game::interface
