#pragma once

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game::interface {

// The HUD's one confirmation dialog: a message, an optional header and two buttons running the
// caller's actions. Play is frozen while it is open unless it was already paused.
class UniversalYesNoPanel : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static UniversalYesNoPanel* Instance() { return engine::Instance<UniversalYesNoPanel>::Get(); }
    static UniversalYesNoPanel* InstanceOrNull() { return engine::Instance<UniversalYesNoPanel>::Get(); }
    static bool InstanceExists() { return engine::Instance<UniversalYesNoPanel>::Exists(); }

    void DisplayOffer(const std::string& message, std::function<void()> onYesAction);
    void DisplayOffer(const std::string& header, const std::string& message, std::function<void()> onYesAction,
                      bool revertButtonsColor, std::function<void()> onNoAction, bool disableYesBitton);
    void YesClick();
    void NoClick();
    void HidePanel();
    bool IsShown() const;

    engine::Color m_MasterColor{0, 1, 0, 1};
    engine::Color m_SlaveColor{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<engine::Image> m_MasterBackground;
    engine::Ref<engine::Image> m_SlaveBackground;
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::GameObject> HeaderContent;
    engine::Ref<engine::Text> HeaderText;
    engine::Ref<engine::Text> MessageText;
    engine::Ref<engine::Button> YesButton;

protected:
    void Awake() override { engine::Instance<UniversalYesNoPanel>::Claim(*this); }

private:
    std::function<void()> currentYesAction;
    std::function<void()> currentNoAction;
    bool timeWasFrozen = false;
};

}  // namespace game::interface
