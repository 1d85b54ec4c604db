#include "interface/panels/tab_view_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace game::interface {

void TabViewController::AddTabObserver(engine::Image* image, engine::Transform* transform,
                                       engine::GameObject* observed) {
    m_Images.push_back({engine::Ref<engine::Image>(image), engine::Ref<engine::Transform>(transform),
                        engine::Ref<engine::GameObject>(observed)});
}

void TabViewController::DeselectAll() {
    for (Tab& tab : m_Images) {
        if (engine::Image* image = tab.image.Get()) image->color = m_ColorNormal;
        if (engine::Transform* t = tab.transform.Get()) t->SetLocalScale(m_ScaleNormal);
    }
}

void TabViewController::OnEnable() {
    m_CurrentTab = 0;
    DeselectAll();
}

void TabViewController::Update() {
    if (const engine::GameObject* blocker = m_AnimationBlocker.Get();
        blocker != nullptr && blocker->ActiveInHierarchy())
        return;
    const float t = std::clamp(engine::Time::UnscaledDeltaTime() * m_AnimationDurationScale, 0.0f, 1.0f);
    for (size_t i = 0; i < m_Images.size(); ++i) {
        Tab& tab = m_Images[i];
        const engine::GameObject* observed = tab.observed.Get();
        const bool selected = m_AutoControlTabs ? observed != nullptr && observed->ActiveInHierarchy()
                                                : static_cast<int>(i) == m_CurrentTab;
        const engine::Color& colour = selected ? m_ColorSelect : m_ColorNormal;
        const engine::Vector3& scale = selected ? m_ScaleSelect : m_ScaleNormal;
        if (engine::Image* image = tab.image.Get()) {
            engine::Color c = image->color;
            c.r += (colour.r - c.r) * t;
            c.g += (colour.g - c.g) * t;
            c.b += (colour.b - c.b) * t;
            c.a += (colour.a - c.a) * t;
            image->color = c;
        }
        if (engine::Transform* tr = tab.transform.Get())
            tr->SetLocalScale(tr->LocalScale() + (scale - tr->LocalScale()) * t);
    }
}

}  // namespace game::interface
