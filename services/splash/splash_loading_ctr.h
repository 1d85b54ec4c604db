#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game::services {

// The launch splash: it stands for a number of seconds, shows the rectangle banner beside its
// content meanwhile, offers the first-start popup on the very first run (and waits while that
// popup is up), and then tells the services manager that loading has finished and goes. (The
// progress bar and its speed-ups come with the services layer.)
class SplashLoadingCtr : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Starts the splash for time seconds: the "rect_splash" rectangle banner beside content,
    // and 1.5 s on the first-start popup when the stored "check_first_quest" is 0.
    void showLoading(float time);
    // Whether the splash is still running.
    bool IsLoading() const { return loading_; }

    // Scene data: the first-start popup's object and the panel beside the rectangle banner.
    engine::Ref<engine::GameObject> startQuest;
    engine::Ref<engine::RectTransform> content;

    // Seconds the splash stands, and how many have run.
    float toTimeWait = 0;
    float timeRun = 0;

protected:
    void Update() override;

private:
    engine::Routine IE_ShowQuestStart();

    bool loading_ = false;
};

}  // namespace game::services
