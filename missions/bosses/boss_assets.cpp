/*
 * Builds boss behaviour graphs from json and keeps them by path. The row structs read and check
 * the text, AIGraph::FromJson turns the rows into linked states, and BossAssets holds the finished
 * graphs and the player decisions shared by name. Bosses that load the same path get the same
 * graph with its actions and decisions, so anything changed in one of those is changed for them
 * all.
 */
#include "missions/bosses/boss_assets.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "missions/bosses/boss_actions.h"
#include "missions/bosses/boss_decisions.h"

namespace game::missions {

namespace {

// Returns the base type, so makers of different classes share one function type and fit in one
// table.
template <class T, class Base>
std::shared_ptr<Base> Make() {
    return std::make_shared<T>();
}

struct ActionKind {
    const char* type;
    std::shared_ptr<Action> (*make)();
};
// A new action needs a row here whose name is the json's "type"; without it, a graph that uses the
// action is refused as a whole.
constexpr ActionKind kActionKinds[] = {
    {"PatrolAction", &Make<PatrolAction, Action>}, {"ChaseAction", &Make<ChaseAction, Action>},
    {"WalkToPoint", &Make<WalkToPoint, Action>},   {"RotateToChaserAction", &Make<RotateToChaserAction, Action>},
    {"AttackAction", &Make<AttackAction, Action>},
};

struct DecisionKind {
    const char* type;
    std::shared_ptr<Decision> (*make)();
};
constexpr DecisionKind kDecisionKinds[] = {
    {"HealthLowerThanDecision", &Make<HealthLowerThanDecision, Decision>},
    {"RangeDecision", &Make<RangeDecision, Decision>},
    {"TimeOverStateDesition", &Make<TimeOverStateDesition, Decision>},
};
// Kept out of the table because this decision is shared by asset name, not made anew for each row.
constexpr const char* kPlayerDecision = "SelectPlayerTransformDecision";

// {"type", then the action's own fields}; an unknown type refuses the entry.
struct ActionRow {
    std::shared_ptr<Action> action;

    void Visit(engine::Fields& f) {
        std::string type;
        f.Required("type", type);
        for (const ActionKind& kind : kActionKinds) {
            if (type == kind.type) action = kind.make();
        }
        if (action == nullptr) {
            // A missing type has already been refused by Required, so this message is left for a
            // type that is present but unknown.
            if (!f.Refused()) f.Reject("type", "unknown action \"" + type + "\"");
            return;
        }
        // The action reads its own settings from the same json object that held the type.
        action->Visit(f);
    }
};

// {"type", then the decision's own fields}. An unknown type is kept as no decision, which
// always answers false.
struct DecisionRow {
    std::shared_ptr<Decision> decision;
    // The shared player decision is named, and taken once the whole entry has been read.
    std::optional<std::string> playerAsset;

    void Visit(engine::Fields& f) {
        std::string type;
        f.Required("type", type);
        if (type == kPlayerDecision) {
            // The name used when the row gives no "asset". The decision field stays null on this
            // path, so FromJson has to look at playerAsset first.
            playerAsset = "PlayerTransform";
            f("asset", *playerAsset);
            return;
        }
        for (const DecisionKind& kind : kDecisionKinds) {
            if (type == kind.type) decision = kind.make();
        }
        if (decision != nullptr) {
            decision->Visit(f);
        } else if (!f.Refused()) {
            engine::Log::Warningf("{}: unknown decision \"{}\"; its transition always answers false", f.PlaceOf("type"),
                                  type);
        }
    }
};

struct TransitionRow {
    // Empty when the transition names no decision; FromJson then leaves the transition's decision
    // unset.
    std::optional<DecisionRow> decision;
    std::string truePort;
    std::string falsePort;

    void Visit(engine::Fields& f) {
        f("decision", decision);
        f("truePort", truePort);
        f("falsePort", falsePort);
    }
};

struct StateRow {
    std::string name;
    std::vector<ActionRow> actions;
    std::vector<TransitionRow> transitions;
    // Port name to the state at its other end (null: unconnected).
    std::map<std::string, std::optional<std::string>> ports;

    void Visit(engine::Fields& f) {
        f.Required("name", name);
        f.Rows("actions", actions);
        f.Rows("transitions", transitions);
        f("ports", ports);
    }
};

struct GraphRow {
    std::string start;
    std::vector<StateRow> states;

