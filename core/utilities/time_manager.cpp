/*
 * Answers cooldown and day-change questions by comparing stored file times with the engine's
 * clock, and keeps the date of the first game in the profile. Cooldowns are compared in UTC ticks,
 * while day changes are compared as local calendar dates. The first-game date is read through a
 * cache that belongs to the World.
 */
#include "core/utilities/time_manager.h"

#include <optional>
#include <tuple>

#include "core/persistence/base_profile.h"
#include "engine/core/instance.h"
#include "engine/time/clock.h"

namespace game::core {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;

// The first-game date once loaded, for the World's lifetime.
struct FirstGameCache {
    std::optional<engine::DateTime> date;
};

// Tuples compare year first, then month, then day, so 1 January counts as later than 31 December
// of the year before.
std::tuple<int, int, int> CalendarDate(const engine::DateTime& d) {
    return {d.Year(), d.Month(), d.Day()};
}

}  // namespace

int64_t TimeManager::NowFileTime() {
    return engine::Clock::UtcNow().ToFileTimeUtc();
}

bool TimeManager::OnCoolDown(int64_t cdStartTime, int64_t cooldown) {
    return NowFileTime() < cdStartTime + cooldown * kTicksPerSecond;
}

// The last partial second reads as 0 while OnCoolDown is still true, so use OnCoolDown to test for
// the end.
int TimeManager::RemainingCooldawn(int64_t cdStartTime, int64_t cooldown) {
    return static_cast<int>((cdStartTime + cooldown * kTicksPerSecond - NowFileTime()) / kTicksPerSecond);
}

bool TimeManager::AnotherDay(int64_t cdStartTime) {
    const engine::DateTime now = engine::Clock::Now();
    // Uses the current UTC offset for the old time too, so both dates are taken in the same zone.
    const engine::DateTime then = engine::DateTime::FromFileTimeUtc(cdStartTime).ToLocalTime(now.OffsetMinutes());
    return CalendarDate(now) > CalendarDate(then);
}

engine::DateTime TimeManager::GetDateOfTheFirstGame() {
    if (!BaseProfile::HasKey(FirstGameKey)) {
        const engine::DateTime now = engine::Clock::Now();
        SaveDateOfTheFirstGame(now);
        return now;
    }
    // Reached only when the key exists; once filled, the cache answers without reading the profile
    // again.
    auto& cache = engine::Instance<FirstGameCache>::Require();
    if (!cache.date) cache.date = LoadDateOfTheFirstGame();
    return *cache.date;
}

void TimeManager::SaveDateOfTheFirstGame(const engine::DateTime& date) {
    BaseProfile::StoreValue(date, FirstGameKey);
}

engine::DateTime TimeManager::LoadDateOfTheFirstGame() {
    return BaseProfile::ResolveValue(FirstGameKey, engine::Clock::Now());
}

int TimeManager::GetHoursFromFirstGame() {
    return static_cast<int>((engine::Clock::Now() - GetDateOfTheFirstGame()).TotalHours());
}

}  // namespace game::core
