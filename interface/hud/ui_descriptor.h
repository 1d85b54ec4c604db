#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game::interface {

// A tool-tip that pops up beside a widget for a few seconds of real time, on the side towards
// the screen's centre, touching the widget at a corner.
class UIDescriptor : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The one set at creation, else null.
    static UIDescriptor* Instance();
    static UIDescriptor* InstanceOrNull();
    static bool InstanceExists();

    void ShowInfo(engine::RectTransform& showedRectTransform, const std::string& description, float showedTime);
    void HideInfo();

    engine::Ref<engine::GameObject> Container;
    engine::Ref<engine::Text> DescriptionText;
    engine::Ref<engine::RectTransform> myRectTransform;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine HideAfter(float seconds);

    engine::RoutineHandle timer;
};

}  // namespace game::interface
