#pragma once

#include <string>

#include "app/recorders/recorder.h"
#include "app/recorders/recorder_table.h"
#include "engine/core/log.h"
#include "engine/json/json_fwd.h"

namespace engine {
class World;
}

namespace app {

// Watches a run and sums it up through the table of recorders, one per subsystem (see
// app/recorders/recorders.cpp): the scenes, the frames, the wallet, kills, ads, analytics, what
// the input slots saw, what the hero and the camera did, what stands in the city, and the
// warnings and errors logged.
class SessionRecorder {
public:
    explicit SessionRecorder(engine::World& world);
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // After each frame.
    void AfterFrame();
    // Right after an application pause.
    void OnApplicationPaused();

    // The summary, read from the live World (stable keys).
    engine::Json Summary() const;
    // The same as a few lines for the terminal.
    std::string Text(const engine::Json& summary) const;

private:
    engine::LogCapture log_;
    RecorderContext context_;
    // After the context: the recorders may hold on to it.
    RecorderTable recorders_;
};

}  // namespace app
