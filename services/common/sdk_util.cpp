/*
 * Small helpers for money texts, time, the Android version and the screen's shape. They work from
 * their arguments and the engine's services, and the one value kept between calls is the cached
 * Android version.
 */
#include "services/common/sdk_util.h"

#include <algorithm>
#include <optional>

#include "engine/core/instance.h"
#include "engine/platform/native_value.h"
#include "engine/platform/runtime_bridge.h"
#include "engine/render/screen.h"
#include "engine/time/clock.h"

namespace game::services {

namespace {

// Read once per World: the runtime's answer does not change while the game runs.
struct BuildVersionCache {
    // Empty until the first request; a failed read is kept as 0, so the runtime is not asked
    // again.
    std::optional<int> version;
};

}  // namespace

std::string SdkUtil::convertMoneyToString(int64_t money) {
    // The divisions cut and do not round: 1,999,999 gives "1M", 10,000 gives "10K" and 9,999 stays
    // "9999". A negative amount passes all three tests and comes out as the plain number.
    if (money > 999'999'999) return std::to_string(money / 1'000'000'000) + "B";
    if (money > 999'999) return std::to_string(money / 1'000'000) + "M";
    if (money >= 10'000) return std::to_string(money / 1'000) + "K";
    return std::to_string(money);
}

int64_t SdkUtil::CurrentTimeMilis() {
    // The tick count is first moved to start at 1970, then cut to whole milliseconds.
    return (engine::Clock::UtcTicks() - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerMillisecond;
}

int SdkUtil::getAndroidBuildVersion() {
    auto& cache = engine::Instance<BuildVersionCache>::Require();
    if (!cache.version) {
        int version = 0;
        try {
            version = static_cast<int>(engine::NativeInteger(
                engine::RuntimeBridge::Current().GetStatic("android.os.Build$VERSION", "SDK_INT")));
        } catch (const engine::NativeException&) {
            version = 0;
        }
        cache.version = version;
    }
    return *cache.version;
}

bool SdkUtil::isiPad() {
    // Floats keep the fraction in the ratio below; a whole-number division would turn 1.78 into 1.
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const float shorter = std::min(width, height);
    const float longer = std::max(width, height);
    // The first test keeps a zero side from being divided by. A 1024 x 768 screen gives 1.33 and
    // counts as a tablet; 1920 x 1080 gives 1.78 and does not.
    return shorter > 0 && longer / shorter < 1.65f;
}

void SdkUtil::logd(const std::string&) {}

engine::DateTime SdkUtil::timeStamp2DateTime(int64_t stamp) {
    // A damaged stamp must not overflow the tick count: past the calendar's ends it is held there.
    constexpr int64_t kMaxMillis = engine::DateTime::MaxTicks / engine::TimeSpan::TicksPerMillisecond;
    stamp = std::clamp(stamp, -kMaxMillis, kMaxMillis);
    const int64_t ticks = stamp > 1'000'000'000'000 ? stamp * engine::TimeSpan::TicksPerMillisecond
                                                    : stamp * engine::TimeSpan::TicksPerSecond;
    return engine::DateTime::FromTicks(engine::DateTime::UnixEpochTicks + ticks, engine::DateTimeKind::Utc);
}

}  // namespace game::services
