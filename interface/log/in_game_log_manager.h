#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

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
    Collect = 14,
    NegativeMoney = 15
};

// The HUD's message log: short coloured one-line notices, queued by every caller and shown one
// by one at least StartedShowTime apart, each for MessageLifeTime, at most MaxMessageCount - 1 on
// screen between frames. Lines are pooled text objects: a burst of pickups reuses the same few.
class InGameLogManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The live log; throws "InGameLogManager is not initialized" when there is none.
    static InGameLogManager* Instance();
    static InGameLogManager* InstanceOrNull() { return engine::Instance<InGameLogManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<InGameLogManager>::Exists(); }

    // Queues one line in the type's format and colour; dropped while the panel is hidden.
    void RegisterNewMessage(MessageType messageType, const std::string& specificString);
    // A queued line would be shown on the next frame.
    bool LogFree() const;

    // Every line accepted since the log was made, oldest first (what the player was told).
    const std::vector<std::string>& Queued() const { return accepted; }
    // Lines shown so far.
    int32_t ShownCount() const { return shownCount; }
    // Lines waiting and lines on screen now.
    size_t WaitingCount() const { return messageStack.size(); }
    size_t ShowedCount() const { return showedMessage.size(); }
    const engine::Text* ShowedLine(size_t index) const { return showedMessage[index].Get(); }

    // --- Scene data ----------------------------------------------------------------------
    // The line template, taken from the pool; without one a plain text is made per line.
    engine::Prefab TextSample;
    // The panel the lines go under; the log is off while it is inactive (without one, lines
    // are only recorded).
    engine::Ref<engine::GameObject> InGameLogPanel;
    // A new line takes its anchored position.
    engine::Ref<engine::RectTransform> StartTextPosition;
    int32_t MaxMessageCount = 4;
    float StartedShowTime = 0.5f;
    float MessageLifeTime = 3;

    // The formats ("{0}" stands for the caller's text) and colours by type.
    const std::map<MessageType, std::string> messagePresets{{MessageType::Money, "{0} money"},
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
                                                            {MessageType::Collect, "+{0}"},
                                                            {MessageType::NegativeMoney, "{0} money"}};
    const std::map<MessageType, engine::Color> colorPresets{
        {MessageType::Money, {0.8f, 1, 0.8f, 1}},      {MessageType::HealthPack, {1, 0.8f, 0.8f, 1}},
        {MessageType::Item, {0.7f, 0.4f, 0.7f, 1}},    {MessageType::Bullets, {0.8f, 0.8f, 0.8f, 1}},
        {MessageType::QuestItem, {0.8f, 0.8f, 1, 1}},  {MessageType::QuestStart, {1, 1, 0.8f, 1}},
        {MessageType::QuestFinished, {1, 1, 0.8f, 1}}, {MessageType::QuestFailed, {1, 0, 0, 1}},
        {MessageType::SitInCar, {1, 0.8f, 0.1f, 1}},   {MessageType::AddQuestTime, {1, 0.5f, 0.5f, 1}},
        {MessageType::RadioName, {0, 0.5f, 1, 1}},     {MessageType::Enegry, {1, 0.5f, 1, 1}},
        {MessageType::Experience, {0, 0.8f, 0, 1}},    {MessageType::Gems, {1, 1, 1, 1}},
        {MessageType::Collect, {1, 1, 1, 1}},          {MessageType::NegativeMoney, {1, 0, 0, 1}}};

protected:
    void Awake() override { engine::Instance<InGameLogManager>::Claim(*this); }
    void Update() override;

private:
    engine::Text* TakeLine();
    // Waits the line's life, then removes it.
    engine::Routine RemoveRoutine(engine::Ref<engine::Text> line);
    // Out of the shown lines and the routine list, back to the pool.
    void RemoveNow(engine::Text* line);
    bool HasRoutine(const engine::Text* line) const;

    float lastMessageShowedTime = 0;
    std::vector<std::pair<engine::Ref<engine::Text>, engine::RoutineHandle>> coroutineList;
    std::deque<engine::Ref<engine::Text>> messageStack;
    std::vector<engine::Ref<engine::Text>> showedMessage;
    std::vector<std::string> accepted;
    int32_t shownCount = 0;
};

}  // namespace game::interface
