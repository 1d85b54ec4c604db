#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"
#include "interface/marks/mark_container.h"
#include "interface/marks/mark_list_base.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game::interface {

// HUD icons over world targets. A mark sits over its target while the target is on screen and
// slides to the border of the central frame, towards the target, while it is off screen or
// behind the camera. (So far the dynamic marks of the quest searches.)
class UIMarkManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static UIMarkManager* Instance() { return engine::Instance<UIMarkManager>::Get(); }
    static UIMarkManager* InstanceOrNull() { return engine::Instance<UIMarkManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<UIMarkManager>::Exists(); }
    // InstanceExists under the name this manager has always offered.
    static bool InstanceExist() { return InstanceExists(); }

    // False while the dialog window is open.
    bool IsCanViewMark() const;

    // A new mark of that kind over target (none: hidden until one is given); null, with an
    // error logged, for a kind the mark list does not hold.
    std::shared_ptr<MarkContainer> AddDinamicMark(engine::Transform* target, const std::string& typeMark);
    // Frees the mark and empties its slot; a null mark, or one not listed, is ignored.
    void RemoveDinamicMarks(const std::shared_ptr<MarkContainer>& mark);

    // The marked quest's static mark: its target and whether it shows (the quest hub sets both).
    void ActivateStaticMark(bool value) { staticMarkActive = value; }
    bool StaticMarkActive() const { return staticMarkActive; }
    MarkContainer TargetStaticMark;

    // Slots emptied this frame stay null until the end of its update.
    std::vector<std::shared_ptr<MarkContainer>> m_DinamicMarks;
    engine::Ref<engine::Camera> m_Camera;
    engine::Rect m_RectView{0.1f, 0.1f, 0.8f, 0.8f};
    engine::Ref<engine::GameObject> m_DialogWindow;
    engine::Vector3 CenterViewPort{0.5f, 0.5f, 0};
    MarkListBase m_MarksData;
    engine::Ref<engine::Transform> m_MarkParent;
    engine::Prefab m_UIMarkSimplePrefab;

protected:
    void Awake() override { engine::Instance<UIMarkManager>::Claim(*this); }
    // Without a camera set, the main one.
    void Start() override;
    void Update() override;

private:
    void UpdateDinamicMark(MarkContainer& container, bool canView, engine::Vector3 viewerPosition);
    void SetMarkPosition(MarkContainer& container);
    // The player's position; without the interaction manager, the camera's view centre.
    engine::Vector3 ViewerPosition() const;

    engine::Vector3 viewportPos{0, 0, 0};
    bool staticMarkActive = false;
};

}  // namespace game::interface
