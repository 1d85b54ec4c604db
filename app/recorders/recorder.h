#pragma once

#include <cstdint>
#include <iosfwd>

#include "engine/core/ref.h"
#include "engine/json/json_fwd.h"
#include "engine/math/types.h"

namespace engine {
class LogCapture;
class World;
}  // namespace engine
namespace game::player {
class Player;
}

namespace app {

// What every recorder may read besides the game itself. It lives as long as the recorders.
struct RecorderContext {
    engine::World& world;
    // Everything the run logged so far.
    const engine::LogCapture& log;
    // The frames played so far, this one included.
    int64_t frames = 0;
    // The hero's body as the hero recorder last found it; it follows before the recorders that
    // read it. Reads null once that body is gone.
    engine::Ref<game::player::Player> hero;
};

// One subsystem's part of the summary: what it counts while the run plays, its sections of the
// JSON summary and its lines of the terminal text. It reads the game and never changes it.
class Recorder {
public:
    virtual ~Recorder() = default;

    // After each frame the World played. A recorder that only sums up the end does nothing here.
    virtual void AfterFrame(RecorderContext& context);
    // Right after the application went to the background.
    virtual void OnApplicationPaused(const RecorderContext& context);
    // Adds its sections to the summary (keys in the order they are written).
    virtual void Write(const RecorderContext& context, engine::Json& summary) const = 0;
    // Writes its lines of the text, read from the whole summary (a line may quote another
    // recorder's section). None by default.
    virtual void Lines(const engine::Json& summary, std::ostream& out) const;
};

// A dynamic_cast made once per object instead of every frame: the cast of the object last
// given, kept while that object lives.
template <class To, class From>
class CastOnce {
public:
    const To* operator()(const From* from) {
        if (from == nullptr || from != of_.Get()) {
            of_.Reset(from);
            to_ = dynamic_cast<const To*>(from);
        }
        return to_;
    }

private:
    engine::Ref<const From> of_;
    const To* to_ = nullptr;
};

// The summary's roundings.
double Tenths(float value);
double Hundredths(float value);
// A position to a tenth of a metre, as [x, y, z].
engine::Json TenthsOf(engine::Vector3 position);
// A count of frames as seconds, to a hundredth.
double Seconds(int64_t frames, double frameStep);

}  // namespace app
