#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace game::player {
class Player;
}

namespace game::core {

class Cutscene;

// Plays a cut-scene as frames of steps: each frame starts its steps together and ends when its
// main action or all its steps have ended; a frame running past its time aborts the whole.
class CutsceneManager : public engine::Behaviour {
public:
    struct Frame {
        std::string Name;
        std::vector<engine::Ref<Cutscene>> Scenes;
        float Time = 10;
        // The end of a main-action step ends the frame.
        bool EndMainAction = false;
    };

    using Behaviour::Behaviour;

    // Starts from the first frame; callback on a normal end, forcedCallback on a forced one.
    void Init(std::function<void()> callback, std::function<void()> forcedCallback);
    bool Inited() const { return init; }
    int CurrentIndex() const { return sceneIndex; }
    // A step that ended itself asks whether its frame is over.
    void CheckFrame(Cutscene& step);
    void StartMove();
    void StopFrame();
    void StopScene();
    void StopAllFrame();

    std::vector<Frame> Scenes;
    std::function<void()> callback;
    std::function<void()> fCallback;
    int sceneIndex = 0;
    bool init = false;
    engine::Ref<player::Player> player;
    float timer = 0;

protected:
    void Update() override;

private:
    // The player's death, joined by Init and left when the cut-scene ends.
    engine::Subscription deathSub;
};

}  // namespace game::core
