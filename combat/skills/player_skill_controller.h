#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

namespace game::interface {
class SkillButton;
}

namespace game::combat {

class PlayerCharacterSkill;

// The hero's skills on the player body: it makes the five skills under its root and binds
// each to its HUD button, counts the free uses and the free window a rewarded advert opens,
// makes the skill buttons untouchable while a skill runs, and swaps the hero's weapon between
// unarmed and laser.
class PlayerSkillController : public engine::Behaviour {
public:
    explicit PlayerSkillController(engine::GameObject& owner);

    // The hero loader's list of skill templates, in slot order.
    void SetupSkills(const std::vector<engine::Prefab>& list) { skills = list; }
    // The player manager's set-up of the default hero: skills are always enabled (the argument
    // is not consulted), the root goes on, and as many skills as there are buttons are made and
    // bound, in slot order.
    void Initialize(bool enableSkillsArgument);
    // The player initialiser's step; nothing to do.
    void Initialization() {}

    // The free window opens (true) or ends (false); the ad badges show while it is shut.
    void SetIsFreeToUse(bool value);
    // Counts free uses down while any are left; the last one shuts the free window.
    void ReduceFreeSkills(int reduce);
    // Whether the skill images take touches.
    void SetRayCastTarget(bool value);
    // The swap button: slot 0 (unarmed) and slot 7 (laser) in turn.
    void SwapWeapon();
    // The weapon point of the skills' animation events: Weaver's second skill's object.
    engine::Transform* WeaponPos() const;

    // Any skill of the hero is running.
    bool IsOnSkill() const { return isOnSkill; }
    void SetIsOnSkill(bool value) { isOnSkill = value; }
    bool FreeToUse() const { return freeToUse; }
    void SetFreeToUse(bool value) { freeToUse = value; }
    int RemainFreeSkillsCount() const { return remainFreeSkillsCount; }
    void SetRemainFreeSkillsCount(int value) { remainFreeSkillsCount = value; }

    engine::Ref<engine::Transform> Skill_Root;
    std::vector<engine::Ref<interface::SkillButton>> skillButtons;
    engine::Ref<engine::Button> btnSwapWeapon;
    std::string punchSprite;
    std::string laserSprite;
    engine::Ref<engine::Image> aimIcon;
    engine::Ref<engine::Image> spawnWeaponIcon;
    std::vector<engine::Ref<engine::Image>> relativeImages;
    int weaponIndex = 0;
    std::vector<engine::Prefab> skills;
    bool enableSkills = false;
    float delayShowAds = 15;
    float delayShowAdsCountdown = 15;

protected:
    // The stored free uses and window length, the badges hidden, the swap button bound and hidden.
    void Awake() override;
    // The weapon controller starts with slot 0 in hand.
    void Start() override;
    void Update() override;

private:
    // The free window ends once its time is out and an interstitial is ready.
    void ShowAdsCooldown();

    bool isOnSkill = false;
    bool freeToUse = false;
    int remainFreeSkillsCount = 2;
    engine::Subscription swapClick_;
};

}  // namespace game::combat
