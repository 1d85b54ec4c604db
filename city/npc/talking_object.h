#pragma once

#include <vector>

#include "core/audio/audio_playback.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::city {

class BaseNPC;

enum class PhraseType { Greeting = 0, Alarm = 1, RunOut = 2, Attack = 3 };

// What an NPC says: phrases of each kind, each a set of clips with a chance to be said.
class TalkingObject : public engine::Behaviour {
public:
    struct Phrase {
        PhraseType type = PhraseType::Greeting;
        std::vector<core::AudioClip> clips;
        float chance = 1;
    };

    using Behaviour::Behaviour;

    // While the NPC walks quietly (its simple controller runs).
    bool IsGreetingAvaible() const;
    // Not before the next allowed time: a random clip of the first phrase of the kind, with the
    // phrase's chance; talking is blocked for the clip's length (twice it when it played).
    void TalkPhraseOfType(PhraseType type);

    engine::Ref<BaseNPC> npc;
    std::vector<Phrase> phrases;
    float nextTalkTime = 0;
};

}  // namespace game::city
