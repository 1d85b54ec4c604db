#include "engine/platform/message_receiver.h"

namespace engine {

bool MessageReceiver::Receive(const std::string& method, const std::string& text) {
    auto it = handlers_.find(method);
    if (it == handlers_.end() || !it->second) return false;
    // A copy: the handler may replace itself.
    Handler handler = it->second;
    handler(text);
    return true;
}

}  // namespace engine
