/*
 * Draws an object's icon on the map and, for a mark with an arrow image, a rim arrow that stands
 * in for it when the object is out of the small map's range. Init binds to the map and may run
 * from Awake, Start or RotateIcon, as the map may not exist at the first try. After that Update
 * moves the icon with the object, while a routine started by OnEnable settles arrow against icon
 * at the end of each frame. The drawing flag gates both, so a hidden mark stands still.
 */
#include "interface/minimap/mark_for_mini_map.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scenes/prefabs.h"
#include "interface/minimap/mini_map.h"

namespace game::interface {

// Only stores the values. The icon is made from them in Init and the arrow on the first
// UpdateArrow, so a later call leaves sprites already drawn as they are; an arrow image set after
// OnEnable starts no routine until the next enabling.
void MarkForMiniMap::Setup(const MarkMiniMapConfig& config) {
    IconImage = config.icon;
    ArrowImage = config.arrowIcon;
    RotateArrow = config.rotateArrow;
    FullMapArrow = config.fullMapArrow;
    NotFullMapVisibleRange = config.notFullMapVisibleRange;
    Color = config.iconColor;
    IconScale = config.iconScale;
    ArrowScale = config.arrowScale;
    SortLayer = config.sortLayer;
    highLight = config.highLight;
    highLightScale = config.highLightScale;
    ScaleCounterReduction = config.scaleCounterReduction;
}

void MarkForMiniMap::Awake() {
    Init();
}

void MarkForMiniMap::Start() {
    // Made before the map (a scene's marks are built before its HUD): bound now.
    if (!bound) Init();
}

void MarkForMiniMap::Init() {
    MiniMap* map = MiniMap::Instance();
    if (map == nullptr) return;
    bound = true;
    miniMap.Reset(map);
    parent.Reset(map->WorldSpace.Get());
    // The rim lies inside the edge: a small-map size of 120 gives a range of 107.
    visibleRange = map->MiniMapOrthographicSize - MarkVisibleOffset;
    const float planeHeight = parent ? parent->GetTransform().Position().y : 0;
    // SortLayer becomes height, so marks with a higher value lie above others: SortLayer 2 over a
    // plane at height 0 gives 3.
    iconY = SortLayer + planeHeight + 1;
    DrawIcon();
    ScaleControll();
}

engine::Transform* MarkForMiniMap::Parent() const {
    return parent ? &parent->GetTransform() : nullptr;
}

void MarkForMiniMap::DrawIcon() {
    if (drawedIcon) return;
    const engine::Vector3 at = GetTransform().Position();
    engine::GameObject& icon = engine::GameObject::Create("MapIcon");
    icon.GetTransform().SetParent(Parent(), false);
    icon.GetTransform().SetPosition({at.x, iconY, at.z});
    icon.GetTransform().SetEulerAngles({90, 0, 0});
    icon.GetTransform().SetLocalScale({IconScale, IconScale, IconScale});
    icon.SetLayer(MMLayer);
    engine::SpriteRenderer& sprite = icon.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = IconImage;
    sprite.color = Color;
    sprite.sortingOrder = 1;
    drawedIcon.Reset(&icon);
    drawedIconSprite.Reset(&sprite);
    drawing = true;
    if (highLight) AddHighLight(icon, sprite);
}

// The ring becomes a child of the icon or arrow, so it moves, switches off and is destroyed with
// it, and its scale multiplies the parent's. Without a map or a prefab name the mark simply has no
// ring.
void MarkForMiniMap::AddHighLight(engine::GameObject& under, engine::SpriteRenderer& driver) {
    const MiniMap* map = miniMap.Get();
    if (map == nullptr || map->m_HighLightPrefab.empty()) return;
    engine::GameObject* ring = engine::Instantiate(engine::Prefab{map->m_HighLightPrefab}, &under.GetTransform());
    if (ring == nullptr) return;
    ring->GetTransform().SetLocalScale({highLightScale, highLightScale, highLightScale});
    if (auto* sprite = ring->GetComponent<engine::SpriteRenderer>()) sprite->color = driver.color;
}

void MarkForMiniMap::ScaleControll() {
    engine::GameObject* icon = drawedIcon.Get();
    if (icon == nullptr) return;
    float scale = IconScale;
    const MiniMap* map = miniMap.Get();
    if (map != nullptr && map->IsFullScreen && ScaleCounterReduction != 0) {
        const engine::Camera* camera = map->MiniMapCamera.Get();
        // With IconScale 20, a divisor of 8 and a camera size of 400, the icon grows to 20 + 50 =
        // 70. A divisor of 0 keeps it at 20.
        if (camera != nullptr) scale += camera->orthographicSize / static_cast<float>(ScaleCounterReduction);
    }
    icon->GetTransform().SetLocalScale({scale, scale, scale});
}

void MarkForMiniMap::Update() {
    if (!drawing) return;
    if (engine::GameObject* icon = drawedIcon.Get()) {
        const engine::Vector3 at = GetTransform().Position();
        icon->GetTransform().SetPosition({at.x, iconY, at.z});
    }
}

void MarkForMiniMap::OnEnable() {
    if (!ArrowImage.empty()) StartRoutine(ArrowRoutine());
    ShowIcon();
}

void MarkForMiniMap::OnDisable() {
    HideIcon();
    StopAllRoutines();
}

void MarkForMiniMap::OnDestroy() {
    // Icon and arrow hang under the map's world space, not under this object, so they would
    // outlive it.
    if (engine::GameObject* icon = drawedIcon.Get()) engine::Destroy(icon);
    if (engine::GameObject* arrow = drawedArrow.Get()) engine::Destroy(arrow);
}

engine::Routine MarkForMiniMap::ArrowRoutine() {
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        UpdateArrow();
    }
}

