/*
 * Plays out an audio ad's life from a script: initialisation, availability, show, impression,
 * optional click and reward, close. The timed steps of a unit go through Later, which ties them to
 * the current generation, so CreateUnit and RemoveUnit cancel what is pending by raising that
 * counter. A play uses up the available ad, and both a finished and a failed play schedule the
 * next one. Each step is written to the history before the listener hears of it.
 */
#include "engine/platform/audio_ad_service.h"

#include "engine/core/log.h"
#include "engine/platform/secret_text.h"
#include "engine/platform/service_scheduler.h"
#include "engine/platform/stand_in_settings.h"

namespace engine {

void AudioAdScript::Visit(Fields& f) {
    f("initLatency", initLatency);
    f("initFails", initFails);
    f("initFailCode", initFailCode);
    f("initFailMessage", initFailMessage);
    f("fillProbability", fillProbability);
    f("availableAfter", availableAfter);
    f("playFails", playFails);
    f("duration", duration);
    f("clickAfter", clickAfter);
    f("rewardAmount", rewardAmount);
    f("revenueMicros", revenueMicros);
    f("currency", currency);
}

// The seed mixes the world's seed with a hash of this service's own name, so its fill rolls follow
// the world seed on a stream of their own.
AudioAdService::AudioAdService(World& world)
    : world_(world), random_(world.random.Seed() ^ StableHash("audio")), alive_(std::make_shared<bool>(true)) {
    world_.Module<ServiceScheduler>();
    ReadStandInSetting(world_, "standin_audio_ads", script_);
}

AudioAdService::~AudioAdService() = default;

void AudioAdService::Initialize(const std::string& appKey) {
    Log::Infof("roraz: audio ads initialise key {}", MaskSecret(appKey));
    // Not tied to the unit: making a unit meanwhile must not void the initialisation.
    std::weak_ptr<bool> alive = alive_;
    world_.Module<ServiceScheduler>().After(script_.initLatency, [this, alive] {
        if (!alive.lock()) return;
        if (script_.initFails) {
            Record("initialization_failed");
            if (listener_.onInitializationFailed)
                listener_.onInitializationFailed(script_.initFailCode, script_.initFailMessage);
            return;
        }
        initialized_ = true;
        Record("initialized");
        if (listener_.onInitialized) listener_.onInitialized();
        // A unit made before this moment got no availability from CreateUnit, which schedules only
        // once initialised, so it is caught up here.
        if (HasUnit()) ScheduleAvailability();
    });
}

void AudioAdService::CreateUnit(const std::string& placement) {
    // An empty placement is how HasUnit recognises that there is no unit, so it cannot name one.
    if (placement.empty()) return;
    placement_ = placement;
    ++generation_;
    available_ = playing_ = false;
    if (initialized_) ScheduleAvailability();
}

void AudioAdService::SetLogoPosition(int32_t xOffset, int32_t yOffset, int32_t size) {
    logoX_ = xOffset;
    logoY_ = yOffset;
    logoSize_ = size;
}

bool AudioAdService::Play() {
    if (!available_ || playing_) return false;
    available_ = false;
    Record("available false");
    if (listener_.onAvailabilityChanged) listener_.onAvailabilityChanged(false);
    // The ad is already used up here, so a failed play still costs it and the game has heard
    // "available false".
    if (script_.playFails) {
        Log::Info("roraz: audio ads play failed");
        ScheduleAvailability();
        return false;
    }
    playing_ = true;
    Later(0, [this] {
        Record("show");
        if (listener_.onShow) listener_.onShow();
        Record("impression");
        if (listener_.onImpression)
            listener_.onImpression(AudioAdImpression{placement_, script_.revenueMicros, script_.currency});
    });
    if (script_.clickAfter >= 0) Later(script_.clickAfter, [this] { ClickLogo(); });
    Later(script_.duration, [this] { Finish(); });
    return true;
}

void AudioAdService::ClickLogo() {
    if (!playing_) return;
    Record("click");
    if (listener_.onClick) listener_.onClick();
}

void AudioAdService::RemoveUnit() {
    placement_.clear();
    ++generation_;
    available_ = playing_ = false;
}

AudioAdService& AudioAdService::Current() {
    return World::Current().Module<AudioAdService>();
}

void AudioAdService::Finish() {
    if (!playing_) return;
    // Cleared before the listeners run, so IsPlaying is already false in onReward and onClose.
    // With the default script an ad played at 0 s closes at 15 s and the next is available at 17
    // s.
    playing_ = false;
    if (script_.rewardAmount > 0) {
        Record("reward");
        if (listener_.onReward) listener_.onReward(script_.rewardAmount);
    }
    Record("close");
    if (listener_.onClose) listener_.onClose();
    ScheduleAvailability();
}

void AudioAdService::ScheduleAvailability() {
    // A probability of 1 or more, or of 0 or less, is settled without drawing a random number. At
    // 0.3 a roll of 0.2 fills and 0.5 does not, and then nothing is scheduled.
    bool fills =
        script_.fillProbability >= 1 || (script_.fillProbability > 0 && random_.Value() < script_.fillProbability);
    if (!fills) return;
    Later(script_.availableAfter, [this] {
        if (available_ || playing_) return;
        available_ = true;
        Record("available true");
        if (listener_.onAvailabilityChanged) listener_.onAvailabilityChanged(true);
    });
}

void AudioAdService::Later(double seconds, std::function<void()> step) {
    std::weak_ptr<bool> alive = alive_;
    uint64_t generation = generation_;
    world_.Module<ServiceScheduler>().After(seconds, [this, alive, generation, step = std::move(step)] {
        // The alive test must come first, because generation_ belongs to the service. A step taken
        // at generation 1 is dropped once RemoveUnit has made it 2.
        if (alive.lock() && generation == generation_) step();
    });
}

void AudioAdService::Record(const std::string& line) {
    history_.push_back(line);
    Log::Infof("roraz: audio ads {}", line);
}

}  // namespace engine
