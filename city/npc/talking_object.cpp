/*
 * Plays an NPC's spoken phrases, with one cooldown shared by all phrase types. The parent NPC is
 * looked up once and decides whether a greeting is possible.
 */
#include "city/npc/talking_object.h"

#include "city/npc/base_npc.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

namespace game::city {

BaseNPC* TalkingObject::ParentNPC() {
    if (!parentLookedUp) {
        // Set before the search, so a failed lookup is remembered too and later calls return null
        // without searching again.
        parentLookedUp = true;
        parentNPC.Reset(GetGameObject().GetComponentInParent<BaseNPC>(true));
    }
    return parentNPC.Get();
}

bool TalkingObject::IsGreetingAvaible() {
    const BaseNPC* body = ParentNPC();
    return body != nullptr && body->CurrentControllerType() == NPCControllerType::Simple;
}

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    const float now = engine::Time::ScaledTime();
    if (now < nextAvaibleTalkTime) return;
    for (const Phrase& phrase : Phrases) {
        if (phrase.Type != type) continue;
        // Only the first phrase of the type is considered. An empty one, or an unset clip below,
        // ends the call without starting a cooldown.
        if (phrase.Clips.empty()) return;
        engine::Random& random = engine::World::Current().random;
        const core::AudioClip& clip =
            phrase.Clips[static_cast<size_t>(random.Range(0, static_cast<int>(phrase.Clips.size())))];
        if (!clip.IsSet()) return;
        float cooldown = clip.length;
        // A failed roll still costs time: a 3 s clip blocks talking for 3 s unsaid and 6 s when
        // the roll succeeds.
        if (random.Value() <= phrase.ChanceToProc) {
            if (core::AudioPlayback* playback = core::AudioPlayback::Current()) {
                playback->PlayOneShot(GetGameObject(), clip, 1);
            }
            cooldown *= SuccessfulPhraseCooldownCounter;
        }
        nextAvaibleTalkTime = now + cooldown;
        return;
    }
}

}  // namespace game::city
