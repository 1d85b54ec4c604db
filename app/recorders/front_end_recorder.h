#pragma once

#include "app/recorders/recorder.h"

namespace app {

// The front end: how often each menu screen and popup was shown through its manager, and the
// taps on the menu screens' buttons, from the persistent interface root's own counts.
class FrontEndRecorder final : public Recorder {
public:
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;
};

}  // namespace app
