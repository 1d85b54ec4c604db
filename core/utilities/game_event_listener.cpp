/*
 * Registers the listener with its event on enable and removes it on disable; without an event both
 * do nothing.
 */
#include "core/utilities/game_event_listener.h"

#include "core/utilities/game_event.h"

namespace game::core {

void GameEventListener::OnEnable() {
    if (Event) Event->RegisterListener(this);
}

void GameEventListener::OnDisable() {
    if (Event) Event->UnregisterListener(this);
}

}  // namespace game::core
