/*
 * Turns notices into text objects that pass through two lists: messageStack holds hidden lines
 * waiting their turn, and showedMessage holds those on screen. RegisterNewMessage fills the first,
 * and Update moves one line at a time to the second and starts its removal timer. A line leaves
 * through RemoveNow, either when its timer ends or when the screen is full. coroutineList ties
 * each line to its timer, so that an early removal can also stop it.
 */
#include "interface/log/in_game_log_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/pools/pool_manager.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"

namespace game::interface {

InGameLogManager* InGameLogManager::Instance() {
    InGameLogManager* live = engine::Instance<InGameLogManager>::Get();
    if (live == nullptr) throw std::runtime_error("InGameLogManager is not initialized");
    return live;
}

bool InGameLogManager::LogFree() const {
    // The comparison is strict and in scaled time: after a line shown at 10.0 with the default 0.5
    // gap, the next may follow on the first frame past 10.5.
    return engine::Time::ScaledTime() > lastMessageShowedTime + StartedShowTime;
}

void InGameLogManager::RegisterNewMessage(MessageType messageType, const std::string& specificString) {
    engine::GameObject* panel = InGameLogPanel.Get();
    // A hidden panel drops the notice before it is recorded, whereas a missing panel still lets it
    // into accepted below.
    if (panel != nullptr && !panel->ActiveInHierarchy()) return;
    std::string line = "{0}";
    if (auto preset = messagePresets.find(messageType); preset != messagePresets.end()) line = preset->second;
    // Replaces the first "{0}", three characters long, so HealthPack with "25" becomes "+25HP". A
    // type without a preset shows the caller's text alone.
    if (size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, specificString);
    accepted.push_back(line);
    if (panel == nullptr) return;
    engine::Text* text = TakeLine();
    if (text == nullptr) return;
    engine::Transform& transform = text->GetTransform();
    transform.SetParent(&panel->GetTransform(), false);
    transform.SetLocalScale({1, 1, 1});
    text->SetText(std::move(line));
    if (auto colour = colorPresets.find(messageType); colour != colorPresets.end()) text->color = colour->second;
    // The line stays hidden while it waits; Update activates it when its turn comes.
    text->GetGameObject().SetActive(false);
    messageStack.emplace_back(text);
}

// Needs a live InGameLogPanel, since the branch without a template creates the text under it.
// Returns null, after logging, when the object obtained has no text component.
engine::Text* InGameLogManager::TakeLine() {
    engine::GameObject* object = nullptr;
    if (TextSample.IsSet()) {
        if (core::PoolManager* pool = core::PoolManager::Instance())
            object = &pool->GetFromPool(TextSample);
        else
            object = engine::Instantiate(TextSample);
    } else {
        object = &engine::UiFactory::CreateText("LogLine", *InGameLogPanel, "").GetGameObject();
    }
    engine::Text* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
    if (text == nullptr) engine::Log::Error("InGameLogManager: the line template has no text");
    return text;
}

void InGameLogManager::Update() {
    const engine::GameObject* panel = InGameLogPanel.Get();
    if (panel == nullptr || !panel->ActiveInHierarchy()) return;
    const engine::RectTransform* start = StartTextPosition.Get();
    // An inactive start marker holds the queue back without losing it: waiting lines stay in
    // messageStack.
    if (start != nullptr && !start->GetGameObject().ActiveInHierarchy()) return;
    // Lines that went with their objects are forgotten.
    std::erase_if(messageStack, [](const engine::Ref<engine::Text>& line) { return !line; });
    if (!messageStack.empty() && LogFree()) {
        // Despite its name messageStack is a queue: lines are added at the back and taken from the
        // front.
        engine::Ref<engine::Text> line = messageStack.front();
        messageStack.pop_front();
        if (start != nullptr)
            engine::RectTransform::Of(line->GetGameObject()).SetAnchoredPosition(start->AnchoredPosition());
        line->GetGameObject().SetActive(true);
        // Must come before the timer starts, because RemoveRoutine ends at once for a line that is
        // not in showedMessage.
        showedMessage.push_back(line);
        ++shownCount;
        const engine::RoutineHandle removal = StartRoutine(RemoveRoutine(line));
        if (HasRoutine(line.Get())) {
            engine::Log::Warning("InGameLogManager: Unexpected logic, skipping message: " + line->GetText());
        } else {
            coroutineList.emplace_back(line, removal);
            lastMessageShowedTime = engine::Time::ScaledTime();
        }
    }
    // Reaching the limit already removes the oldest line. With the defaults and a steady queue,
    // lines appear at about 0, 0.5, 1 and 1.5 s; the fourth pushes the first out after 1.5 s
    // instead of its full 3.
    if (static_cast<int32_t>(showedMessage.size()) >= MaxMessageCount && !showedMessage.empty()) {
        engine::Text* oldest = showedMessage.front().Get();
        for (const auto& [line, routine] : coroutineList) {
            // The timer is stopped before RemoveNow forgets its handle; left running, it could
            // later remove the same pooled text while it shows another notice.
            if (line.Get() == oldest) StopRoutine(routine);
        }
        RemoveNow(oldest);
    }
}

engine::Routine InGameLogManager::RemoveRoutine(engine::Ref<engine::Text> line) {
    const bool shown = std::find(showedMessage.begin(), showedMessage.end(), line) != showedMessage.end();
    if (!shown) co_return;
    co_await engine::WaitForSeconds{MessageLifeTime};
    RemoveNow(line.Get());
}

bool InGameLogManager::HasRoutine(const engine::Text* line) const {
    return std::any_of(coroutineList.begin(), coroutineList.end(),
                       [line](const auto& entry) { return entry.first.Get() == line; });
}

void InGameLogManager::RemoveNow(engine::Text* line) {
    std::erase_if(showedMessage, [line](const engine::Ref<engine::Text>& shown) { return shown.Get() == line; });
    std::erase_if(coroutineList, [line](const auto& entry) { return entry.first.Get() == line; });
    // With null, the erasures above have already cleared the entries whose text is gone, and there
    // is no object left to return.
    if (line == nullptr) return;
    core::PoolManager* pool = core::PoolManager::InstanceOrNull();
    // An object the pool does not take back, such as a line made without a template, is destroyed
    // instead.
    if (pool == nullptr || !pool->ReturnToPool(&line->GetGameObject())) engine::Destroy(&line->GetGameObject());
}

}  // namespace game::interface
