#pragma once

#include <array>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game::minigame {

class TT_Player;
class ZavereDerUIManager;

enum class BuyType { Money = 0, Ads = 1 };

// A gun upgrade of the popup: its level lives in the gun record, its bonus percentage grows
// by plus a level, and it is bought with gems or, short of them, earned with its rewarded ad.
// The price grows in play and is not stored.
class UpgradeBtn : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Stores the screen manager, wires the click, sets the texts and applies the current
    // level's bonus to the gun.
    virtual void Initialize(ZavereDerUIManager& manager);
    // The purchase of the next level.
    virtual void OnUpgrade();

    // "level {0}", the price check, the short price and the description with the value.
    void SetInfo(int level, int shownPrice, float value);
    // Affordable when the wallet's gems reach the price: the paid face, else the ad face.
    void CheckPrice();
    void SetTxt();
    // The bonus percentage of a level.
    float Value(int level) const { return idx + plus * static_cast<float>(level - 1); }

    // ---- What each kind differs in ----
    virtual int CurrentLevel() const = 0;
    // Raises the stored level and tells the gun the bonus.
    virtual void Store(float value) = 0;
    virtual void Apply(TT_Player& player, float value) = 0;
    virtual const char* Placement() const = 0;

    // ---- Scene data ----
    BuyType buyType = BuyType::Money;
    engine::Ref<engine::Button> upgradeBtn;
    engine::Ref<engine::Text> levelTxt;
    engine::Ref<engine::Text> priceTxt;
    engine::Ref<engine::Text> desTxt;
    engine::Ref<engine::Image> icon;
    int price = 100;
    // Every "-" stands for the bonus value.
    std::string description = "-%";
    float idx = 10;
    float plus = 5;
    // Entry 0 the paid face, entry 1 the ad face.
    std::array<engine::Ref<engine::GameObject>, 2> buyTypeObjs;
    engine::Ref<engine::ParticleSystem> upgradeFx;
    engine::Ref<ZavereDerUIManager> zavereDerUI;

private:
    void Raise(int level, float value);
};

class DamgeUpgrade : public UpgradeBtn {
public:
    using UpgradeBtn::UpgradeBtn;
    int CurrentLevel() const override;
    void Store(float value) override;
    void Apply(TT_Player& player, float value) override;
    const char* Placement() const override { return "Buy_Damge"; }
};

class ReloadUpgrade : public UpgradeBtn {
public:
    using UpgradeBtn::UpgradeBtn;
    int CurrentLevel() const override;
    void Store(float value) override;
    void Apply(TT_Player& player, float value) override;
    const char* Placement() const override { return "Buy_Reload"; }
};

// The fire rate's ad shares the reload's placement name.
class TimeShootUpgrade : public UpgradeBtn {
public:
    using UpgradeBtn::UpgradeBtn;
    int CurrentLevel() const override;
    void Store(float value) override;
    void Apply(TT_Player& player, float value) override;
    const char* Placement() const override { return "Buy_Reload"; }
};

// The magazine's ad is placed as "Buy_TimeShoot".
class TotalUpgrade : public UpgradeBtn {
public:
    using UpgradeBtn::UpgradeBtn;
    int CurrentLevel() const override;
    void Store(float value) override;
    void Apply(TT_Player& player, float value) override;
    const char* Placement() const override { return "Buy_TimeShoot"; }
};

}  // namespace game::minigame
