/*
 * Forwards each call to the current World's clock, so results follow whichever World is current.
 */
#include "engine/time/clock.h"

#include "engine/core/world.h"

namespace engine {

DateTime Clock::UtcNow() {
    return World::Current().clock.UtcNow();
}
DateTime Clock::Now() {
    return World::Current().clock.Now();
}
int64_t Clock::UtcTicks() {
    return World::Current().clock.UtcTicks();
}

}  // namespace engine
