/*
 * Watches one scene loader after each frame's updates and logs a line whenever its bar enters
 * another tenth, plus one when the load ends.
 */
#include "content/scenes/loading_progress_log.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace content {

void LoadingProgressLog::LateUpdate() {
    game::core::AsyncSceneLoader* l = loader.Get();
    if (l == nullptr) return;
    if (!l->loading) {
        if (wasLoading) engine::Log::Info("loading: done");
        wasLoading = false;
        // No tenth equals -1, so the next load logs its first line even at 0%.
        lastTenth = -1;
        return;
    }
    wasLoading = true;
    engine::Image* bar = l->bar.Get();
    const float progress = bar != nullptr ? bar->FillAmount() : 0;
    // Truncated: 0.37 gives 3, so 0.39 logs nothing new.
    const int tenth = static_cast<int>(progress * 10);
    if (tenth == lastTenth) return;
    lastTenth = tenth;
    const float background = l->asyncOperation ? l->asyncOperation->Progress() : 0;
    engine::Log::Info(fmt::format("loading: bar {:3.0f}%, scene {:3.0f}%", progress * 100, background * 100));
}

}  // namespace content
