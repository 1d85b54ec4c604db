#pragma once

#include "app/recorders/recorder.h"

namespace game::combat {
class ChooseWeaponPanel;
}

namespace app {

// The weapon choice panel: how often it opened over every city of the run, whether it is open
// and the slot in the hero's hand. Its figures stand in the upgrades' line of the text.
class WeaponChoiceRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;

private:
    engine::Ref<game::combat::ChooseWeaponPanel> choice_;
    // The openings in the cities left before the current one.
    int earlierOpenings_ = 0;
    int lastOpenings_ = 0;
};

}  // namespace app
