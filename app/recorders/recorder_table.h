#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/recorders/recorder.h"

namespace app {

// The summary's recorders, one per subsystem, each registered once under its name. They follow
// the run and write their sections in the order they were added; their lines of text stand by
// their line rank (lines of one rank in the order added). A new subsystem adds its recorder
// instead of growing another.
class RecorderTable {
public:
    // Adds a recorder. A second recorder of one name is refused with an error.
    void Add(std::string name, int line, std::unique_ptr<Recorder> recorder);
    // The names in the order the recorders were added.
    std::vector<std::string> Names() const;

    void AfterFrame(RecorderContext& context);
    void OnApplicationPaused(const RecorderContext& context);
    // The summary: every recorder's sections, in the order added.
    engine::Json Write(const RecorderContext& context) const;
    // The text: every recorder's lines, by line rank.
    std::string Text(const engine::Json& summary) const;

private:
    struct Entry {
        std::string name;
        int line;
        std::unique_ptr<Recorder> recorder;
    };
    std::vector<Entry> entries_;
    // The entries by line rank.
    std::vector<const Entry*> lines_;
};

}  // namespace app
