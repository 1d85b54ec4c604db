#include "interface/panels/universal_yes_no_panel.h"

#include <algorithm>
#include <cctype>

#include "core/utilities/gameplay_utils.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game::interface {

void UniversalYesNoPanel::DisplayOffer(const std::string& message, std::function<void()> onYesAction) {
    DisplayOffer("", message, std::move(onYesAction), false, nullptr, false);
}

void UniversalYesNoPanel::DisplayOffer(const std::string& header, const std::string& message,
                                       std::function<void()> onYesAction, bool revertButtonsColor,
                                       std::function<void()> onNoAction, bool disableYesBitton) {
    // An offer still open is answered no before it is replaced, so its caller is not left waiting.
    if (IsShown()) {
        currentYesAction = nullptr;
        std::function<void()> replaced = std::move(currentNoAction);
        currentNoAction = nullptr;
        if (replaced) replaced();
    }
    if (engine::Image* master = m_MasterBackground.Get())
        master->color = revertButtonsColor ? m_SlaveColor : m_MasterColor;
    if (engine::Image* slave = m_SlaveBackground.Get())
        slave->color = revertButtonsColor ? m_MasterColor : m_SlaveColor;
    if (engine::GameObject* content = Content.Get()) content->SetActive(true);
    if (engine::GameObject* headerContent = HeaderContent.Get()) headerContent->SetActive(!header.empty());
    if (engine::Text* headerText = HeaderText.Get(); headerText != nullptr && !header.empty()) {
        std::string upper = header;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        headerText->SetText(upper);
    }
    if (engine::Text* text = MessageText.Get()) text->SetText(message);
    currentYesAction = std::move(onYesAction);
    currentNoAction = std::move(onNoAction);
    if (engine::Button* yes = YesButton.Get()) yes->SetInteractable(!disableYesBitton);
    if (engine::Time::TimeScale() != 0) {
        core::GameplayUtils::PauseGame();
        timeWasFrozen = true;
    }
}

void UniversalYesNoPanel::YesClick() {
    // The action runs before play resumes.
    std::function<void()> action = std::move(currentYesAction);
    if (action) action();
    HidePanel();
}

void UniversalYesNoPanel::NoClick() {
    std::function<void()> action = std::move(currentNoAction);
    if (action) action();
    HidePanel();
}

void UniversalYesNoPanel::HidePanel() {
    if (timeWasFrozen) core::GameplayUtils::ResumeGame();
    if (engine::GameObject* content = Content.Get()) content->SetActive(false);
    currentYesAction = nullptr;
    currentNoAction = nullptr;
    timeWasFrozen = false;
}

bool UniversalYesNoPanel::IsShown() const {
    const engine::GameObject* content = Content.Get();
    return content != nullptr && content->ActiveSelf();
}

}  // namespace game::interface
