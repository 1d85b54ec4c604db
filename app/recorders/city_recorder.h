#pragma once

#include <cstdint>
#include <vector>

#include "app/recorders/recorder.h"

namespace game::city {
class DoubleRenderLod;
}

namespace app {

// What stands in the city: the viewer's sector and the active ones, the props and pickup points
// placed and active and the pickups out (read at the end), the quality level, and how many of the
// lamp posts' lamps the level of detail drew on average.
class CityRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    // The lamp posts of the first city; the average runs over every frame since it opened.
    std::vector<engine::Ref<game::city::DoubleRenderLod>> lods_;
    bool lodsFound_ = false;
    int64_t lodsDrawn_ = 0;
    int64_t lodFrames_ = 0;
};

}  // namespace app
