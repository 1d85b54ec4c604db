#include "city/npc/talking_object.h"

#include "city/npc/base_npc.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

namespace game::city {

bool TalkingObject::IsGreetingAvaible() const {
    const BaseNPC* body = npc.Get();
    return body != nullptr && body->CurrentControllerType == NPCControllerType::Simple;
}

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    const float now = engine::Time::ScaledTime();
    if (now < nextTalkTime) return;
    for (const Phrase& phrase : phrases) {
        if (phrase.type != type) continue;
        if (phrase.clips.empty()) return;
        engine::Random& random = engine::World::Current().random;
        const core::AudioClip& clip =
            phrase.clips[static_cast<size_t>(random.Range(0, static_cast<int>(phrase.clips.size())))];
        const bool play = random.Value() <= phrase.chance;
        if (play) {
            if (core::AudioPlayback* playback = core::AudioPlayback::Current())
                playback->PlayOneShot(GetGameObject(), clip, 1);
        }
        nextTalkTime = now + clip.length * (play ? 2.0f : 1.0f);
        return;
    }
}

}  // namespace game::city
