#pragma once

#include "app/recorders/recorder.h"

namespace app {

// The warnings and errors the run logged.
class LogRecorder final : public Recorder {
public:
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;
};

}  // namespace app
