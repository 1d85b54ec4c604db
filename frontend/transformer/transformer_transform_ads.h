#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"

namespace game::frontend {

// Counts the transformations made offline: free ones at the start, then one paid by a
// rewarded ad opens a short free window. The buttons read IsFree and raise TurnOffAds.
class TransformerTransformAds : public engine::Behaviour {
public:
    explicit TransformerTransformAds(engine::GameObject& owner) : Behaviour(owner) {}

    // Whether a transformation may go through without an ad; outlives the component, not its
    // World.
    static bool& IsFree() { return Shared().IsFree; }
    // The gate asks for ads again (IsFree false; buttons show their ad mark).
    static engine::Event<>& TurnOnAds() { return Shared().TurnOnAds; }
    // A button handled an offline press (buttons hide their ad mark; the gate counts it).
    static engine::Event<>& TurnOffAds() { return Shared().TurnOffAds; }

    // Counts one offline press.
    void StartCountdownTurnOnAds();
    void OnTurnOnAds() { IsFree() = false; }

    int freeTransforms = 1;
    // Seconds left of the free window; -1 when none runs.
    float countdownTurnOnAds = -1;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Signals {
        bool IsFree = true;
        engine::Event<> TurnOnAds;
        engine::Event<> TurnOffAds;
    };
    static Signals& Shared() { return engine::Instance<Signals>::Require(); }

    engine::Subscription turnOffJoin_;
    engine::Subscription turnOnJoin_;
};

}  // namespace game::frontend
