#pragma once

#include <map>
#include <string>

#include "app/recorders/recorder.h"

namespace app {

// What the input slots received: the frames the move stick and the look pad moved them, the
// stick's longest reach and the frames each button was held.
class InputRecorder final : public Recorder {
public:
    InputRecorder();

    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    int moveFrames_ = 0;
    float moveMax_ = 0;
    int lookFrames_ = 0;
    std::map<std::string, int> heldFrames_;
};

}  // namespace app
