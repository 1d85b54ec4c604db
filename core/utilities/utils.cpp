/*
 * Walks two transform hierarchies together and copies local position, rotation and scale from one
 * to the other, level by level.
 */
#include "core/utilities/utils.h"

#include "engine/core/game_object.h"

namespace game::core {

void Utils::CopyTransforms(const engine::Transform& source, engine::Transform& subject) {
    subject.SetLocalPosition(source.LocalPosition());
    subject.SetLocalRotation(source.LocalRotation());
    subject.SetLocalScale(source.LocalScale());
    for (int i = 0; i < source.ChildCount(); ++i) {
        const engine::Transform* child = source.GetChild(i);
        const std::string& name = child->GetGameObject().Name();
        engine::Transform* counterpart = nullptr;
        // The same index is tried first, which spares the name search when both hierarchies have
        // the same order. Children of the subject that find no partner keep their pose.
        if (i < subject.ChildCount() && subject.GetChild(i)->GetGameObject().Name() == name) {
            counterpart = subject.GetChild(i);
        } else {
            for (int k = 0; k < subject.ChildCount() && counterpart == nullptr; ++k) {
                if (subject.GetChild(k)->GetGameObject().Name() == name) counterpart = subject.GetChild(k);
            }
        }
        if (counterpart != nullptr) CopyTransforms(*child, *counterpart);
    }
}

}  // namespace game::core
