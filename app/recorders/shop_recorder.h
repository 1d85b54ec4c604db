#pragma once

#include "app/recorders/recorder.h"

namespace app {

// The items and the shop, read at the end: what the player owns (with its count), what the
// loadout holds in its weapon and body slots, the day's sales and the items granted in the run.
class ShopRecorder final : public Recorder {
public:
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;
};

}  // namespace app
