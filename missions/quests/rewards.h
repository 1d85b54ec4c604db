#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "vocabulary/city/faction.h"

namespace game::missions {

// One change of the player's standing with a faction.
struct FactionRelationReward {
    static constexpr const char* DorvelTag = "Game.GlobalComponent.Qwest.FactionRelationReward";

    city::Faction Faction = city::Faction::NoneFaction;
    float ChangeRelationValue = 0;

    template <class F>
    void Visit(F& f) {
        f("Faction", Faction);
        f("ChangeRelationValue", ChangeRelationValue);
    }
};

// What a completed quest pays.
struct UniversalReward {
    static constexpr const char* DorvelTag = "Game.GlobalComponent.Qwest.UniversalReward";

    int32_t ExperienceReward = 0;
    int32_t MoneyReward = 0;
    bool RewardInGems = false;
    int32_t ItemRewardID = 0;
    // Null and empty are both kept: the stored text tells them apart.
    std::optional<std::vector<FactionRelationReward>> RelationRewards;

    // Grants money or gems, experience, the item and the relation changes, in that order.
    void GiveReward() const;
    // Only the money or gems part, as a task paying ahead of a purchase grants it.
    void GiveMoneyReward() const;
    bool IsHaveReward() const;

    template <class F>
    void Visit(F& f) {
        f("ExperienceReward", ExperienceReward);
        f("MoneyReward", MoneyReward);
        f("RewardInGems", RewardInGems);
        f("ItemRewardID", ItemRewardID);
        f("RelationRewards", RelationRewards);
    }
};

// The discounted purchase a spontaneous quest offers.
struct BuyItemReward {
    static constexpr const char* DorvelTag = "Game.GlobalComponent.Qwest.BuyItemReward";

    bool isBuyRewardActive = false;
    bool rewardIsACarNotAWeapon = false;
    int32_t price = 0;

    // The spontaneous reward car's or weapon's identifier.
    int32_t takeRewardId() const;
    bool IsHaveBuyReward() const;
    // Pays the price and grants the item; nothing when the player cannot pay.
    void BuyItem() const;

    template <class F>
    void Visit(F& f) {
        f("isBuyRewardActive", isBuyRewardActive);
        f("rewardIsACarNotAWeapon", rewardIsACarNotAWeapon);
        f("price", price);
    }
};

}  // namespace game::missions