void MarkForMiniMap::UpdateArrow() {
    const MiniMap* map = miniMap.Get();
    if (map == nullptr) return;
    target = map->Target;
    const engine::GameObject* followed = target.Get();
    if (followed == nullptr) return;
    engine::Vector3 from = followed->GetTransform().Position();
    engine::Vector3 to = GetTransform().Position();
    // Levelled, so that height plays no part in the distance and LookAt turns the arrow about the
    // vertical only.
    from.y = iconY;
    to.y = iconY;
    const engine::Vector3 offset = to - from;
    const float d = glm::dot(offset, offset);
    // Compared squared, which saves the root. With a range of 107, FullMapArrow off and a
    // NotFullMapVisibleRange of 200, an object 150 away gets the arrow, while one 80 or 250 away
    // keeps its icon.
    const bool wanted = d > visibleRange * visibleRange && !map->IsFullScreen &&
                        (FullMapArrow || d < NotFullMapVisibleRange * NotFullMapVisibleRange);
    if (!drawing) return;
    engine::GameObject* arrow = drawedArrow.Get();
    if (arrow == nullptr) {
        engine::GameObject& made = engine::GameObject::Create("ArrowIcon");
        made.GetTransform().SetParent(Parent(), false);
        made.GetTransform().SetEulerAngles({-90, 0, 0});
        made.GetTransform().SetLocalScale({ArrowScale, ArrowScale, ArrowScale});
        made.SetLayer(MMLayer);
        engine::SpriteRenderer& sprite = made.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = ArrowImage;
        sprite.color = Color;
        sprite.sortingOrder = 1;
        drawedArrow.Reset(&made);
        drawedArrowSprite.Reset(&sprite);
        if (highLight) AddHighLight(made, sprite);
        arrow = &made;
    }
    if (wanted) {
        const float length = glm::length(offset);
        const engine::Vector3 direction = length < 0.00001f ? engine::Vector3{0} : offset / length;
        const engine::Vector3 rim = from + direction * visibleRange;
        engine::Transform& t = arrow->GetTransform();
        t.SetPosition({rim.x, iconY, rim.z});
        if (RotateArrow) t.LookAt(to);
        const engine::Vector3 euler = t.EulerAngles();
        // A level LookAt leaves the sprite upright; a pitch of 90 lays it flat on the map and
        // keeps the heading.
        t.SetEulerAngles({90, euler.y, euler.z});
    }
    arrow->SetActive(wanted);
    if (engine::GameObject* icon = drawedIcon.Get()) icon->SetActive(!wanted);
}

void MarkForMiniMap::SetAlpha(float alpha) {
    if (engine::SpriteRenderer* icon = drawedIconSprite.Get()) icon->color.a = alpha;
    if (engine::SpriteRenderer* arrow = drawedArrowSprite.Get()) arrow->color.a = alpha;
}

void MarkForMiniMap::ShowIcon() {
    drawing = true;
    SetAlpha(1);
}

void MarkForMiniMap::HideIcon() {
    drawing = false;
    SetAlpha(0);
}

void MarkForMiniMap::RotateIcon(engine::Vector3 eulerRotation) {
    // ChangeMapSize calls this on the player's mark before activating it, when it may have no icon
    // yet.
    if (!drawedIcon) Init();
    if (engine::GameObject* icon = drawedIcon.Get())
        icon->GetTransform().SetLocalEulerAngles({0, 180, eulerRotation.y});
}

}  // namespace game::interface
