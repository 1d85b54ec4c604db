#pragma once

#include <vector>

#include "core/audio/audio_playback.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::city {

class BaseNPC;

enum class PhraseType { Greeting = 0, Alarm = 1, RunOut = 2, Attack = 3 };

// What an NPC says: phrases of each kind, each a set of clips with a chance to be said, played
// on the object's audio source.
class TalkingObject : public engine::Behaviour {
public:
    static constexpr float SuccessfulPhraseCooldownCounter = 2;

    struct Phrase {
        PhraseType Type = PhraseType::Greeting;
        // An unnamed clip is an empty slot.
        std::vector<core::AudioClip> Clips;
        float ChanceToProc = 1;
    };

    using Behaviour::Behaviour;

    // While the owning NPC walks quietly (its simple controller runs).
    bool IsGreetingAvaible();
    // Not before the next allowed time: a random clip of the first phrase of the kind, said with
    // the phrase's chance; talking then waits the clip's length, twice it when it was said.
    void TalkPhraseOfType(PhraseType type);

    std::vector<Phrase> Phrases;
    float nextAvaibleTalkTime = 0;

private:
    // The NPC among the parents, looked up on first use.
    BaseNPC* ParentNPC();

    engine::Ref<BaseNPC> parentNPC;
    bool parentLookedUp = false;
};

}  // namespace game::city
