#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "frontend/ui/base_ui_manager.h"
#include "frontend/ui/popup_manager.h"
#include "frontend/ui/screen_manager.h"

namespace engine {
class Camera;
}

namespace game::frontend {

// The front end's interface root, made once per run with the first menu and kept until the
// application ends; a copy that a later load of the menu brings removes itself. When the
// services report that the splash has finished it opens the main menu and, the first time,
// the daily reward popup. In the city it stays alive with everything beneath it, its screens
// hidden by the city's game manager.
class UIManager : public BaseUIManager {
public:
    using BaseUIManager::BaseUIManager;

    // The live interface root, or null.
    static UIManager* Instance();
    static UIManager* InstanceOrNull();
    static bool InstanceExists();

    // Shows the screen of kind T through the screen manager (null when there is none).
    template <class T>
    T* ShowScreen() {
        ScreenManager* screens = screenManager.Get();
        return screens != nullptr ? screens->Show<T>() : nullptr;
    }
    // Shows the popup of kind T and pushes it on the back stack.
    template <class T>
    T* ShowPopup() {
        PopupManager* popups = popupManager.Get();
        return popups != nullptr ? popups->Show<T>(false) : nullptr;
    }
    // The screen of kind T, current or not.
    template <class T>
    T* GetCurrentScreen() const {
        ScreenManager* screens = screenManager.Get();
        return screens != nullptr ? screens->GetScreen<T>() : nullptr;
    }
    template <class T>
    T* GetPopup() const {
        PopupManager* popups = popupManager.Get();
        return popups != nullptr ? popups->GetPopup<T>() : nullptr;
    }
    // Hides every menu screen (the city's game manager calls it as the city starts).
    void HideAllScreens();

    // The camera of the interface canvases (scene data).
    engine::Ref<engine::Camera> cameraUI;
    // Set in the scene; nothing reads it.
    bool isTransformer = false;

protected:
    // The base's creation step; then a later copy removes itself, the first becomes Instance.
    void Awake() override;
    // The base's start step; then waits for the splash to finish.
    void Start() override;

private:
    // The splash has finished: the main menu, and the daily reward popup once per run.
    void OnFinishLoading();

    engine::Subscription finishLoading_;
};

}  // namespace game::frontend
