#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/math/random.h"

namespace engine {

// How the audio-logo ad service behaves (seconds of real time).
struct AudioAdScript {
    double initLatency = 0.2;
    bool initFails = false;
    int32_t initFailCode = 1;
    std::string initFailMessage = "Initialisation failed";
    double fillProbability = 1;
    double availableAfter = 2;  // after the unit is made, an ad becomes available
    bool playFails = false;
    double duration = 15;    // an ad plays this long, then closes
    double clickAfter = -1;  // the player taps the logo this long into the ad; below 0 never
    float rewardAmount = 0;  // above 0: a reward at the end of the ad
    int64_t revenueMicros = 800;
    std::string currency = "USD";

    void Visit(Fields& f);
};

// The impression data of one played audio ad.
struct AudioAdImpression {
    std::string placement;
    int64_t revenueMicros = 0;
    std::string currency;
};

// The notifications of the service; unset ones are skipped. All run on the main thread.
struct AudioAdListener {
    std::function<void()> onInitialized;
    std::function<void(int32_t code, const std::string& error)> onInitializationFailed;
    std::function<void(bool available)> onAvailabilityChanged;
    std::function<void()> onShow;
    std::function<void()> onClose;
    std::function<void()> onClick;
    std::function<void(float amount)> onReward;
    std::function<void(const AudioAdImpression&)> onImpression;
};

// A stand-in audio-logo ad service: initialised with a key (never logged in full), one unit
// of a placement whose ad becomes available after a scripted time, plays for its duration with
// a logo at a place on the screen, and reports show, impression, click, reward and close.
// The script is read from the "standin_audio_ads" setting when present.
class AudioAdService : public WorldModule {
public:
    explicit AudioAdService(World& world);
    ~AudioAdService() override;

    void SetScript(AudioAdScript script) { script_ = std::move(script); }
    void SetListener(AudioAdListener listener) { listener_ = std::move(listener); }

    void Initialize(const std::string& appKey);
    bool Initialized() const { return initialized_; }
    void SetConsent(const std::string& consent) { consent_ = consent; }
    const std::string& Consent() const { return consent_; }

    // Makes the unit of a placement; its ad becomes available later.
    void CreateUnit(const std::string& placement);
    bool HasUnit() const { return !placement_.empty(); }
    // Where the logo sits (screen pixels from the corner, size in pixels).
    void SetLogoPosition(int32_t xOffset, int32_t yOffset, int32_t size);
    bool IsAvailable() const { return available_; }
    // Plays the available ad; false when there is none (or the script fails the play).
    bool Play();
    bool IsPlaying() const { return playing_; }
    // The player taps the logo while the ad plays.
    void ClickLogo();
    // Removes the unit (a playing ad stops without its close notification).
    void RemoveUnit();

    // Every notification, in order ("initialized", "available true", "show", ...).
    const std::vector<std::string>& History() const { return history_; }

    static AudioAdService& Current();

private:
    void Later(double seconds, std::function<void()> step);
    void ScheduleAvailability();
    void Record(const std::string& line);
    void Finish();

    World& world_;
    AudioAdScript script_;
    AudioAdListener listener_;
    Random random_;
    std::string consent_;
    std::string placement_;
    int32_t logoX_ = 0, logoY_ = 0, logoSize_ = 0;
    bool initialized_ = false;
    bool available_ = false;
    bool playing_ = false;
    uint64_t generation_ = 0;
    std::vector<std::string> history_;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
