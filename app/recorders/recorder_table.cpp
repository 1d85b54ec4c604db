/*
 * Owns the recorders and passes each call of the run on to them. Two orders are kept side by side:
 * entries_ in the order added, used for following the run and writing JSON, and lines_ by rank,
 * used for the text. Text needs the summary that Write returned, as the recorders read their lines
 * from it.
 */
#include "app/recorders/recorder_table.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "engine/json/fields.h"

namespace app {

void RecorderTable::Add(std::string name, int line, std::unique_ptr<Recorder> recorder) {
    // A null recorder is ignored without an error, so the loops below need no check.
    if (recorder == nullptr) return;
    if (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; })) {
        engine::Log::Error("summary: a second recorder named " + name + " is refused");
        return;
    }
    entries_.push_back({std::move(name), line, std::move(recorder)});
    // Rebuilt in full on each call, because push_back may move the entries and leave the old
    // pointers dangling.
    lines_.clear();
    for (const Entry& entry : entries_) lines_.push_back(&entry);
    // A stable sort keeps recorders of equal rank in the order added.
    std::stable_sort(lines_.begin(), lines_.end(), [](const Entry* a, const Entry* b) { return a->line < b->line; });
}

std::vector<std::string> RecorderTable::Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) names.push_back(entry.name);
    return names;
}

void RecorderTable::AfterFrame(RecorderContext& context) {
    for (Entry& entry : entries_) entry.recorder->AfterFrame(context);
}

void RecorderTable::OnApplicationPaused(const RecorderContext& context) {
    for (Entry& entry : entries_) entry.recorder->OnApplicationPaused(context);
}

engine::Json RecorderTable::Write(const RecorderContext& context) const {
    engine::Json summary = engine::Json::object();
    for (const Entry& entry : entries_) entry.recorder->Write(context, summary);
    return summary;
}

std::string RecorderTable::Text(const engine::Json& summary) const {
    std::ostringstream out;
    for (const Entry* entry : lines_) entry->recorder->Lines(summary, out);
    return out.str();
}

}  // namespace app
