#pragma once

#include <vector>

namespace game::core {

class GameEventListener;

// A designer-wired notification asset: code raises it, listening components respond.
class GameEvent {
public:
    // Adds the listener unless it is already registered.
    void RegisterListener(GameEventListener* listener);
    void UnregisterListener(GameEventListener* listener);
    // Calls every listener's response, the last registered first.
    void Raise();
    int ListenerCount() const { return static_cast<int>(eventListeners.size()); }

private:
    std::vector<GameEventListener*> eventListeners;
};

}  // namespace game::core
