/*
 * Makes sure the masked object has a rect transform.
 */
#include "engine/ui/rect_mask.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectMask::RectMask(GameObject& owner) : Component(owner) {
    RectTransform::Of(owner);
}

}  // namespace engine
