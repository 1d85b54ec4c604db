/*
 * Keeps a list of marks and, once a frame, hides each one or places it over its target in screen
 * space. AddDinamicMark makes the view and its container and hands the container to the caller,
 * who gives it back to RemoveDinamicMarks. Update asks once for the dialog state and the viewer's
 * position, then passes the listed containers through UpdateDinamicMark, which decides on hiding,
 * and SetMarkPosition, which projects. Removal only empties a slot; the end of Update compacts the
 * list.
 */
#include "interface/marks/ui_mark_manager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "interface/marks/fast_math.h"
#include "player/interactions/player_interactions_manager.h"

namespace game::interface {

bool UIMarkManager::IsCanViewMark() const {
    // No window set counts as closed, and so does one whose parent is inactive.
    const engine::GameObject* dialog = m_DialogWindow.Get();
    return dialog == nullptr || !dialog->ActiveInHierarchy();
}

std::shared_ptr<MarkContainer> UIMarkManager::AddDinamicMark(engine::Transform* target, const std::string& typeMark) {
    // A kind the list does not hold is a set-up fault: said, and no mark.
    const int row = m_MarksData.GetIndexByType(typeMark);
    if (row < 0) {
        engine::Log::Error("UIMarkManager: no mark kind \"" + typeMark + "\" in the mark list");
        return nullptr;
    }
    engine::GameObject* viewObject = engine::Instantiate(m_UIMarkSimplePrefab, m_MarkParent.Get());
    UIMarkViewBase* view = viewObject != nullptr ? viewObject->GetComponent<UIMarkViewBase>() : nullptr;
    if (view == nullptr) engine::Log::Error("UIMarkManager: the mark template gives no mark view");
    // A mark without a view is still listed and returned; UpdateDinamicMark passes over it.
    auto container = std::make_shared<MarkContainer>(view, target, m_MarksData[row]);
    m_DinamicMarks.push_back(container);
    return container;
}

void UIMarkManager::RemoveDinamicMarks(const std::shared_ptr<MarkContainer>& mark) {
    if (mark == nullptr || m_DinamicMarks.empty()) return;
    auto slot = std::find(m_DinamicMarks.begin(), m_DinamicMarks.end(), mark);
    if (slot == m_DinamicMarks.end()) return;
    (*slot)->FreeResources();
    // Emptied, not erased: erasing here would shift the slots under Update's index loop if a mark
    // were removed during it. The resources go first, as this may drop the last owner.
    slot->reset();
}

void UIMarkManager::Start() {
    if (!m_Camera) m_Camera = engine::Camera::Main();
}

void UIMarkManager::Update() {
    const bool canView = IsCanViewMark();
    const engine::Vector3 viewerPosition = ViewerPosition();
    for (size_t i = 0; i < m_DinamicMarks.size(); ++i) {
        if (MarkContainer* container = m_DinamicMarks[i].get()) UpdateDinamicMark(*container, canView, viewerPosition);
    }
    std::erase(m_DinamicMarks, nullptr);
}

void UIMarkManager::UpdateDinamicMark(MarkContainer& container, bool canView, engine::Vector3 viewerPosition) {
    UIMarkViewBase* view = container.mark.Get();
    if (view == nullptr) return;
    engine::Transform* target = container.target.Get();
    bool hide = !canView || target == nullptr || !target->GetGameObject().ActiveInHierarchy();
    // A range of 0 or less turns the test off. With 3, a target 2 units away is hidden and one
    // exactly 3 away shows.
    if (!hide && container.MinDistanceView > 0)
        hide = glm::distance(viewerPosition, target->Position()) < container.MinDistanceView;
    view->Hide(hide);
    if (!hide) SetMarkPosition(container);
}

void UIMarkManager::SetMarkPosition(MarkContainer& container) {
    engine::Transform* target = container.target.Get();
    engine::Camera* camera = m_Camera.Get();
    UIMarkViewBase* view = container.mark.Get();
    if (target == nullptr || camera == nullptr || view == nullptr) return;
    viewportPos = camera->WorldToViewportPoint(target->Position() + container.offset);
    // A point behind the camera can still project into the frame: (0.5, 0.6, -4) passes the
    // rectangle test and only its z gives it away.
    if (!FastMath::PointInRect(m_RectView, viewportPos) || viewportPos.z < 0) {
        engine::Vector3 farEnd = viewportPos;
        if (viewportPos.z < 0) {
            // Behind the camera the projection is mirrored: point away from the mirror image.
            const engine::Vector3 own = camera->WorldToViewportPoint(target->Position());
            farEnd = CenterViewPort + FastMath::SetVectorLength(CenterViewPort - own, 20);
        }
        // A target ahead at (1.4, 0.5) is drawn back along the line from the centre to the frame's
        // right border, at height 0.5.
        viewportPos = FastMath::LineIntersectionRect(m_RectView, CenterViewPort, farEnd);
    }
    viewportPos.z = 0;
    view->GetTransform().SetPosition(camera->ViewportToScreenPoint(viewportPos));
}

engine::Vector3 UIMarkManager::ViewerPosition() const {
    if (const auto* interactions = player::PlayerInteractionsManager::Instance())
        return interactions->GetPlayerPosition();
    if (const engine::Camera* camera = m_Camera.Get()) return camera->ViewportToWorldPoint({0.5f, 0.5f, 0.5f});
    return {0, 0, 0};
}

}  // namespace game::interface
