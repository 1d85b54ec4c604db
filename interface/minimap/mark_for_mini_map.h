#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"
#include "missions/bosses/mark_mini_map_config.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game::interface {

class MiniMap;
class WorldSpaceForMiniMap;

// An object's icon on the map layer, and, while the object lies beyond the small map's circle,
// an arrow at the circle's rim pointing to it. Owners show and hide it (only the alpha changes);
// the icon lives until the mark is destroyed.
class MarkForMiniMap : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The render layer of icons and arrows, and how far inside the small map's edge the rim lies.
    static constexpr int MMLayer = 21;
    static constexpr float MarkVisibleOffset = 13;

    // --- Operations ----------------------------------------------------------------------
    // Takes the twelve settings of the config.
    void Setup(const MarkMiniMapConfig& config);
    // Binds the mark to the mini-map and draws its icon (at creation and on a resurrection).
    void Init();
    // Draws the icon once; later calls do nothing while it exists.
    virtual void DrawIcon();
    // A tap on the icon of the full map; nothing for a plain mark.
    virtual void MarckOnClick() {}
    void ShowIcon();
    void HideIcon();
    // Turns the icon to a heading (the player's mark on the full map).
    void RotateIcon(engine::Vector3 eulerRotation);
    // The icon's size for the map's mode: larger with the full map's zoom.
    void ScaleControll();

    // --- Queries -------------------------------------------------------------------------
    bool Drawing() const { return drawing; }
    engine::GameObject* DrawnIcon() const { return drawedIcon.Get(); }
    engine::GameObject* DrawnArrow() const { return drawedArrow.Get(); }
    float VisibleRange() const { return visibleRange; }

    // --- Settings (those of MarkMiniMapConfig) -------------------------------------------
    std::string IconImage;
    std::string ArrowImage;
    bool RotateArrow = true;
    bool FullMapArrow = true;
    float NotFullMapVisibleRange = 0;
    engine::Color Color{1, 1, 1, 1};
    float IconScale = 20;
    float ArrowScale = 90;
    float SortLayer = 0;
    bool highLight = false;
    float highLightScale = 1;
    int ScaleCounterReduction = 8;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // The icon's sprite renderer (null before drawing).
    engine::SpriteRenderer* IconSprite() const { return drawedIconSprite.Get(); }

private:
    // Once at the end of every frame: the rim arrow and which of arrow and icon shows.
    engine::Routine ArrowRoutine();
    void UpdateArrow();
    void SetAlpha(float alpha);
    void AddHighLight(engine::GameObject& under, engine::SpriteRenderer& driver);
    engine::Transform* Parent() const;

    engine::Ref<engine::GameObject> drawedIcon;
    engine::Ref<engine::GameObject> drawedArrow;
    engine::Ref<engine::SpriteRenderer> drawedIconSprite;
    engine::Ref<engine::SpriteRenderer> drawedArrowSprite;
    bool drawing = false;
    float iconY = 0;
    engine::Ref<engine::GameObject> target;
    engine::Ref<WorldSpaceForMiniMap> parent;
    float visibleRange = 107;
    engine::Ref<MiniMap> miniMap;
    bool bound = false;
};

// The collider of a drawn icon that answers taps on the full map.
class MarkButton : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void Init(MarkForMiniMap* newMark) { mark.Reset(newMark); }
    void OnMarkClick() {
        if (MarkForMiniMap* m = mark.Get()) m->MarckOnClick();
    }

    engine::Ref<MarkForMiniMap> mark;
};

}  // namespace game::interface