    void Visit(engine::Fields& f) {
        f("start", start);
        // States are required here, while a missing start passes and is reported at the end of
        // FromJson.
        if (!f.Rows("states", states) && !f.Refused()) f.Reject("states", "no states");
    }
};

}  // namespace

// {"start": state, "states": [{"name", "actions": [{"type", fields}],
//   "transitions": [{"decision": {"type", fields}, "truePort", "falsePort"}],
//   "ports": {port: connected node or null}}]}
std::shared_ptr<AIGraph> AIGraph::FromJson(const engine::Json& json, std::string_view place) {
    GraphRow row;
    std::string refusal;
    // The rows are read in full before anything is built, so one refused entry drops the graph
    // without leaving a partial one.
    if (!engine::ReadRow(json, row, place, &refusal)) {
        engine::Log::Error(refusal + "; the graph is not loaded");
        return nullptr;
    }
    auto graph = std::make_shared<AIGraph>();
    // The states are created and named before any transition is linked, so a transition can lead
    // to a later state or back to its own. They keep the order of the rows, and the next loop
    // relies on this when it pairs them by index.
    for (const StateRow& node : row.states) {
        auto state = std::make_unique<State>();
        state->name = node.name;
        graph->states.push_back(std::move(state));
    }
    for (size_t i = 0; i < row.states.size(); ++i) {
        const StateRow& node = row.states[i];
        State& state = *graph->states[i];
        for (const ActionRow& action : node.actions) state.actions.push_back(action.action);
        for (const TransitionRow& t : node.transitions) {
            State::Transition transition;
            if (t.decision) {
                // Asked for after the last point where the file can be refused, so a refused graph
                // adds nothing to the shared player decisions.
                transition.decision = t.decision->playerAsset
                                          ? BossAssets::Instance().PlayerDecision(*t.decision->playerAsset)
                                          : t.decision->decision;
            }
            transition.truePortName = t.truePort;
            transition.falsePortName = t.falsePort;
            // A port leads to the state at its other end; unconnected or not a state: empty.
            auto follow = [&](const std::string& port) -> const State* {
                // at throws when the port is not listed, so follow may be called only after the
                // contains test below.
                const std::optional<std::string>& to = node.ports.at(port);
                return to ? graph->FindState(*to) : nullptr;
            };
            // Both ports must be listed, or neither side is linked. With ports {"yes": "Chase",
            // "no": null}, a transition on "yes" and "no" leads to the state Chase when true and
            // to no state when false.
            if (node.ports.contains(transition.truePortName) && node.ports.contains(transition.falsePortName)) {
                transition.trueState = follow(transition.truePortName);
                transition.falseState = follow(transition.falsePortName);
            } else {
                engine::Log::Warningf("boss graph: state '{}' has no port '{}' or '{}', the transition leads nowhere",
                                      state.name, transition.truePortName, transition.falsePortName);
            }
            // Added even when its ports were not found, so the transitions keep the number and
            // order of the file.
            state.transitions.push_back(std::move(transition));
        }
    }
    // The graph is returned even when the name matches no state, so a caller can hold a graph
    // whose m_StartState is null.
    graph->m_StartState = graph->FindState(row.start);
    if (graph->m_StartState == nullptr) engine::Log::Error("boss graph: no start state, the boss stands still");
    return graph;
}

// Goes through the cache, so loading a path again gives the same object, or the same null.
std::shared_ptr<AIGraph> AIGraph::Load(std::string_view path) {
    return BossAssets::Instance().Graph(path);
}

BossAssets& BossAssets::Instance() {
    return engine::Instance<BossAssets>::Require();
}

BossAssets* BossAssets::InstanceOrNull() {
    return engine::Instance<BossAssets>::GetIfMade();
}

bool BossAssets::InstanceExists() {
    return engine::Instance<BossAssets>::Exists();
}

std::shared_ptr<AIGraph> BossAssets::Graph(std::string_view path) {
    // A graph that cannot be read is kept as null too, so every boss after the first is
    // refused without a second report.
    if (auto it = graphs.find(path); it != graphs.end()) return it->second;
    std::shared_ptr<AIGraph> graph;
    // The path is also handed to FromJson as the place to name in its messages.
    if (auto json = engine::World::Current().resources.LoadJson(path)) {
        graph = AIGraph::FromJson(*json, path);
    } else {
        engine::Log::Errorf("boss graph '{}' cannot be read", path);
    }
    // The key is copied into a string, because path is a view whose text may not outlive the call.
    graphs.emplace(std::string(path), graph);
    return graph;
}

// The same name gives the same object across graphs: two rows without an "asset" both receive the
// decision kept as "PlayerTransform". It is made at the first request.
std::shared_ptr<SelectPlayerTransformDecision> BossAssets::PlayerDecision(std::string_view name) {
    if (auto it = playerDecisions.find(name); it != playerDecisions.end()) return it->second;
    auto decision = std::make_shared<SelectPlayerTransformDecision>();
    playerDecisions.emplace(std::string(name), decision);
    return decision;
}

}  // namespace game::missions
