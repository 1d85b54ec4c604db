#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"

namespace engine {

// How the push-messaging stand-in answers a token request.
struct PushScript {
    double tokenDelay = 1;
    bool tokenFails = false;
    std::string token = "push-token-7f3a9c1e5b2d4f6a8c0e1b3d5f7a9c2e";

    void Visit(Fields& f);
};

// The push-messaging stand-in: a device token delivered after a scripted delay, and messages
// that tests or the program push, delivered on the main thread next frame. The token is
// never logged in full. The script is read from the "standin_push" setting when present.
class PushService : public WorldModule {
public:
    using TokenCallback = std::function<void(bool ok, const std::string& token)>;

    explicit PushService(World& world);
    ~PushService() override;

    void SetScript(PushScript script) { script_ = std::move(script); }
    // Asks for the device token; the callback hears it (or the failure).
    void RequestToken(TokenCallback callback);
    // The token once delivered, empty before.
    const std::string& Token() const { return token_; }

    // A message arrives (its data fields); listeners hear it next frame.
    void Deliver(Json data);
    // Raised with each arriving message's data.
    Event<const Json&> onMessageReceived;
    const std::vector<Json>& Received() const { return received_; }

    static PushService& Current();

private:
    World& world_;
    PushScript script_;
    std::string token_;
    std::vector<Json> received_;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
