#pragma once

#include "app/recorders/recorder.h"

namespace app {

// The upgrades: the stats raised with their levels, the points left and the hero's most health,
// read at the end. Its line of text carries the weapon choice's figures and the interstitials
// asked too.
class UpgradesRecorder final : public Recorder {
public:
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;
};

}  // namespace app
