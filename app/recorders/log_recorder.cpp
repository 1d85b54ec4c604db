/*
 * Writes the number of warnings and errors held by the context's log into the summary and prints
 * them from there, keeping no state between frames.
 */
#include "app/recorders/log_recorder.h"

#include <ostream>

#include "engine/core/log.h"
#include "engine/json/fields.h"

namespace app {

void LogRecorder::Write(const RecorderContext& context, engine::Json& s) const {
    s["log"] = {{"warnings", context.log.Count(engine::LogLevel::Warning)},
                {"errors", context.log.Count(engine::LogLevel::Error)}};
}

void LogRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    out << "  " << s["log"]["warnings"] << " warnings, " << s["log"]["errors"] << " errors\n";
}

}  // namespace app
