#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game::items_shop {

// The rewarded helper items. (So far the allied soldier's button and taking the temporary
// helper weapon back; the other offers come with their items.)
class HelperItemManager : public engine::Behaviour {
public:
    static constexpr int HelperWeaponSlot = 4;
    static constexpr int LaserSlot = 7;
    static constexpr const char* UsedFreeSupportKey = "used_free_support";
    static constexpr const char* SupportPlacement = "watch_ad_spawn_ally";

    using Behaviour::Behaviour;

    static HelperItemManager* Instance() { return engine::Instance<HelperItemManager>::Get(); }
    static HelperItemManager* InstanceOrNull() { return engine::Instance<HelperItemManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<HelperItemManager>::Exists(); }

    // Unless the helper items are off: the helper weapon's slot is emptied, the laser slot taken
    // in hand and the animation controller reset.
    void UnEquipWeapon();
    // The allies button: the first use is free, later ones cost a rewarded advert.
    void OnClickSpawnAllies();
    // An allied soldier at the camera's target, its banner and the sub-mission count.
    void SpawnAllies();
    void SetActiveCallAllies(bool active);

    bool HelperItemsDisabled = false;
    engine::Ref<engine::Button> suportBtn;
    engine::Ref<engine::GameObject> suportAdsIcon;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game::items_shop
