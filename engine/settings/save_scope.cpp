/*
 * Counts the open scopes of a store; the count must reach zero before Save, which otherwise only
 * notes the request.
 */
#include "engine/settings/save_scope.h"

#include "engine/core/world.h"

namespace engine {

SaveScope::SaveScope() : SaveScope(World::Current().Settings()) {}

SaveScope::SaveScope(SettingsStore& store) : store_(store) {
    ++store_.saveScopes_;
}

SaveScope::~SaveScope() {
    if (--store_.saveScopes_ > 0 || !store_.saveAsked_) return;
    store_.saveAsked_ = false;
    store_.Save();
}

}  // namespace engine
