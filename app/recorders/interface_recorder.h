#pragma once

#include <cstdint>

#include "app/recorders/recorder.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}
namespace game::frontend {
class MainMenuScreen;
}
namespace game::interface {
class DirectTargetManager;
class HelpfullAdsManager;
class InGameLogManager;
class MiniMap;
class UIGame;
}  // namespace game::interface

namespace app {

// The city's HUD over every city of the run: pauses and resumes of the pause panel, the ways
// back to the menu and the main menu coming up, waypoints set and cleared on the full map,
// helpful offers made and help given, the longest combo, the log's lines shown and the frames
// the guide line led somewhere.
class InterfaceRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    // A count a city's manager keeps, summed over the cities left and the current one.
    struct PerCity {
        int32_t earlier = 0;
        int32_t last = 0;
        int32_t Total() const { return earlier + last; }
        void NewCity() {
            earlier += last;
            last = 0;
        }
    };

    engine::Ref<game::interface::UIGame> hud_;
    engine::Ref<game::interface::MiniMap> map_;
    engine::Ref<game::interface::HelpfullAdsManager> helps_;
    engine::Ref<game::interface::InGameLogManager> log_;
    engine::Ref<game::interface::DirectTargetManager> guide_;
    engine::Ref<engine::GameObject> pausePanel_;
    engine::Ref<game::frontend::MainMenuScreen> mainMenu_;
    engine::Subscription pauseSub_, exitSub_;
    int32_t pauses_ = 0;
    int32_t resumes_ = 0;
    int32_t exits_ = 0;
    int32_t mainMenuShows_ = 0;
    int32_t mainMenuShowsAfterCity_ = 0;
    bool pausePanelOpen_ = false;
    bool mainMenuShowing_ = false;
    int32_t bestCombo_ = 0;
    PerCity waypointsSet_, waypointsCleared_, offers_, helps_given_, logLines_, guideLines_;
};

}  // namespace app
