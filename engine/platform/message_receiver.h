#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"

namespace engine {

// Takes text messages that native code addresses to this object by name and method
// ("HandleGetCountryCode" with the text). Messages arrive on the main thread.
class MessageReceiver : public Component {
public:
    using Handler = std::function<void(const std::string& text)>;

    explicit MessageReceiver(GameObject& owner) : Component(owner) {}

    // Sets the handler of a method name.
    void On(const std::string& method, Handler handler) { handlers_[method] = std::move(handler); }
    // Runs the method's handler; false when there is none.
    bool Receive(const std::string& method, const std::string& text);

private:
    std::map<std::string, Handler> handlers_;
};

}  // namespace engine
