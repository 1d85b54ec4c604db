/*
 * Detects super kicks and skill starts by watching cooldown timers jump upwards, since they
 * otherwise run down. AfterFrame works on the hero remembered from the previous call, refreshes
 * its cached components when needed, and then compares each timer with its last value. Kicked
 * props wait in a list until they come loose. Write adds the loaded hero, ability slots and free
 * uses, read at that moment.
 */
#include "app/recorders/heroes_recorder.h"

#include <algorithm>
#include <ostream>

#include "combat/heroes/player_ability_manager.h"
#include "combat/heroes/super_kick.h"
#include "combat/skills/player_character_skill.h"
#include "combat/skills/player_skill_controller.h"
#include "core/world/pseudo_dynamic_object.h"
#include "engine/core/game_object.h"
#include "engine/json/fields.h"
#include "items_shop/items/game_item_ability.h"
#include "player/body/player.h"

namespace app {

void HeroesRecorder::AfterFrame(RecorderContext& context) {
    game::player::Player* body = heroBefore_.Get();
    // Stored before the early return, so a newly found hero is examined from the next call on. The
    // first call therefore only remembers.
    heroBefore_ = context.hero;
    if (body == nullptr) return;
    // A new hero (a later city) brings its own kick and skill timers, restored from the profile:
    // they are where counting starts, not starts themselves.
    const bool fresh = timersOf_.Get() != body;
    timersOf_.Reset(body);
    if (fresh || !kick_) kick_.Reset(body->GetGameObject().GetComponentInChildren<game::combat::SuperKick>(true));
    if (auto* kick = kick_.Get()) {
        if (fresh) lastKickTimer_ = kick->kickTimer;
        // A press sets the cooldown to its full length.
        if (kick->kickTimer > lastKickTimer_ + 0.5f) {
            ++kicks_;
            engine::GameObject* target = kick->lastTarget.Get();
            kicked_.push_back(target != nullptr ? target->Name() : std::string("nothing"));
            auto* prop = target != nullptr ? target->GetComponent<game::core::PseudoDynamicObject>() : nullptr;
            if (prop != nullptr) kickedProps_.emplace_back(prop);
        }
        // Following the timer down every frame makes one reset count once and sets the base for
        // the next press.
        lastKickTimer_ = kick->kickTimer;
    }
    // A prop may come loose frames after the kick, so it stays listed until it turns dynamic.
    // Erasing already yields the next iterator, which is why only the other branch advances.
    for (auto prop = kickedProps_.begin(); prop != kickedProps_.end();) {
        if (*prop && (*prop)->IsDynamic()) {
            ++kickedLoose_;
            prop = kickedProps_.erase(prop);
        } else {
            ++prop;
        }
    }
    if (fresh || !skillController_)
        skillController_.Reset(body->GetGameObject().GetComponent<game::combat::PlayerSkillController>());
    const game::combat::PlayerSkillController* skills = skillController_.Get();
    engine::Transform* root = skills != nullptr ? skills->Skill_Root.Get() : nullptr;
    if (root == nullptr) return;
    // The component search is repeated only when the root, its direct child count or a cached
    // skill has changed. The check for empty references also guarantees that the loop below can
    // use every skill without a null test.
    if (root != skillRoot_.Get() || root->ChildCount() != skillRootChildren_ ||
        std::any_of(skills_.begin(), skills_.end(), [](const Skill& s) { return !s.skill; })) {
        skillRoot_.Reset(root);
        skillRootChildren_ = root->ChildCount();
        skills_.clear();
        // Last cooldowns are kept by skill name outside this list, so rebuilding it does not make
        // running skills look newly started. The list holds pointers to those values, so
        // lastCooldown_ must keep its elements in place when others are added.
        for (auto* skill : root->GetGameObject().GetComponentsInChildren<game::combat::PlayerCharacterSkill>(true))
            skills_.push_back(
                {engine::Ref<game::combat::PlayerCharacterSkill>(skill), &lastCooldown_[skill->SkillName()]});
    }
    for (const Skill& s : skills_) {
        const game::combat::PlayerCharacterSkill* skill = s.skill.Get();
        float& last = *s.lastCooldown;
        // For a new hero the cooldown is only recorded; from then on a rise of more than 0.5
        // counts as a start.
        if (!fresh && skill->cooldown > last + 0.5f) ++skillStarts_[skill->SkillName()];
        last = skill->cooldown;
    }
}

void HeroesRecorder::Write(const RecorderContext& context, engine::Json& s) const {
    engine::Json heroes = engine::Json::object();
    const game::player::Player* heroBody = context.hero.Get();
    const engine::GameObject* model = heroBody != nullptr ? heroBody->rootModel.Get() : nullptr;
    std::string heroName = model != nullptr ? model->Name() : std::string("none");
    // Cuts the suffix given to instantiated objects, and whatever follows it: "Hero(Clone)"
    // becomes "Hero".
    if (const size_t clone = heroName.find("(Clone)"); clone != std::string::npos) heroName.erase(clone);
    heroes["loaded"] = heroName;
    engine::Json activeSlots = engine::Json::array(), passiveSlots = engine::Json::array();
    // Empty slots are written as empty strings, so a name's place in the array still matches its
    // slot.
    for (const auto& slot : game::combat::PlayerAbilityManager::ActiveAbilities())
        activeSlots.push_back(slot ? slot->ShopVariables.Name : std::string());
    for (const auto& slot : game::combat::PlayerAbilityManager::PasiveAbilities())
        passiveSlots.push_back(slot ? slot->ShopVariables.Name : std::string());
    heroes["abilities"] = {{"active", activeSlots}, {"passive", passiveSlots}};
    heroes["kicks"] = kicks_;
    heroes["kicked"] = kicked_;
    heroes["propsKickedLoose"] = kickedLoose_;
    int started = 0;
    engine::Json starts = engine::Json::object();
    for (const auto& [name, count] : skillStarts_) {
        starts[name] = count;
        started += count;
    }
    heroes["skills"] = starts;
    heroes["skillsStarted"] = started;
    // Looked up afresh from the context's hero, because the cached controller belongs to the hero
    // of the previous frame. Without a controller the summary shows 0 free uses and a closed
    // window.
    const auto* skills =
        heroBody != nullptr ? heroBody->GetGameObject().GetComponent<game::combat::PlayerSkillController>() : nullptr;
    heroes["freeSkillsLeft"] = skills != nullptr ? skills->RemainFreeSkillsCount() : 0;
    heroes["freeWindow"] = skills != nullptr && skills->FreeToUse();
    s["heroes"] = heroes;
}

void HeroesRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& hs = s["heroes"];
    out << "  heroes: " << hs["loaded"].get<std::string>() << " loaded with " << hs["abilities"].dump() << "; "
        << hs["kicks"] << " kicks " << hs["kicked"].dump() << ", " << hs["propsKickedLoose"] << " props kicked loose; "
        << hs["skillsStarted"] << " skills " << hs["skills"].dump() << ", " << hs["freeSkillsLeft"] << " free uses left"
        << (hs["freeWindow"].get<bool>() ? ", free window open" : "") << "\n";
}

}  // namespace app
