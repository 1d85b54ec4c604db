#include "core/utilities/game_event.h"

#include <algorithm>

#include "core/utilities/game_event_listener.h"

namespace game::core {

void GameEvent::RegisterListener(GameEventListener* listener) {
    if (std::find(eventListeners.begin(), eventListeners.end(), listener) == eventListeners.end()) {
        eventListeners.push_back(listener);
    }
}

void GameEvent::UnregisterListener(GameEventListener* listener) {
    std::erase(eventListeners, listener);
}

void GameEvent::Raise() {
    // By index from the end, so that a response may unregister its own listener.
    for (int i = static_cast<int>(eventListeners.size()) - 1; i >= 0; --i) {
        if (i < static_cast<int>(eventListeners.size())) eventListeners[static_cast<size_t>(i)]->OnEventRaised();
    }
}

}  // namespace game::core
