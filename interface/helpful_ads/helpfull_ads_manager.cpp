/*
 * Runs one offer of help from question to payout. OfferAssistance checks readiness, finds the
 * matching offer, stores it with the caller's callback and asks through the yes-no panel; the
 * panel's buttons lead to SelectionChoosed, which shows the ad or declines. Every outcome of an
 * offer that was asked ends in Answer, where the answered flag lets only the first one reach the
 * caller. The offer, callback and flag are single members, so they describe the latest offer only.
 */
#include "interface/helpful_ads/helpfull_ads_manager.h"

#include <stdexcept>
#include <string>

#include "ads/mediation/ads_helper.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "interface/helpful_ads/helpful_ads.h"
#include "interface/panels/universal_yes_no_panel.h"

namespace game::interface {

const char* HelpfullAdsTypeName(HelpfullAdsType type) {
    switch (type) {
        case HelpfullAdsType::None:
            return "None";
        case HelpfullAdsType::Heal:
            return "Heal";
        case HelpfullAdsType::Time:
            return "Time";
        case HelpfullAdsType::Stamina:
            return "Stamina";
        case HelpfullAdsType::VehicleRepair:
            return "VehicleRepair";
        case HelpfullAdsType::Money:
            return "Money";
        case HelpfullAdsType::Ammo:
            return "Ammo";
        case HelpfullAdsType::FreeMoney:
            return "FreeMoney";
        case HelpfullAdsType::FreeGems:
            return "FreeGems";
        case HelpfullAdsType::Ressurect:
            return "Ressurect";
        case HelpfullAdsType::Resources:
            return "Resources";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "None";
}

HelpfullAdsManager* HelpfullAdsManager::Instance() {
    HelpfullAdsManager* live = engine::Instance<HelpfullAdsManager>::Get();
    if (live == nullptr) engine::Log::Error("HelpfullAdsManager is not initialized");
    return live;
}

HelpfullAdsManager* HelpfullAdsManager::InstanceOrNull() {
    return engine::Instance<HelpfullAdsManager>::Get();
}

bool HelpfullAdsManager::InstanceExists() {
    return engine::Instance<HelpfullAdsManager>::Exists();
}

void HelpfullAdsManager::Awake() {
    engine::Instance<HelpfullAdsManager>::Claim(*this);
    for (HelpfulAds* help : GetGameObject().GetComponentsInChildren<HelpfulAds>(true)) helps.emplace_back(help);
    // The first offer may come at once.
    lastHelpTime = engine::Time::ScaledTime() - HelpTimerLength;
}

bool HelpfullAdsManager::IsReady() const {
    const ads::AdsHelper* adsHelper = ads::AdsHelper::Instance();
    // The comparison is strict: with HelpTimerLength 60 and the last answer at 100, an offer is
    // possible only after 160. The clock is scaled time, so it does not advance while an ad holds
    // the time scale at 0.
    return engine::Time::ScaledTime() > lastHelpTime + HelpTimerLength && adsHelper != nullptr &&
           adsHelper->isGift4Show(true);
}

HelpfulAds* HelpfullAdsManager::GetAdsByType(HelpfullAdsType type) const {
    for (const engine::Ref<HelpfulAds>& help : helps) {
        // Empty references are skipped, and where two offers share a type the earlier one in helps
        // wins.
        if (help && help->HelpType() == type) return help.Get();
    }
    return nullptr;
}

void HelpfullAdsManager::OfferAssistance(HelpfullAdsType helpType, std::function<void(bool)> helpCallback) {
    if (!IsReady()) {
        // A refusal here leaves the stored offer and the cool-down untouched, so callers may ask
        // as often as they like.
        if (helpCallback) helpCallback(false);
        return;
    }
    HelpfulAds* help = GetAdsByType(helpType);
    if (help == nullptr) {
        // A scene without that offer: said once, and the caller hears no (the quest timer asks
        // every physics step).
        if (missingTypes.insert(helpType).second) {
            engine::Log::Error(std::string("HelpfullAds for ") + HelpfullAdsTypeName(helpType) + " type not found!");
        }
        if (helpCallback) helpCallback(false);
        return;
    }
    // All three are set before the panel is looked up, because every later path ends in Answer,
    // which does nothing while answered is still true from the previous offer.
    lastHelpfulAds.Reset(help);
    lastCallback = std::move(helpCallback);
    answered = false;
    UniversalYesNoPanel* panel = UniversalYesNoPanel::Instance();
    if (panel == nullptr) {
        // Without the panel the question cannot be asked: the caller hears no.
        engine::Log::Error("HelpfullAdsManager: no yes-no panel to offer the help");
        // Going through SelectionChoosed rather than Answer also starts the cool-down, so the
        // missing panel is not logged again on the next request.
        SelectionChoosed(false, helpType);
        return;
    }
    ++offersShown;
    // The buttons may be pressed after either object is gone, so the lambdas hold references they
    // can test instead of raw pointers.
    engine::Ref<HelpfullAdsManager> self(this);
    engine::Ref<UniversalYesNoPanel> panelRef(panel);
    panel->DisplayOffer(
        "", help->Message,
        [self, panelRef, helpType] {
            // The panel gives play back first; the ad then holds it by the rewarded pattern.
            if (UniversalYesNoPanel* open = panelRef.Get()) open->HidePanel();
            if (self) self->SelectionChoosed(true, helpType);
        },
        true,
        [self, helpType] {
            if (self) self->SelectionChoosed(false, helpType);
        },
        false);
}

void HelpfullAdsManager::Answer(bool helped) {
    // An ad can report a reward and then its closing; the first sets the flag, so the later
    // Answer(false) is ignored. The flag is set before the callback runs, which stops a nested
    // call from answering twice.
    if (answered) return;
    answered = true;
    if (helped) ++helpsGiven;
    if (lastCallback) lastCallback(helped);
}

void HelpfullAdsManager::SelectionChoosed(bool answer, HelpfullAdsType type) {
    // Set before the ad is tried, so a yes whose ad fails to show still costs a full cool-down.
    lastHelpTime = engine::Time::ScaledTime();
    ads::AdsHelper* adsHelper = ads::AdsHelper::Instance();
    if (answer) {
        if (adsHelper == nullptr) {
            Answer(false);
            return;
        }
        engine::Ref<HelpfullAdsManager> self(this);
        const int shown = adsHelper->showGift(99, "helpfull", [self](ads::AD_State state) {
            HelpfullAdsManager* manager = self.Get();
            // Time is restored before the manager is tested, so the game resumes even if the
            // manager was destroyed while the ad was open.
            if (state == ads::AD_State::AD_CLOSE || state == ads::AD_State::AD_SHOW_FAIL) engine::Time::SetTimeScale(1);
            if (manager == nullptr) return;
            if (state == ads::AD_State::AD_REWARD_OK) {
                // Answer's own guard would come too late here, since the help is given before it
                // is called; this test keeps a repeated reward from paying twice.
                if (!manager->answered) {
                    if (HelpfulAds* help = manager->lastHelpfulAds.Get()) help->HelpAccepted();
                }
                manager->Answer(true);
            } else if (state == ads::AD_State::AD_REWARD_FAIL || state == ads::AD_State::AD_CLOSE ||
                       state == ads::AD_State::AD_SHOW_FAIL) {
                // An ad that ends without a reward state is a no, never a wait.
                manager->Answer(false);
            }
        });
        // A result of 0 is handled as an ad under way, whose callback will answer later; any other
        // result ends the offer with a no.
        if (shown == 0) {
            // A reward that came inside the call leaves nothing to wait for.
            if (!answered) engine::Time::SetTimeScale(0);
        } else {
            Answer(false);
        }
        return;
    }
    Answer(false);
    // Declining a resurrection shows a full-screen ad instead, after the caller has heard the no.
    // The missing-panel path gets here too.
    if (type == HelpfullAdsType::Ressurect && adsHelper != nullptr) {
        adsHelper->showFull(false, 99, false, false, "helpfull", false, true, nullptr, true);
    }
}

}  // namespace game::interface
