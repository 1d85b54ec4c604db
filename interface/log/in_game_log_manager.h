#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::interface {

enum class MessageType {
    Money = 0,
    HealthPack = 1,
    Item = 2,
    Bullets = 3,
    QuestItem = 4,
    QuestStart = 5,
    QuestFinished = 6,
    QuestFailed = 7,
    SitInCar = 8,
    AddQuestTime = 9,
    RadioName = 10,
    Enegry = 11,
    Experience = 12,
    Gems = 13,
    NegativeMoney = 15
};

// The HUD's message log. (So far: the lines queued for display while its panel shows.)
class InGameLogManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static InGameLogManager* Instance() { return engine::Instance<InGameLogManager>::Get(); }
    static InGameLogManager* InstanceOrNull() { return engine::Instance<InGameLogManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<InGameLogManager>::Exists(); }

    // While the log panel is active: the type's preset with the text, queued for display.
    void RegisterNewMessage(MessageType messageType, const std::string& specificString) {
        engine::GameObject* panel = LogPanel.Get();
        if (panel != nullptr && !panel->ActiveInHierarchy()) return;
        std::string line = "{0}";
        if (auto preset = Presets.find(messageType); preset != Presets.end()) line = preset->second;
        if (size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, specificString);
        queued.push_back(line);
    }
    const std::vector<std::string>& Queued() const { return queued; }

    // The panel that shows the lines; without one, every line is queued.
    engine::Ref<engine::GameObject> LogPanel;
    // Text presets by type (scene data); "{0}" stands for the message's text.
    std::map<MessageType, std::string> Presets{{MessageType::Money, "{0} money"},
                                               {MessageType::HealthPack, "+{0}HP"},
                                               {MessageType::Item, "{0}"},
                                               {MessageType::Bullets, "{0} ammo"},
                                               {MessageType::QuestItem, "{0}"},
                                               {MessageType::QuestStart, "'{0}' starting."},
                                               {MessageType::QuestFinished, "'{0}' complete!"},
                                               {MessageType::QuestFailed, "'{0}' failed!"},
                                               {MessageType::SitInCar, "{0}"},
                                               {MessageType::AddQuestTime, "+{0} seconds"},
                                               {MessageType::RadioName, "{0}"},
                                               {MessageType::Enegry, "+{0} enegry"},
                                               {MessageType::Experience, "+{0} EXP"},
                                               {MessageType::Gems, "+{0} Gems"},
                                               {MessageType::NegativeMoney, "{0} money"}};

protected:
    void Awake() override { engine::Instance<InGameLogManager>::Claim(*this); }

private:
    std::vector<std::string> queued;
};

}  // namespace game::interface
