/*
 * Collects the statistics of a play section and turns them into analytics events whose names carry
 * a bucket label instead of a raw number. Initialize starts a fresh record, the static methods add
 * to the live one, and Update saves it to the settings at intervals. LogEndSection reports the
 * record and erases the saved copy. A copy still present at Awake therefore belongs to a section
 * that never reached its end, and it is reported then.
 */
#include "missions/extra/transformer_log_helpler.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/json/fields.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "services/analytics/fir_helper.h"

namespace game::missions {

namespace {

// Counted in the World, as its start-up is the World's.
struct ReportCount {
    int reportedSections = 0;
};

int& ReportedSectionsOfWorld() {
    return engine::Instance<ReportCount>::Require().reportedSections;
}

}  // namespace

int TransformerLogHelpler::ReportedSections() {
    return ReportedSectionsOfWorld();
}

void TransformerLogHelpler::Awake() {
    // The duplicate must return before the settings are read, or it would report and erase the
    // stored section itself.
    if (!engine::Instance<TransformerLogHelpler>::ClaimFirst(*this)) {
        engine::Destroy(&GetGameObject(), 0);
        return;
    }
    const std::string stored = engine::Settings::GetString(GameLogKey, "");
    if (stored.empty()) return;
    // The previous section was not closed normally: report it now.
    std::string error;
    std::optional<engine::Json> json = engine::TryParseJson(stored, &error, GameLogKey);
    SectionLog pending;
    // The record is taken whole or not at all: text that does not parse, a value that is not an
    // object, or a single reader warning drops it.
    bool usable = json && json->is_object();
    if (usable) {
        engine::Fields reader = engine::Fields::Reader(*json);
        pending.Visit(reader);
        usable = reader.Warnings().empty();
    }
    if (!usable) {
        engine::Log::Warning("TransformerLogHelpler: the stored play log is unreadable; dropped");
        engine::Settings::SetString(GameLogKey, "");
        return;
    }
    // LogEndSection reads skills 0 to 4 without a check, so a shorter stored list is padded with
    // zeros first.
    if (pending.skills.size() < 5) pending.skills.resize(5, 0);
    // LogEndSection works on the member log, so the pending record has to be moved there before
    // the call. The call also clears the key, so the same section is not reported at the next
    // start.
    log = pending;
    LogEndSection();
}

void TransformerLogHelpler::Update() {
    if (!startCollectLog) return;
    const float dt = engine::Time::DeltaTime();
    log.playTimeSeconds += dt;
    // The countdown restarts after each store, which gives one store per 30 seconds of collected
    // time by default. Setting configDelayUpdateTime to 0 or less before Initialize turns the
    // periodic store off.
    if (delayUpdateTime > 0) {
        delayUpdateTime -= dt;
        if (delayUpdateTime <= 0) {
            StoreLog();
            delayUpdateTime = configDelayUpdateTime;
        }
    }
}

void TransformerLogHelpler::Initialize(GameMode mode) {
    gameMode = mode;
    startCollectLog = true;
    log = SectionLog{};
    log.beginTimeInSeconds = engine::Time::RealtimeSinceStartup();
    // The first life starts with the section; LogDieTime later moves this mark to each death.
    log.refreshTimeInSeconds = log.beginTimeInSeconds;
    log.gameMode = mode;
    delayUpdateTime = configDelayUpdateTime;
}

namespace {

// A bucket by upper bounds: the label of the first bound the value does not exceed, else last.
std::string Bucket(float value, std::initializer_list<std::pair<float, const char*>> bounds, const char* beyond) {
    for (const auto& [bound, label] : bounds)
        if (value <= bound) return label;
    return beyond;
}

std::string Minutes(float minutes) {
    return Bucket(minutes, {{1, "01"}, {3, "03"}, {5, "05"}, {7, "07"}, {10, "10"}, {15, "15"}}, "15+");
}

}  // namespace

void TransformerLogHelpler::StoreLog() {
    // Both this stamp and beginTimeInSeconds count from the start of the same run, so their
    // difference still holds when a later run reads the record back.
    log.lastStoredTimeInSeconds = engine::Time::RealtimeSinceStartup();
    engine::Settings::SetString(GameLogKey, engine::ToJson(log).dump());
}

void TransformerLogHelpler::LogEndSection() {
    if (gameMode == GameMode::FreeMode) {
        using services::FIRhelper;
        // The length runs to the last StoreLog, not to this moment: a start at 100 s and a last
        // store at 340 s make 4 minutes, labelled "05". Call StoreLog first if the time since the
        // last periodic store should count.
        FIRhelper::logEvent("end_section_in_" + Minutes((log.lastStoredTimeInSeconds - log.beginTimeInSeconds) / 60) +
                            "_mins");
        const float dies = static_cast<float>(log.totalDiesTimes);
        FIRhelper::logEvent(
            "end_section_dies_" +
            Bucket(dies, {{0, "00"}, {1, "01"}, {3, "03"}, {5, "05"}, {7, "07"}, {10, "10"}, {15, "15"}}, "15+") +
            "_times");
        const char* names[] = {"one", "two", "three", "four", "five"};
        for (size_t i = 0; i < 5; ++i) {
            const float uses = static_cast<float>(log.skills[i]);
            FIRhelper::logEvent(
                std::string("click_skill_") + names[i] + "_" +
                Bucket(uses,
                       {{0, "00"}, {1, "01"}, {5, "05"}, {10, "10"}, {15, "15"}, {20, "20"}, {25, "25"}, {30, "30"}},
                       "30+") +
                "_times_in_section");
        }
        FIRhelper::logEvent("click_rope_shooter_" +
                            Bucket(static_cast<float>(log.useRopeShooter),
                                   {{0, "00"}, {1, "01"}, {5, "05"}, {10, "10"}, {15, "15"}, {20, "20"}}, "20+") +
                            "_times_in_section");
        FIRhelper::logEvent("click_transform_to_car_" +
                            Bucket(static_cast<float>(log.transformation),
                                   {{0, "00"}, {1, "01"}, {3, "03"}, {5, "05"}, {7, "07"}, {10, "10"}}, "10+") +
                            "_times_in_section");
        // Only sections that were sent are counted; an extra mission skips this whole block.
        ++ReportedSectionsOfWorld();
    }
    // Cleared in both modes, otherwise the next Awake would take this finished section for one cut
    // short.
    engine::Settings::SetString(GameLogKey, "");
    // Stops Update, which would otherwise go on storing the ended section under the key just
    // cleared.
    startCollectLog = false;
}

void TransformerLogHelpler::UseSkill(int skillIndex) {
    TransformerLogHelpler* live = Instance();
    if (live == nullptr) return;
    if (skillIndex < 1 || skillIndex > 5) {
        engine::Log::Warning("TransformerLogHelpler: no skill slot " + std::to_string(skillIndex));
        return;
    }
    if (live->log.skills.size() < 5) live->log.skills.resize(5, 0);
    // Slots count from 1 and the list from 0, so slot 1 adds to element 0.
    live->log.skills[static_cast<size_t>(skillIndex - 1)] += 1;
}

void TransformerLogHelpler::UseRopeShooter() {
    TransformerLogHelpler* live = Instance();
    if (live == nullptr) return;
    live->log.useRopeShooter += 1;
}

void TransformerLogHelpler::UseTransformation() {
    TransformerLogHelpler* live = Instance();
    if (live == nullptr) return;
    live->log.transformation += 1;
    // LogTransformToRobot measures from this stamp, so this call has to come before it.
    live->log.transformToCarTimeInSeconds = engine::Time::RealtimeSinceStartup();
}

void TransformerLogHelpler::LogDieTime() {
    TransformerLogHelpler* live = Instance();
    if (live == nullptr) return;
    live->log.totalDiesTimes += 1;
    const float now = engine::Time::RealtimeSinceStartup();
    const float minutes = (now - live->log.refreshTimeInSeconds) / 60.0f;
    const char* prefix = live->gameMode == GameMode::ExtraMission ? "level_extar_mission_die_in_" : "free_mode_die_in_";
    services::FIRhelper::logEvent(prefix + Minutes(minutes) + "_mins");
    // Restarted only after the minutes have been taken, so the next death measures its own life
    // alone.
    live->log.refreshTimeInSeconds = now;
}

void TransformerLogHelpler::LogTransformToRobot() {
    TransformerLogHelpler* live = Instance();
    if (live == nullptr) return;
    const float asCar = engine::Time::RealtimeSinceStartup() - live->log.transformToCarTimeInSeconds;
    // Adds the whole span since the last UseTransformation and leaves the stamp as it is, so each
    // change back to robot needs one UseTransformation before it.
    live->log.playAsCarTimeInSeconds += asCar;
    const char* prefix =
        live->gameMode == GameMode::ExtraMission ? "level_extra_mission_play_as_car_in_" : "free_mode_play_as_car_in_";
    services::FIRhelper::logEvent(prefix + Minutes(asCar / 60.0f) + "_mins");
}

void TransformerLogHelpler::LogShowSecondChance() {
    TransformerLogHelpler* live = Instance();
    if (live == nullptr) return;
    // Reads the life's start without moving it, so a later LogDieTime still measures the full
    // life. Called after LogDieTime, it measures from that death.
    const float minutes = (engine::Time::RealtimeSinceStartup() - live->log.refreshTimeInSeconds) / 60.0f;
    const char* prefix = live->gameMode == GameMode::ExtraMission ? "level_extra_mission_second_chance_in_"
                                                                  : "free_mode_second_chance_in_";
    services::FIRhelper::logEvent(prefix + Minutes(minutes) + "_mins");
}

std::string TransformerLogHelpler::GetTotalPlayAsCarTime() const {
    const float minutes = log.playAsCarTimeInSeconds / 60.0f;
    if (minutes < 0.1f) return "00";
    // Exclusive here, unlike in Minutes: exactly 1 minute falls through to "03". A total of 30 s
    // gives "01", 90 s gives "03" and 4 minutes go on to Minutes for "05".
    if (minutes < 1) return "01";
    if (minutes <= 3) return "03";
    return Minutes(minutes);
}

}  // namespace game::missions
