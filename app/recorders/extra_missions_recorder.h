#pragma once

#include <string>
#include <vector>

#include "app/recorders/recorder.h"

namespace app {

// The extra missions: the ladder's size and highest unlocked level, the selected level and the
// run's kind, its kills, second-chance offers and result popups, and the play log.
class ExtraMissionsRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    int levels_ = 0;
    int unlocked_ = 0;
    int selected_ = -1;
    std::string mission_ = "None";
    int kills_ = 0;
    int secondChanceOffers_ = 0;
    bool offerShowing_ = false;
    int wins_ = 0;
    int losses_ = 0;
    bool winShowing_ = false;
    bool loseShowing_ = false;
    std::string logMode_ = "none";
    int logDeaths_ = 0;
    std::vector<int> logSkills_;
    int logRopeShots_ = 0;
    int logTransformations_ = 0;
    double logSeconds_ = 0;
};

}  // namespace app
