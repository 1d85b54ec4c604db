#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_fwd.h"
#include "engine/math/types.h"

namespace game::missions {

class StateController;

// One step a boss state runs every frame (patrol, chase, turn, attack).
class Action {
public:
    virtual ~Action() = default;
    virtual void Act(StateController& controller) = 0;
    // The action's own fields, as the graph's text gives them.
    virtual void Visit(engine::Fields&) {}
};

// A question a transition asks (health below, in range, time over, player found).
class Decision {
public:
    virtual ~Decision() = default;
    virtual bool Decide(StateController& controller) = 0;
    // The decision's own fields, as the graph's text gives them.
    virtual void Visit(engine::Fields&) {}
};

// The marker type of the graph's ports.
struct Connection {};

// A node of a boss graph: actions run in order every frame, transitions tried in order.
class State {
public:
    struct Transition {
        std::shared_ptr<Decision> decision;
        // Either may be empty: the next transition is tried then.
        const State* trueState = nullptr;
        const State* falseState = nullptr;
        std::string truePortName;
        std::string falsePortName;
    };

    std::string name;
    std::vector<std::shared_ptr<Action>> actions;
    std::vector<Transition> transitions;
    engine::Color sceneGizmoColor{0.5f, 0.5f, 0.5f, 1};

    void UpdateState(StateController& controller) const;
};

// The boss graph: its states and the one it starts in.
class AIGraph {
public:
    // A graph from its text: states with their actions, transitions by port name and the
    // ports' connections (see content/data/bosses). A bad state, action or transition is logged
    // with its place (under the name given) and left out; null (logged) when the graph itself
    // is unusable.
    static std::shared_ptr<AIGraph> FromJson(const engine::Json& json, std::string_view place = "boss graph");
    static std::shared_ptr<AIGraph> Load(std::string_view path);

    const State* FindState(std::string_view name) const;

    std::vector<std::unique_ptr<State>> states;
    const State* m_StartState = nullptr;
};

// Numbers of a boss's senses; only searchingTurnSpeed (attack turning) is used.
struct EnemyStats {
    float moveSpeed = 1;
    float lookRange = 40;
    float lookSphereCastRadius = 1;
    float searchDuration = 4;
    float searchingTurnSpeed = 120;
};

}  // namespace game::missions
