/*
 * Updates the marker on enable and after each quality change by comparing the button's level with
 * the stored one.
 */
#include "core/quality/quality_button.h"

#include "engine/core/game_object.h"

namespace game::core {

void QualityButton::Awake() {
    listener = QualityManager::updateQuality().Join([this] { Refresh(); });
}

void QualityButton::Refresh() {
    if (engine::GameObject* marker = OnStateObject.Get())
        marker->SetActive(static_cast<int>(QualityLvl) == QualityManager::QualityLvl());
}

}  // namespace game::core
