#pragma once

#include "core/quality/quality_manager.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::core {

// A settings button for one quality level; its marker shows while that level is current.
class QualityButton : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The button's action: changes to its level.
    void SetQualityLvl() { QualityManager::ChangeQuality(QualityLvl, ApplyNow); }

    bool ApplyNow = true;
    QualityLvls QualityLvl = QualityLvls::Low;
    engine::Ref<engine::GameObject> OnStateObject;

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }

private:
    void Refresh();
    engine::Subscription listener;
};

}  // namespace game::core
