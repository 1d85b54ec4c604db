#pragma once

#include "app/recorders/recorder.h"

namespace app {

// The wallet: money, gems, experience and level, the values its stored keys hold, and at how
// many of the application's pauses the stored keys held the wallet's values.
class WalletRecorder final : public Recorder {
public:
    void OnApplicationPaused(const RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    int pauses_ = 0;
    int pausesSaved_ = 0;
};

}  // namespace app
