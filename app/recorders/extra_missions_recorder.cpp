/*
 * Samples the mission ladder, the current run with its result popups, and the play log once per
 * frame. Each source is read only if its instance exists; otherwise the last figures seen stay in
 * place for the summary. Most values are plain copies that overwrite the previous frame's, but
 * offers, wins and losses are counted here from popups coming into view.
 */
#include "app/recorders/extra_missions_recorder.h"

#include <cmath>
#include <ostream>

#include "engine/core/game_object.h"
#include "engine/json/fields.h"
#include "missions/extra/extra_mission_game_play.h"
#include "missions/extra/extra_mission_game_play_result_ui.h"
#include "missions/extra/extra_missions_manager.h"
#include "missions/extra/transformer_log_helpler.h"

namespace app {

void ExtraMissionsRecorder::AfterFrame(RecorderContext&) {
    using namespace game::missions;
    if (const ExtraMissionsManager* ladder = ExtraMissionsManager::Instance()) {
        levels_ = static_cast<int>(ladder->GetMissions().size());
        unlocked_ = ExtraMissionsManager::CurrentLevel();
        selected_ = ladder->GetSelectedLevel();
    }
    if (const ExtraMissionGamePlay* run = ExtraMissionGamePlay::Instance()) {
        // The numeric value of missionType picks the name, so this table must keep the enum's
        // order, and a new mission kind needs an entry here to stay within bounds.
        static constexpr const char* kinds[] = {"None", "KillEnemies", "KillBosses", "ClearWaves", "Survival"};
        mission_ = kinds[static_cast<int>(run->currentMission.missionType)];
        // Copied from the run's own counters, so this is the tally of the run last seen and not a
        // sum over runs.
        kills_ = run->killedEnemies + run->killedBosses;
        if (const ExtraMissionGamePlayResultUI* result = run->resultUI.Get()) {
            const bool layer = result->GetGameObject().ActiveInHierarchy();
            // Counts the change from hidden to showing, not the frames spent showing: hidden,
            // showing, showing, hidden, showing gives 2. The previous state is updated on every
            // call, which is what stops a popup that stays open from counting again.
            auto rises = [](bool now, bool& was, int& count) {
                if (now && !was) ++count;
                was = now;
            };
            rises(layer && result->popupSecondChance.IsShowing(), offerShowing_, secondChanceOffers_);
            const engine::GameObject* win = result->popupWin.root.Get();
            const engine::GameObject* lose = result->popupLose.root.Get();
            // A popup's own active flag says nothing about its parents, so the layer has to be
            // active as well. Hiding the layer resets the remembered state, and showing it again
            // with the popup still on counts once more.
            rises(layer && win != nullptr && win->ActiveSelf(), winShowing_, wins_);
            rises(layer && lose != nullptr && lose->ActiveSelf(), loseShowing_, losses_);
        }
    }
    if (const TransformerLogHelpler* playLog = TransformerLogHelpler::Instance()) {
        // A stopped log is reported as such whatever its mode; the mode matters only while
        // collecting.
        logMode_ = !playLog->startCollectLog ? "stopped" : playLog->IsFreeMode() ? "free play" : "extra mission";
        logDeaths_ = playLog->log.totalDiesTimes;
        logSkills_ = playLog->log.skills;
        logRopeShots_ = playLog->log.useRopeShooter;
        logTransformations_ = playLog->log.transformation;
        // Rounded to tenths, so 12.34 becomes 123.4, then 123, then 12.3. Widening to double first
        // keeps float digits out of the printed number.
        logSeconds_ = std::round(static_cast<double>(playLog->log.playTimeSeconds) * 10) / 10;
    }
}

void ExtraMissionsRecorder::Write(const RecorderContext&, engine::Json& s) const {
    s["extra"] = {{"levels", levels_},
                  {"unlocked", unlocked_},
                  {"selected", selected_},
                  {"mission", mission_},
                  {"kills", kills_},
                  {"secondChanceOffers", secondChanceOffers_},
                  {"wins", wins_},
                  {"losses", losses_},
                  {"log",
                   {{"mode", logMode_},
                    {"deaths", logDeaths_},
                    {"skills", logSkills_},
                    {"ropeShots", logRopeShots_},
                    {"transformations", logTransformations_},
                    {"seconds", logSeconds_}}}};
}

void ExtraMissionsRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& x = s["extra"];
    out << "  extra missions: " << x["levels"] << " levels (up to " << x["unlocked"] << " unlocked), level "
        << x["selected"] << " selected, running " << x["mission"].get<std::string>() << "; " << x["kills"] << " kills, "
        << x["secondChanceOffers"] << " second-chance offers, " << x["wins"] << " wins, " << x["losses"]
        << " losses; play log " << x["log"]["mode"].get<std::string>() << ": " << x["log"]["deaths"]
        << " deaths, skills " << x["log"]["skills"].dump() << ", " << x["log"]["ropeShots"] << " rope shots, "
        << x["log"]["transformations"] << " transformations, " << x["log"]["seconds"] << " s\n";
}

}  // namespace app
