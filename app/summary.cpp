/*
 * Keeps one context, frame count included, and passes it to the table of recorders after each
 * frame, at each pause and for the summary; the text is made from a finished summary.
 */
#include "app/summary.h"

#include "app/recorders/recorders.h"
#include "engine/json/fields.h"

namespace app {

SessionRecorder::SessionRecorder(engine::World& world) : context_{world, log_, 0, {}} {
    RegisterRecorders(recorders_, world);
}

void SessionRecorder::AfterFrame() {
    // Raised before the recorders run, so they see 1 after the first frame.
    ++context_.frames;
    recorders_.AfterFrame(context_);
}

void SessionRecorder::OnApplicationPaused() {
    recorders_.OnApplicationPaused(context_);
}

engine::Json SessionRecorder::Summary() const {
    return recorders_.Write(context_);
}

std::string SessionRecorder::Text(const engine::Json& summary) const {
    return recorders_.Text(summary);
}

}  // namespace app
