#pragma once

#include <map>
#include <string>

#include "engine/core/behaviour.h"

namespace game::frontend {

// A screen of the menu: one shows at a time, through the screen manager. A screen is set up
// the first time its manager shows it (Initialize), never before; showing activates its
// object and hiding deactivates it. Subclasses add their own steps after the base's.
class ScreenBase : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    bool IsShowing() const { return isShowing; }
    bool IsInitialized() const { return isInitialized; }

    // The one-time set-up; the base only marks the screen initialised.
    virtual void Initialize();
    // Activates the screen unless it is showing already.
    virtual void Show();
    // Deactivates the screen, whether or not it was showing.
    virtual void Hide();
    // Refreshes what the screen shows; the base has nothing to refresh.
    virtual void RefreshUI();
    // Destroys the screen's object.
    void Destroyed();

    // The taps on the screen's buttons so far, by the button's name.
    const std::map<std::string, int>& Taps() const { return taps_; }
    // A button of the screen was tapped.
    void CountTap(const std::string& button) { ++taps_[button]; }

protected:
    bool isShowing = false;
    bool isInitialized = false;

private:
    std::map<std::string, int> taps_;
};

}  // namespace game::frontend
