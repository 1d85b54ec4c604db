#pragma once

#include <string>
#include <vector>

#include "app/recorders/recorder.h"
#include "engine/core/event.h"

namespace app {

// The run itself: the scenes loaded one after another, the one it ended in and the frames played.
class RunRecorder final : public Recorder {
public:
    explicit RunRecorder(engine::World& world);

    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    std::vector<std::string> scenes_;
    engine::Subscription sceneLoaded_;
};

}  // namespace app
