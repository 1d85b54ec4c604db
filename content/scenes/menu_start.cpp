#include "content/scenes/menu_start.h"

#include "engine/core/log.h"

namespace content {

void MenuStart::Start() {
    Invoke("PressPlay", afterSeconds, [this] {
        if (game::core::LoadSceneController* c = controller.Get()) {
            engine::Log::Info("menu: play");
            c->Load();
        }
    });
}

}  // namespace content
