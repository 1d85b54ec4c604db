/*
 * Recomputes both renderers' enabled state from the current flags, passing over a renderer whose
 * link is empty.
 */
#include "city/activities/double_render_lod.h"

#include "engine/render/renderer.h"

namespace game::city {

void DoubleRenderLod::UpdateLodState() {
    if (auto* near = nearLod.Get()) near->SetEnabled(!nearLodInstancing && NearActive);
    if (auto* far = farLod.Get()) far->SetEnabled(!farLodInstancing && NearActive && FarActive);
}

}  // namespace game::city
