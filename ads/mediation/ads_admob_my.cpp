/*
 * Loads and shows interstitials and rewarded ads by asking the hub for one unit id at a time from
 * a list built out of the mediation profile. A load call puts the list's cursor at the start, a
 * failure event moves it on, and a loaded event ends the walk and answers the load callback. Show
 * events feed the show callback, and the end of a show asks the base for the next load. The two
 * formats keep separate lists, flags, counters and callbacks. AdsAwake subscribes to the events
 * and InitAds builds the lists, so a load before them finds nothing to request.
 */
#include "ads/mediation/ads_admob_my.h"

#include <string_view>
#include <vector>

#include "ads/bridges/ads_admob_my_bridge.h"
#include "ads/mediation/ads_helper.h"
#include "ads/mediation/ads_process_cb.h"
#include "ads/mediation/object_ads_cf.h"
#include "engine/core/log.h"
#include "services/analytics/fir_helper.h"

namespace game::ads {
namespace {

// Keeps empty parts and always returns at least one: "a;;b" gives "a", "" and "b", and an empty
// text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// The steps of a flat list: only pieces that begin with "ca-app".
void AddSteps(std::string_view text, ListAdsECPM& into) {
    // The pieces are moved out of the temporary vector, which the loop keeps alive until it ends.
    for (std::string& piece : Split(text, ';'))
        if (piece.starts_with("ca-app")) into.list.push_back(AdsECPM{std::move(piece)});
}

// One group per "#"-part, also when none of its pieces is taken.
void AddGroups(std::string_view text, ListAdsGroup& into, int32_t idxHighPriority) {
    // Keeping empty groups holds each group at the position its part has in the text: in
    // "ca-app-x#?#ca-app-y" the last id stays in group 2.
    for (const std::string& part : Split(text, '#')) {
        ListAdsECPM group;
        group.idxHighPriority = idxHighPriority;
        AddSteps(part, group);
        into.list.push_back(std::move(group));
    }
}

// Whether a grouped text names a piece (any piece) that no group holds.
bool NamesNewPiece(std::string_view text, const ListAdsGroup& groups) {
    // The test runs one way only: an id that was dropped from the text does not count as a change.
    for (const std::string& part : Split(text, '#'))
        for (const std::string& piece : Split(part, ';'))
            if (!groups.isContain(piece)) return true;
    return false;
}

bool NamesNewPiece(std::string_view text, const ListAdsECPM& steps) {
    for (const std::string& piece : Split(text, ';'))
        if (!steps.isContain(piece)) return true;
    return false;
}

// An empty text is refused, so an id with nothing before or after its slash does not pass.
bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The pointer leads into the facade itself, so use it at once and do not store it. Null means
// there is no facade.
const ObjectAdsCf* Profile() {
    AdsHelper* facade = AdsHelper::InstanceOrNull();
    return facade != nullptr ? &facade->currConfig : nullptr;
}

AdsAdmobMyBridge* Hub() {
    return AdsAdmobMyBridge::InstanceOrNull();
}

// Answers a load callback at most once. The slot is emptied before the call because the callback
// may start another load and store a new callback there; clearing afterwards would wipe that one.
// The explicit null is needed since a moved-from std::function has no specified content.
void Tell(AdCallBack& slot, AD_State state) {
    if (!slot) return;
    AdCallBack cb = std::move(slot);
    slot = nullptr;
    cb(state);
}

}  // namespace

bool AdsAdmobMy::isIdOfNetwork(const std::string& adid) const {
    constexpr std::string_view prefix = "ca-app-pub-";
    if (!std::string_view(adid).starts_with(prefix)) return false;
    const std::string_view rest = std::string_view(adid).substr(prefix.size());
    // Splits at the first slash, so a second one lands in the right-hand part and fails the digit
    // test: "ca-app-pub-12/34" passes, "ca-app-pub-12/34/5" and "ca-app-pub-12" do not.
    const size_t slash = rest.find('/');
    return slash != std::string_view::npos && IsDigits(rest.substr(0, slash)) && IsDigits(rest.substr(slash + 1));
}

void AdsAdmobMy::AdsAwake() {
    isEnable = true;
    // The event set belongs to the World and not to the hub, so subscribing works even while no
    // hub has woken.
    AdmobMyHubEvents& hub = AdsAdmobMyBridge::Events();
    // Each handler captures this Ref and tests it before use, so an event raised after the adapter
    // is gone does nothing.
    engine::Ref<AdsAdmobMy> self(this);
    auto on = [self](void (AdsAdmobMy::*handler)()) {
        return [self, handler] {
            if (self) (self.Get()->*handler)();
        };
    };
    auto onText = [self](void (AdsAdmobMy::*handler)(const std::string&)) {
        return [self, handler](const std::string& text) {
            if (self) (self.Get()->*handler)(text);
        };
    };
    // Counts the slots used in subs_, which has room for fourteen; a new Join must stay within
    // that or the array has to grow.
    int i = 0;
    subs_[i++] = hub.onInterstitialLoaded.Join(on(&AdsAdmobMy::onFullLoaded));
    subs_[i++] = hub.onInterstitialLoadFail.Join(onText(&AdsAdmobMy::onFullLoadFail));
    subs_[i++] = hub.onInterstitialShowed.Join(on(&AdsAdmobMy::onFullShowed));
    subs_[i++] = hub.onInterstitialFailedToShow.Join(onText(&AdsAdmobMy::onFullFailedToShow));
    subs_[i++] = hub.onInterstitialDismissed.Join(on(&AdsAdmobMy::onFullDismissed));
    subs_[i++] = hub.onRewardLoaded.Join(on(&AdsAdmobMy::onGiftLoaded));
    subs_[i++] = hub.onRewardLoadFail.Join(onText(&AdsAdmobMy::onGiftLoadFail));
    subs_[i++] = hub.onRewardShowed.Join(on(&AdsAdmobMy::onGiftShowed));
    subs_[i++] = hub.onRewardFailedToShow.Join(onText(&AdsAdmobMy::onGiftFailedToShow));
    subs_[i++] = hub.onRewardDismissed.Join(on(&AdsAdmobMy::onGiftDismissed));
    // Only notes that the reward was earned. The listener hears of it in onGiftDismissed, which
    // reads the flag and resets it.
    subs_[i++] = hub.onRewardReward.Join([self] {
        if (self) self->isRewardCom = true;
    });
    // Paid events name the format's default id, whichever step served the ad.
    subs_[i++] = hub.onInterstitialPaid.Join([self](int32_t precision, const std::string& currency, int64_t micros) {
        if (self) services::FIRhelper::logEventAdsPaidAdmob(1, self->fullId, precision, currency, micros);
    });
    subs_[i++] = hub.onRewardPaid.Join([self](int32_t precision, const std::string& currency, int64_t micros) {
        if (self) services::FIRhelper::logEventAdsPaidAdmob(2, self->giftId, precision, currency, micros);
    });
    sendTestDevices();
}

void AdsAdmobMy::sendTestDevices() {
    AdsAdmobMyBridge* bridge = Hub();
    // The sent flag is set only after a hub has taken the id, so a call that finds no hub or no id
    // leaves the work to a later one.
    if (testDevicesSent_ || bridge == nullptr || testDeviceId.empty()) return;
    bridge->setTestDevices(testDeviceId);
    testDevicesSent_ = true;
}

void AdsAdmobMy::InitAds() {
    // The lists are built on the first call only; later rebuilds go through checkFloorInitRemote.
    // The hub's Initialize is called each time.
    if (isdoinit) {
        isdoinit = false;
        if (const ObjectAdsCf* cf = Profile()) {
            initBanner(*cf);
            initBannerCollapse(*cf);
            initBannerRect(*cf);
            initFull(*cf);
            initGift(*cf);
        }
    }
    if (AdsAdmobMyBridge* bridge = Hub()) {
        // A hub made after this adapter started still hears the test device before the start.
        sendTestDevices();
        bridge->Initialize();
    }
    isEnable = true;
}

// The lists' logs say how many steps they hold: the unit ids themselves are never logged.
void AdsAdmobMy::initBanner(const ObjectAdsCf& cf) {
    if (adsType != 0) return;
    listBannerGroup.list.clear();
    listBannerGroup.idxHighPriority = cf.idxHighPriorityBanner;
    if (!cf.stepFloorGrECPMBanner.empty())
        AddGroups(cf.stepFloorGrECPMBanner, listBannerGroup, cf.idxHighPriorityBanner);
    // Reached only for an empty profile text, since AddGroups adds at least one group for any
    // other. It guarantees the front group that the next step needs.
    if (listBannerGroup.list.empty()) {
        ListAdsECPM group;
        group.idxHighPriority = cf.idxHighPriorityBanner;
        listBannerGroup.list.push_back(std::move(group));
    }
    // The default id closes the first group, not the last: the text "ca-app-x;ca-app-y#ca-app-z"
    // becomes x, y, default in group 0 and z alone in group 1.
    listBannerGroup.list.front().list.push_back(AdsECPM{bannerId});
    engine::Log::Info("roraz: ads admobmy stepFloorECPMBanner groups=" + std::to_string(listBannerGroup.list.size()));
}

void AdsAdmobMy::initBannerCollapse(const ObjectAdsCf& cf) {
    if (adsType != 0) return;
    listBannerClGroup.list.clear();
    // The priority index of -1 lies below every step index, so no step reaches high priority by
    // it.
    if (!cf.stepFloorGrECPMBannerCollapse.empty()) AddGroups(cf.stepFloorGrECPMBannerCollapse, listBannerClGroup, -1);
    if (listBannerClGroup.list.empty()) listBannerClGroup.list.emplace_back();
    listBannerClGroup.list.front().list.push_back(AdsECPM{bannerCollapseId});
    engine::Log::Info("roraz: ads admobmy" + std::to_string(adsType) +
                      " stepFloorECPMBannerCollapse groups=" + std::to_string(listBannerClGroup.list.size()));
}

// Unlike the other two banner lists this one gets no default id. An empty profile text leaves it
// with no groups, so check before taking its front.
void AdsAdmobMy::initBannerRect(const ObjectAdsCf& cf) {
    if (adsType != 0) return;
    listBannerRectGroup.list.clear();
    if (!cf.stepFloorGrECPMBannerRect.empty()) AddGroups(cf.stepFloorGrECPMBannerRect, listBannerRectGroup, -1);
    engine::Log::Info("roraz: ads admobmy" + std::to_string(adsType) +
                      " stepFloorGrECPMBannerRect groups=" + std::to_string(listBannerRectGroup.list.size()));
}

// With two accepted ids in the text the list has three steps, the default at index 2. The cursor
// goes back to 0 because an old position means nothing in the new list. This can happen while a
// request is out; fullisnew then tells onFullLoadFail to start from the top.
void AdsAdmobMy::initFull(const ObjectAdsCf& cf) {
    if (adsType != 0) return;
    listFullEcpm.list.clear();
    listFullEcpm.idxHighPriority = cf.idxHighPriorityFull;
    AddSteps(cf.stepFloorECPMFull, listFullEcpm);
    listFullEcpm.list.push_back(AdsECPM{fullId});
    listFullEcpm.idxCurrEcpm = 0;
    engine::Log::Info("ads admobmy init stepFloorECPMFull steps=" + std::to_string(listFullEcpm.list.size()));
}

void AdsAdmobMy::initGift(const ObjectAdsCf& cf) {
    if (adsType != 0) return;
    listGiftEcpm.list.clear();
    listGiftEcpm.idxHighPriority = cf.idxHighPriorityGift;
    AddSteps(cf.stepFloorECPMGift, listGiftEcpm);
    listGiftEcpm.list.push_back(AdsECPM{giftId});
    listGiftEcpm.idxCurrEcpm = 0;
    engine::Log::Info("ads admobmy init stepFloorECPMGift steps=" + std::to_string(listGiftEcpm.list.size()));
}

// An empty profile text leaves its list untouched. The interstitial and reward flags stay set
// after the rebuild, so that a failure of a request made from the old list restarts the walk at
// step 0 and does not skip the new first step.
void AdsAdmobMy::checkFloorInitRemote() {
    const ObjectAdsCf* cf = Profile();
    if (cf == nullptr) return;
    bnnmisnew = bnclisnew = bnrectisnew = fullisnew = giftisnew = false;
    if (!cf->stepFloorGrECPMBanner.empty()) bnnmisnew = NamesNewPiece(cf->stepFloorGrECPMBanner, listBannerGroup);
    if (!cf->stepFloorGrECPMBannerCollapse.empty())
        bnclisnew = NamesNewPiece(cf->stepFloorGrECPMBannerCollapse, listBannerClGroup);
    if (!cf->stepFloorGrECPMBannerRect.empty())
        bnrectisnew = NamesNewPiece(cf->stepFloorGrECPMBannerRect, listBannerRectGroup);
    if (!cf->stepFloorECPMFull.empty()) fullisnew = NamesNewPiece(cf->stepFloorECPMFull, listFullEcpm);
    if (!cf->stepFloorECPMGift.empty()) giftisnew = NamesNewPiece(cf->stepFloorECPMGift, listGiftEcpm);
    if (bnnmisnew) initBanner(*cf);
    if (bnclisnew) initBannerCollapse(*cf);
    if (bnrectisnew) initBannerRect(*cf);
    if (fullisnew) initFull(*cf);
    if (giftisnew) initGift(*cf);
}

void AdsAdmobMy::Answer(const AdCallBack& cb, AD_State state) {
    if (!cb) return;
    if (AdsProcessCB* queue = AdsProcessCB::InstanceOrNull()) {
        // The callback is copied into the queued call, because onFullDismissed and onGiftDismissed
        // clear their slot right after queueing. Without a queue the callback runs at once, inside
        // the event handler.
        queue->Enqueue([cb, state] { cb(state); });
        return;
    }
    cb(state);
}

// --- interstitials ---

void AdsAdmobMy::loadFull(AdCallBack cb) {
    // The newest callback replaces the one before it, also while a request is out; that request
    // then answers the new one.
    cbFullLoad = std::move(cb);
    if (isFullLoaded || isFullLoading) return;
    fullisnew = false;
    FullTryLoad = 0;
    listFullEcpm.idxCurrEcpm = 0;
    tryLoadFull();
}

// Requests the step under the cursor and returns; the outcome comes back through onFullLoaded or
// onFullLoadFail, and the latter calls this again.
void AdsAdmobMy::tryLoadFull() {
    isFullHigh = false;
    if (listFullEcpm.list.empty()) {
        Tell(cbFullLoad, AD_State::AD_LOAD_FAIL);
        return;
    }
    if (listFullEcpm.idxCurrEcpm >= static_cast<int32_t>(listFullEcpm.list.size())) listFullEcpm.idxCurrEcpm = 0;
    const std::string& id = listFullEcpm.list[static_cast<size_t>(listFullEcpm.idxCurrEcpm)].adsid;
    // The index is inclusive: with idxHighPriority 1, steps 0 and 1 are high priority and step 2
    // is not.
    isFullHigh = listFullEcpm.idxHighPriority >= listFullEcpm.idxCurrEcpm;
    // FullTryLoad counts the delayed retries since the walk began, not the steps walked, so a long
    // list does not use up the allowance.
    if (FullTryLoad >= toTryLoad) {
        Tell(cbFullLoad, AD_State::AD_LOAD_FAIL);
        return;
    }
    // The default id is added to the list without the filter of AddSteps, so the form is checked
    // here before anything is requested.
    if (id.find("ca-app-pub") != std::string::npos) {
        isFullLoading = true;
        isFullLoaded = false;
        if (AdsAdmobMyBridge* bridge = Hub()) bridge->loadFull(id);
        return;
    }
    isFullLoading = false;
    isFullLoaded = false;
    Tell(cbFullLoad, AD_State::AD_LOAD_FAIL);
}

void AdsAdmobMy::onFullLoaded() {
    FullTryLoad = 0;
    isFullLoading = false;
    isFullLoaded = true;
    fullisnew = false;
    Tell(cbFullLoad, AD_State::AD_LOAD_OK);
}

void AdsAdmobMy::onFullLoadFail(const std::string& error) {
    engine::Log::Info("roraz: ads admobmy full load fail step=" + std::to_string(listFullEcpm.idxCurrEcpm) + " " +
                      error);
    isFullLoading = false;
    isFullLoaded = false;
    const int32_t last = static_cast<int32_t>(listFullEcpm.list.size()) - 1;
    // More steps remain, so the next one is requested at once. After a rebuild the walk goes to
    // step 0 of the new list.
    if (listFullEcpm.idxCurrEcpm < last) {
        listFullEcpm.idxCurrEcpm = fullisnew ? 0 : listFullEcpm.idxCurrEcpm + 1;
        fullisnew = false;
        tryLoadFull();
        return;
    }
    engine::Ref<AdsAdmobMy> self(this);
    // The last step has failed. The cursor stays on it, so only this step is repeated after the
    // delay. With three steps and toTryLoad 2, the requests are 0, 1, 2 and again 2, and then
    // AD_LOAD_FAIL.
    if (AdsProcessCB* queue = AdsProcessCB::InstanceOrNull()) {
        queue->Enqueue(
            [self] {
                // A pass started meanwhile owns the adapter now.
                if (!self || self->isFullLoading || self->isFullLoaded) return;
                ++self->FullTryLoad;
                self->tryLoadFull();
            },
            1);
    }
}

// Answers 0 for no ad, 1 for an ordinary one and 2 for a high-priority one. Both tests are needed:
// a rebuild during a request sets the cursor to 0, which would make an ad asked for at a low step
// look high, while isFullHigh still holds what was true when it was requested.
int AdsAdmobMy::getFullLoaded() const {
    if (!isFullLoaded) return 0;
    return listFullEcpm.idxHighPriority >= listFullEcpm.idxCurrEcpm && isFullHigh ? 2 : 1;
}

void AdsAdmobMy::clearCurrFull() {
    // Only an ordinary ad is given up, to make room for a better one; level 2 is kept and level 0
    // has nothing to clear.
    if (getFullLoaded() != 1) return;
    if (AdsAdmobMyBridge* bridge = Hub()) bridge->clearCurrFull();
    isFullLoaded = false;
    isFullHigh = false;
}

bool AdsAdmobMy::showFull(AdCallBack cb) {
    // The old callback goes even when no ad is loaded, so late events cannot reach the listener of
    // an earlier show.
    cbFullShow = nullptr;
    if (getFullLoaded() == 0) return false;
    FullTryLoad = 0;
    cbFullShow = std::move(cb);
    if (AdsAdmobMyBridge* bridge = Hub()) bridge->showFull();
    // True reports that an ad was marked as loaded. What became of the show arrives later through
    // the callback.
    return true;
}

void AdsAdmobMy::onFullShowed() {
    Answer(cbFullShow, AD_State::AD_SHOW);
}

void AdsAdmobMy::onFullFailedToShow(const std::string& error) {
    engine::Log::Info("roraz: ads admobmy full failed to show " + error);
    isFullLoading = false;
    isFullLoaded = false;
    Answer(cbFullShow, AD_State::AD_SHOW_FAIL);
    // A failed show also counts as a close, so the base may schedule the next load.
    onFullClose();
}

void AdsAdmobMy::onFullDismissed() {
    isFullLoading = false;
    isFullLoaded = false;
    Answer(cbFullShow, AD_State::AD_CLOSE);
    onFullClose();
    FullTryLoad = 0;
    // Safe for the answers queued above, which carry their own copy of the callback.
    cbFullShow = nullptr;
}

// --- rewarded ads ---

void AdsAdmobMy::loadGift(AdCallBack cb) {
    cbGiftLoad = std::move(cb);
    if (isGiftLoaded || isGiftLoading) return;
    giftisnew = false;
    GiftTryLoad = 0;
    listGiftEcpm.idxCurrEcpm = 0;
    tryloadGift();
}

void AdsAdmobMy::tryloadGift() {
    isGiftHigh = false;
    const auto idx = static_cast<size_t>(listGiftEcpm.idxCurrEcpm);
    // One test covers an empty list, a cursor past the end and a negative cursor, which the cast
    // turns into a huge value. The interstitial walk wraps to step 0 where this one answers with a
    // failure.
    if (idx >= listGiftEcpm.list.size()) {
        Tell(cbGiftLoad, AD_State::AD_LOAD_FAIL);
        return;
    }
    isGiftHigh = listGiftEcpm.idxHighPriority >= listGiftEcpm.idxCurrEcpm;
    if (GiftTryLoad < toTryLoad) {
        isGiftLoading = true;
        isGiftLoaded = false;
        if (AdsAdmobMyBridge* bridge = Hub()) bridge->loadGift(listGiftEcpm.list[idx].adsid);
        return;
    }
    Tell(cbGiftLoad, AD_State::AD_LOAD_FAIL);
}

void AdsAdmobMy::onGiftLoaded() {
    GiftTryLoad = 0;
    isGiftLoading = false;
    isGiftLoaded = true;
    giftisnew = false;
    Tell(cbGiftLoad, AD_State::AD_LOAD_OK);
}

void AdsAdmobMy::onGiftLoadFail(const std::string& error) {
    engine::Log::Info("roraz: ads admobmy gift load fail step=" + std::to_string(listGiftEcpm.idxCurrEcpm) + " " +
                      error);
    isGiftLoading = false;
    isGiftLoaded = false;
    const int32_t last = static_cast<int32_t>(listGiftEcpm.list.size()) - 1;
    if (listGiftEcpm.idxCurrEcpm < last) {
        // Follows the interstitial rule: next step normally, step 0 when the list was rebuilt
        // during the request.
        listGiftEcpm.idxCurrEcpm = giftisnew ? 0 : listGiftEcpm.idxCurrEcpm + 1;
        giftisnew = false;
        tryloadGift();
        return;
    }
    engine::Ref<AdsAdmobMy> self(this);
    if (AdsProcessCB* queue = AdsProcessCB::InstanceOrNull()) {
        queue->Enqueue(
            [self] {
                // The adapter may be gone after the delay, or another load may have begun;
                // retrying then would put a second request beside it.
                if (!self || self->isGiftLoading || self->isGiftLoaded) return;
                ++self->GiftTryLoad;
                self->tryloadGift();
            },
            1);
    }
}

int AdsAdmobMy::getGiftLoaded() const {
    if (!isGiftLoaded) return 0;
    return listGiftEcpm.idxHighPriority >= listGiftEcpm.idxCurrEcpm && isGiftHigh ? 2 : 1;
}

void AdsAdmobMy::clearCurrGift() {
    if (getGiftLoaded() != 1) return;
    if (AdsAdmobMyBridge* bridge = Hub()) bridge->clearCurrGift();
    isGiftLoaded = false;
    isGiftHigh = false;
}

bool AdsAdmobMy::showGift(AdCallBack cb) {
    cbGiftShow = nullptr;
    if (getGiftLoaded() == 0) return false;
    cbGiftShow = std::move(cb);
    if (AdsAdmobMyBridge* bridge = Hub()) bridge->showGift();
    return true;
}

void AdsAdmobMy::onGiftShowed() {
    GiftTryLoad = 0;
    Answer(cbGiftShow, AD_State::AD_SHOW);
}

void AdsAdmobMy::onGiftFailedToShow(const std::string& error) {
    engine::Log::Info("roraz: ads admobmy gift failed to show " + error);
    isGiftLoading = false;
    isGiftLoaded = false;
    // Two answers are queued, the missed reward first, so a listener that waits only for a reward
    // result gets one as well.
    Answer(cbGiftShow, AD_State::AD_REWARD_FAIL);
    Answer(cbGiftShow, AD_State::AD_SHOW_FAIL);
    onGiftClose();
}

void AdsAdmobMy::onGiftDismissed() {
    isGiftLoading = false;
    isGiftLoaded = false;
    // The reward result is queued ahead of AD_CLOSE, so the listener knows the outcome before it
    // handles the close. No reward event before the dismissal means AD_REWARD_FAIL.
    Answer(cbGiftShow, isRewardCom ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL);
    Answer(cbGiftShow, AD_State::AD_CLOSE);
    onGiftClose();
    // Reset so that the next ad has to earn its own reward.
    isRewardCom = false;
    GiftTryLoad = 0;
    cbGiftShow = nullptr;
}

}  // namespace game::ads
