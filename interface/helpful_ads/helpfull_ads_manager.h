#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "interface/helpful_ads/helpfull_ads_type.h"

namespace game::interface {

class HelpfulAds;

// Offers help for a rewarded ad at moments of need: at most one offer per cool-down, and only
// while a rewarded ad can be shown; asks through the yes-no panel and tells the caller.
class HelpfullAdsManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The live manager; logs "HelpfullAdsManager is not initialized" when there is none.
    static HelpfullAdsManager* Instance();
    static HelpfullAdsManager* InstanceOrNull();
    static bool InstanceExists();

    // The cool-down has passed and a rewarded ad can be shown.
    bool IsReady() const;
    // Offers the help of that type; helpCallback hears true when the ad's reward came.
    void OfferAssistance(HelpfullAdsType helpType, std::function<void(bool)> helpCallback);
    // The first offer answering the type, or null.
    HelpfulAds* GetAdsByType(HelpfullAdsType type) const;
    // The yes-no panel's answer; the cool-down runs from here, yes or no.
    void SelectionChoosed(bool answer, HelpfullAdsType type);

    // Offers asked on the panel, and help given, since the manager was made.
    int32_t OffersShown() const { return offersShown; }
    int32_t HelpsGiven() const { return helpsGiven; }

    float HelpTimerLength = 60;
    std::vector<engine::Ref<HelpfulAds>> helps;
    float lastHelpTime = 0;

protected:
    void Awake() override;

private:
    // Tells the caller once per offer.
    void Answer(bool helped);

    std::function<void(bool)> lastCallback;
    engine::Ref<HelpfulAds> lastHelpfulAds;
    bool answered = true;
    // Kinds asked for that no offer answers, each said once.
    std::set<HelpfullAdsType> missingTypes;
    int32_t offersShown = 0;
    int32_t helpsGiven = 0;
};

}  // namespace game::interface
