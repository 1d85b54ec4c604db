#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/input/key_code.h"
#include "engine/routines/routine.h"

namespace engine {
class AsyncOperation;
class CanvasScaler;
class DateTime;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game::camera_controls {
class BloodSplash;
}

namespace game::combat {
class QuickChangeWeapon;
}

namespace game::missions {
class Warning;
}

namespace game::interface {

class FreeGiftsUI;

// The in-game HUD root of the city scene: the one pause and resume of every in-game panel,
// the way back to the menu, and the pace of the free-gift offer. Other parts reach the HUD's
// shared widgets (banners, blood overlay, weapon switcher, buy-ammunition panel) through it.
class UIGame : public engine::Behaviour {
public:
    explicit UIGame(engine::GameObject& owner);

    // The live HUD, or null.
    static UIGame* Instance() { return engine::Instance<UIGame>::Get(); }
    static UIGame* InstanceOrNull() { return engine::Instance<UIGame>::Get(); }
    static bool InstanceExists() { return engine::Instance<UIGame>::Exists(); }

    // Raised by Pause before play stops (the wallet saves on it).
    engine::Event<> OnPausePanelOpen;
    // Raised when the player leaves the game scene for the menu.
    engine::Event<> OnExitInMenu;

    // --- Pausing and leaving -------------------------------------------------------------
    // Announces the pause panel, then pauses play (time and game sounds).
    void Pause();
    // Resumes play; above quality level 0 also asks for the bottom banner.
    void Resume();
    // Leaves the city for the menu, once per scene: the "exit_game" interstitial, the exit
    // notification, play resumed, a 500 ms hold of the main thread, the play log stored, then
    // the menu loaded in the background and shown behind the loader's sequence.
    void ExitInMenu();
    // Set once the player has asked to leave.
    bool IsClickExit() const { return isClickExit; }

    // --- HUD effects and panels ----------------------------------------------------------
    // The player's health is below a fifth of its maximum (each physics step): the blood
    // overlay's injured swing starts or ends with it.
    void OnInjured(bool value);
    // The blood overlay's short hurt effect.
    void OnHurt();
    // Restarts the free-gift offer's countdown at the stored "cf_time_show_ads" (180 s).
    void ResetTimeShowAds();
    // Opens the buy-ammunition panel for the gun in hand, at most once per 5 s of play.
    void ShowBuyAmmoPanel();
    // The weapon switcher's new-weapon marker.
    void ShowNewWeaponNoti();

    // --- Optional read-outs (each does nothing without its widget) -----------------------
    void SetProgress(float value);
    void SetHP(float value);
    // "mm:ss.f".
    void SetTime(const engine::DateTime& time);
    void SetScore(int value);

    // --- Scene data ----------------------------------------------------------------------
    engine::KeyCode ScreenshotKey = engine::KeyCode::Keypad0;
    engine::KeyCode PauseKey = engine::KeyCode::KeypadPeriod;
    engine::Ref<engine::Text> Timer;
    engine::Ref<engine::Text> Score;
    engine::Ref<engine::Slider> ProgeressBar;
    engine::Ref<engine::Slider> HpBar;
    bool HDScreenshots = false;
    // The invasion's wave banners.
    engine::Ref<missions::Warning> warning;
    engine::Ref<camera_controls::BloodSplash> bloodSplash;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Ref<combat::QuickChangeWeapon> quickChangeWeapon;
    // The buy-ammunition panel (its offers come with the panel itself).
    engine::Ref<engine::GameObject> buyAmmoPanel;
    // The free-gift panel the countdown opens; without one the offer is skipped.
    engine::Ref<FreeGiftsUI> freeGiftsUI;

    // --- State ---------------------------------------------------------------------------
    // Seconds of play left before the buy-ammunition panel may open again.
    float delayShowBuyAmmoPanel = 0;
    // Seconds of play left until the free-gift offer.
    float timeShowAds = 0;

protected:
    void Awake() override;
    // Fits the canvas: width on a tablet, height otherwise.
    void Start() override;
    void Update() override;

private:
    // The background load of the menu, activated once it waits at 0.9.
    engine::Routine LoadMenuRoutine();

    bool isClickExit = false;
    std::shared_ptr<engine::AsyncOperation> menuLoad;
};

}  // namespace game::interface
