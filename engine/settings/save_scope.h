#pragma once

#include "engine/settings/settings_store.h"

namespace engine {

// Lets a group of writes share one transaction: while a scope is open, Save() on its store only
// asks for a save, and the outermost scope to close makes it. Scopes nest. Open one around a
// loop of writes that each save (a wallet's counters), never across frames.
class SaveScope {
public:
    // A scope on the current World's store.
    SaveScope();
    explicit SaveScope(SettingsStore& store);
    // The outermost one saves what was asked inside (a failure is logged, the values kept).
    ~SaveScope();
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;

private:
    SettingsStore& store_;
};

}  // namespace engine
