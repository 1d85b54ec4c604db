/*
 * Answers what the canvas groups above an object add up to, by walking up from the object and
 * folding the enabled groups into one result. Nothing is cached, so a changed field counts at the
 * next query.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

namespace {
// Walks the enabled groups from the object upward, stopping after one that ignores its parents.
template <typename F>
void ForEachGroup(const GameObject& object, F&& f) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        for (CanvasGroup* g : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            // The group is consulted before its ignoreParentGroups is read, so its own values
            // still count.
            if (!f(*g)) return;
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

bool CanvasGroup::AllowsRaycast(const GameObject& object) {
    bool allowed = true;
    // The assignment doubles as the return value, so the first false ends the walk.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

}  // namespace engine
