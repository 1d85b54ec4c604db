#pragma once

#include "app/recorders/recorder.h"

namespace app {

// Ads and analytics: the ads the networks were asked for, showed and rewarded, the interstitials
// the game asked for by placement, and the analytics events logged, sent and waiting. All read
// at the end, from the networks' histories and the run's log.
class AdsRecorder final : public Recorder {
public:
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;
};

}  // namespace app
