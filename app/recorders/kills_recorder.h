#pragma once

#include "app/recorders/recorder.h"
#include "engine/core/event.h"

namespace app {

// Kills: everyone the registry holds as killed, those the player made, and the police standing
// the crimes left.
class KillsRecorder final : public Recorder {
public:
    KillsRecorder();

    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    int playerKills_ = 0;
    engine::Subscription playerKill_;
};

}  // namespace app
