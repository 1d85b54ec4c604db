#include "ads/mediation/ads_helper.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"

namespace game::ads {

AdsHelper::AdsHelper(engine::GameObject& owner) : Behaviour(owner) {}

void AdsHelper::Awake() {
    engine::Instance<AdsHelper>::ClaimFirst(*this);
    maskAdsStatus = engine::Settings::GetInt("cf_mask_ads_status", maskAdsStatus);
    giftTotalOfday = engine::Settings::GetInt("cf_giftTotalOfday", giftTotalOfday);
    giftDeltatime = engine::Settings::GetInt("cf_giftDeltatime", giftDeltatime);
    countGiftShowOfDay = engine::Settings::GetInt("mem_ads_count_showGift", giftTotalOfday);
}

double AdsHelper::NowMs() {
    return static_cast<double>(engine::Time::RealtimeSinceStartup()) * 1000.0;
}

bool AdsHelper::isDisableAds(int flag) const {
    const int bit = flag == 0 ? 1 : flag == 1 ? 2 : 4;
    return (maskAdsStatus & bit) == 0;
}

bool AdsHelper::isRewardedRemoved() const {
    const int removed = engine::Settings::GetInt("key_mem_rm_ads", 0);
    return (removed & 2) != 0 || (removed & 4) != 0;
}

int AdsHelper::checkShowGift() const {
    if (countGiftShowOfDay <= 0) {
        engine::Log::Info("roraz: ads helper checkShowgift over num show of day, to=" + std::to_string(giftTotalOfday));
        return -1;
    }
    if (NowMs() - tGiftShow < giftDeltatime) return 2;
    return 1;
}

bool AdsHelper::isGift4Show(bool isAll) const {
    (void)isAll;  // there is no re-try list yet: the circle is all there is
    if (isDisableAds(2)) return false;
    return std::any_of(listStepShowGiftCircle.begin(), listStepShowGiftCircle.end(),
                       [](const engine::Ref<AdsBase>& a) { return a && a->getGiftLoaded() > 0; });
}

int AdsHelper::showGift(int lv, const std::string& showWhere, AdCallBack cb) {
    // Ads removed for the player: the reward comes at once, inside this call.
    if (isRewardedRemoved()) {
        if (cb) cb(AD_State::AD_REWARD_OK);
        return 0;
    }
    if (isDisableAds(2)) {
        engine::Log::Info("roraz: ads helper showGift is dis");
        return -4;
    }
    if (isAdsShowing) {
        if (NowMs() - tShowAdsCheckContinue < 30000) {
            engine::Log::Info("roraz: ads helper showGift is ads showing");
            return -3;
        }
        engine::Log::Info("roraz: ads helper showGift isAdsShowing and overtime -> reset isAdsShowing=false");
        isAdsShowing = false;
    }
    const int count = static_cast<int>(listStepShowGiftCircle.size());
    if (idxGiftShowCircle >= count || idxGiftShowCircle < 0) idxGiftShowCircle = 0;
    levelCurr4Gift = lv;
    const int allowed = checkShowGift();
    if (allowed == 2) loadGift4ThisTurn(lv, nullptr);
    if (allowed != 1) return -1;

    engine::Log::Info("roraz: ads helper showGift 3 " + showWhere);
    _cbGiftShow = std::move(cb);
    if (!showGiftCircle()) {
        _cbGiftShow = nullptr;
        loadGift4ThisTurn(lv, nullptr);
        return -2;
    }
    giftAnswered_ = false;
    engine::Settings::SetInt("count_gift_4_point", engine::Settings::GetInt("count_gift_4_point", 0) + 1);
    // Game time: a caller that pauses play for the ad delays this check until it resumes.
    Invoke("waitCheckCbGiftErr", 3.0f, [this] { waitCheckCbGiftErr(); });
    return 0;
}

bool AdsHelper::showGiftCircle() {
    isAdsShowing = false;
    const int count = static_cast<int>(listStepShowGiftCircle.size());
    for (int tried = 0; tried < count; ++tried) {
        engine::Ref<AdsBase> adapter = listStepShowGiftCircle[static_cast<size_t>(idxGiftShowCircle)];
        idxGiftShowCircle = (idxGiftShowCircle + 1) % count;
        if (!adapter) continue;
        if (adapter->getGiftLoaded() > 0) {
            countGiftShowOfDay = std::max(0, countGiftShowOfDay - 1);
            engine::Settings::SetInt("mem_ads_count_showGift", countGiftShowOfDay);
            // The show flag goes up before the adapter may answer inside its own call.
            isAdsShowing = true;
            tGiftShow = NowMs();
            tShowAdsCheckContinue = tGiftShow;
            engine::Ref<AdsHelper> self(this);
            if (adapter->showGift([self](AD_State s) {
                    if (self) self->onGiftState(s);
                }))
                return true;
            isAdsShowing = false;
            return false;
        }
        adapter->loadGift(nullptr);
    }
    return false;
}

void AdsHelper::onGiftState(AD_State state) {
    if (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE) {
        isAdsShowing = false;
        giftAnswered_ = true;
        tGiftShow = NowMs();
    }
    // Kept after the end, so a late state of the same ad still reaches the caller.
    if (_cbGiftShow) {
        AdCallBack cb = _cbGiftShow;
        cb(state);
    }
}

void AdsHelper::waitCheckCbGiftErr() {
    if (giftAnswered_) return;
    giftAnswered_ = true;
    engine::Log::Info("roraz: ads helper waitCheckCbGiftErr: AD_SHOW_MISS_CB");
    if (_cbGiftShow) {
        AdCallBack cb = _cbGiftShow;
        cb(AD_State::AD_SHOW_MISS_CB);
    }
}

void AdsHelper::loadGift4ThisTurn(int lv, AdCallBack cb) {
    levelCurr4Gift = lv;
    if (isDisableAds(2) || countGiftShowOfDay <= 0) return;
    for (const engine::Ref<AdsBase>& adapter : listStepShowGiftCircle) {
        if (adapter && adapter->getGiftLoaded() <= 0 && !adapter->isGiftLoading) adapter->loadGift(cb);
    }
}

}  // namespace game::ads

namespace game::ads {

bool AdsHelper::isFullRemoved() const {
    return (engine::Settings::GetInt("key_mem_rm_ads", 0) & 1) != 0;
}

int AdsHelper::checkShowFull(bool isSplash, int level, bool isCheckDeltaTime) const {
    (void)level;
    if (isSplash) return NowMs() - tFullShow > 5000 ? 1 : 0;
    if (countFullShowOfDay <= 0) return -1;
    if (!isCheckDeltaTime) return 1;
    return NowMs() - tFullShow < fullDeltatime ? 2 : 1;
}

bool AdsHelper::isFull4Show(bool isOpenAds, bool isAll, bool isExcluse) const {
    (void)isOpenAds;
    (void)isAll;
    (void)isExcluse;
    return std::any_of(listStepShowFullCircle.begin(), listStepShowFullCircle.end(),
                       [](const engine::Ref<AdsBase>& a) { return a && a->getFullLoaded() > 0; });
}

bool AdsHelper::showFull(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse, const std::string& showWhere,
                         bool isShowLoad, bool ischecknumover, AdCallBack cb, bool isCheckDeltaTime) {
    (void)isExcluse;
    (void)isShowLoad;
    engine::Log::Info("roraz: ads helper showFull issplash=" + std::to_string(isSplash) +
                      ", lv=" + std::to_string(level) + ", where=" + showWhere);
    if (isFullRemoved() || isDisableAds(1)) {
        engine::Log::Info("roraz: ads helper showFull is removed ads");
        return false;
    }
    if (isShowOnPlaying && fullShowPlaying != 1) {
        engine::Log::Info("roraz: ads helper showFull return when not allow show on playing");
        return false;
    }
    if (isAdsShowing) {
        if (NowMs() - tShowAdsCheckContinue < 30000) {
            engine::Log::Info("roraz: ads helper showFull is ads showing");
            return false;
        }
        isAdsShowing = false;
    }
    if (!isSplash && ischecknumover) {
        ++deltaloverCountFull;
        if (deltaloverCountFull < fullDefaultNumover) return false;
    }
    const int count = static_cast<int>(listStepShowFullCircle.size());
    if (idxFullShowCircle >= count || idxFullShowCircle < 0) idxFullShowCircle = 0;
    const int gate = checkShowFull(isSplash, level, isCheckDeltaTime);
    if (gate == 0 || gate == -1) return false;
    if (gate == 1) {
        _cbFullShow = std::move(cb);
        if (showFullCircle()) {
            engine::Log::Info("roraz: ads helper showFull shown at " + showWhere);
            fullAnswered_ = false;
            deltaloverCountFull = 0;
            engine::Settings::SetInt("count_full_4_point", engine::Settings::GetInt("count_full_4_point", 0) + 1);
            Invoke("waitCheckCbFullErr", 3.0f, [this] { waitCheckCbFullErr(); });
            return true;
        }
        _cbFullShow = nullptr;
    }
    loadFull4ThisTurn();
    return false;
}

bool AdsHelper::showFullCircle() {
    isAdsShowing = false;
    const int count = static_cast<int>(listStepShowFullCircle.size());
    for (int tried = 0; tried < count; ++tried) {
        engine::Ref<AdsBase> adapter = listStepShowFullCircle[static_cast<size_t>(idxFullShowCircle)];
        idxFullShowCircle = (idxFullShowCircle + 1) % count;
        if (!adapter) continue;
        if (adapter->getFullLoaded() <= 0) {
            adapter->loadFull(nullptr);
            continue;
        }
        countFullShowOfDay = std::max(0, countFullShowOfDay - 1);
        engine::Settings::SetInt("mem_ads_count_showFull", countFullShowOfDay);
        isAdsShowing = true;
        tFullShow = NowMs();
        tShowAdsCheckContinue = tFullShow;
        engine::Ref<AdsHelper> self(this);
        if (adapter->showFull([self](AD_State s) {
                if (self) self->onFullState(s);
            }))
            return true;
        isAdsShowing = false;
        return false;
    }
    return false;
}

void AdsHelper::onFullState(AD_State state) {
    if (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE) {
        isAdsShowing = false;
        fullAnswered_ = true;
        tFullShow = NowMs();
    }
    if (_cbFullShow) {
        AdCallBack cb = _cbFullShow;
        cb(state);
    }
}

void AdsHelper::waitCheckCbFullErr() {
    if (fullAnswered_) return;
    fullAnswered_ = true;
    engine::Log::Info("roraz: ads helper waitCheckCbFullErr: AD_SHOW_MISS_CB");
    if (_cbFullShow) {
        AdCallBack cb = _cbFullShow;
        cb(AD_State::AD_SHOW_MISS_CB);
    }
}

void AdsHelper::loadFull4ThisTurn() {
    if (isDisableAds(1) || countFullShowOfDay <= 0) return;
    for (const engine::Ref<AdsBase>& adapter : listStepShowFullCircle)
        if (adapter && adapter->getFullLoaded() <= 0) adapter->loadFull(nullptr);
}

void AdsHelper::showBanner(AD_BANNER_POS location, App_Open_ad_Orien orien, int width, float dxCenter) {
    (void)orien;
    if (isFullRemoved() || isDisableAds(0)) return;
    for (const engine::Ref<AdsBase>& adapter : listStepShowFullCircle) {
        if (adapter && adapter->showBanner(static_cast<int>(location), width, dxCenter)) {
            bannerShown = true;
            return;
        }
    }
}

void AdsHelper::hideBanner(int) {
    bannerShown = false;
    for (const engine::Ref<AdsBase>& adapter : listStepShowFullCircle)
        if (adapter) adapter->hideBanner();
}

void AdsHelper::showBannerRect(const std::string& placement, AD_BANNER_POS location, float width, float dxCenter,
                               float dyVertical, int dfFlagShow) {
    if (isFullRemoved() || isDisableAds(0)) return;
    if (getCfCollapsePlacement(placement, dfFlagShow) == 0) return;
    memPlacementRect = placement;
    bnRectLocation = location;
    bnRectWidth = width;
    bnRectDxCenter = dxCenter;
    bnRectDyVertical = dyVertical;
    // Only the in-house network draws rectangle banners; it takes the kept request when it comes.
}

int AdsHelper::getCfCollapsePlacement(const std::string& pl, int dfValue) {
    if (auto found = listCfCollapse.find(pl); found != listCfCollapse.end()) return found->second;
    if (dfValue < 0) return 0;
    listCfCollapse.emplace(pl, dfValue);
    return dfValue;
}

}  // namespace game::ads
