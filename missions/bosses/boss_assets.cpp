#include "missions/bosses/boss_assets.h"

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "missions/bosses/boss_actions.h"
#include "missions/bosses/boss_decisions.h"

namespace game::missions {

namespace {

std::shared_ptr<Action> MakeAction(const engine::Json& json) {
    const std::string type = json.value("type", std::string());
    if (type == "PatrolAction") return std::make_shared<PatrolAction>();
    if (type == "ChaseAction") return std::make_shared<ChaseAction>();
    if (type == "WalkToPoint") {
        auto action = std::make_shared<WalkToPoint>();
        action->indexLevelPoint = json.value("indexLevelPoint", action->indexLevelPoint);
        return action;
    }
    if (type == "RotateToChaserAction") {
        auto action = std::make_shared<RotateToChaserAction>();
        action->turnSpeed = json.value("turnSpeed", action->turnSpeed);
        return action;
    }
    if (type == "AttackAction") {
        auto action = std::make_shared<AttackAction>();
        action->indexWeapon = json.value("indexWeapon", action->indexWeapon);
        action->stopMove = json.value("stopMove", action->stopMove);
        action->rotateToTarget = json.value("rotateToTarget", action->rotateToTarget);
        return action;
    }
    engine::Log::Warningf("boss graph: unknown action '{}' skipped", type);
    return nullptr;
}

std::shared_ptr<Decision> MakeDecision(const engine::Json& json) {
    const std::string type = json.value("type", std::string());
    if (type == "HealthLowerThanDecision") {
        auto decision = std::make_shared<HealthLowerThanDecision>();
        decision->value = json.value("value", decision->value);
        return decision;
    }
    if (type == "RangeDecision") {
        auto decision = std::make_shared<RangeDecision>();
        decision->range = json.value("range", decision->range);
        return decision;
    }
    if (type == "TimeOverStateDesition") {
        auto decision = std::make_shared<TimeOverStateDesition>();
        decision->time = json.value("time", decision->time);
        return decision;
    }
    if (type == "SelectPlayerTransformDecision")
        return BossAssets::Instance().PlayerDecision(json.value("asset", std::string("PlayerTransform")));
    engine::Log::Warningf("boss graph: unknown decision '{}', its transition always answers false", type);
    return nullptr;
}

}  // namespace

// {"start": state, "states": [{"name", "actions": [{"type", fields}],
//   "transitions": [{"decision": {"type", fields}, "truePort", "falsePort"}],
//   "ports": {port: connected node or null}}]}
std::shared_ptr<AIGraph> AIGraph::FromJson(const engine::Json& json) {
    if (!json.is_object() || !json.contains("states") || !json["states"].is_array()) {
        engine::Log::Error("boss graph: no states");
        return nullptr;
    }
    auto graph = std::make_shared<AIGraph>();
    for (const engine::Json& node : json["states"]) {
        auto state = std::make_unique<State>();
        state->name = node.value("name", std::string());
        graph->states.push_back(std::move(state));
    }
    for (size_t i = 0; i < graph->states.size(); ++i) {
        const engine::Json& node = json["states"][i];
        State& state = *graph->states[i];
        if (node.contains("actions")) {
            for (const engine::Json& a : node["actions"]) {
                if (auto action = MakeAction(a)) state.actions.push_back(std::move(action));
            }
        }
        const engine::Json ports = node.value("ports", engine::Json::object());
        if (!node.contains("transitions")) continue;
        for (const engine::Json& t : node["transitions"]) {
            State::Transition transition;
            if (t.contains("decision")) transition.decision = MakeDecision(t["decision"]);
            transition.truePortName = t.value("truePort", std::string());
            transition.falsePortName = t.value("falsePort", std::string());
            // A port leads to the state at its other end; unconnected or not a state: empty.
            auto follow = [&](const std::string& port) -> const State* {
                const engine::Json& to = ports[port];
                return to.is_string() ? graph->FindState(to.get<std::string>()) : nullptr;
            };
            if (ports.contains(transition.truePortName) && ports.contains(transition.falsePortName)) {
                transition.trueState = follow(transition.truePortName);
                transition.falseState = follow(transition.falsePortName);
            } else {
                engine::Log::Warningf("boss graph: state '{}' has no port '{}' or '{}', the transition leads nowhere",
                                      state.name, transition.truePortName, transition.falsePortName);
            }
            state.transitions.push_back(std::move(transition));
        }
    }
    graph->m_StartState = graph->FindState(json.value("start", std::string()));
    if (graph->m_StartState == nullptr) engine::Log::Error("boss graph: no start state, the boss stands still");
    return graph;
}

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
    if (auto it = graphs.find(path); it != graphs.end()) return it->second;
    std::shared_ptr<AIGraph> graph;
    if (auto json = engine::World::Current().resources.LoadJson(path)) graph = AIGraph::FromJson(*json);
    if (!graph) {
        engine::Log::Errorf("boss graph '{}' cannot be read", path);
        return nullptr;
    }
    graphs.emplace(std::string(path), graph);
    return graph;
}

std::shared_ptr<SelectPlayerTransformDecision> BossAssets::PlayerDecision(std::string_view name) {
    if (auto it = playerDecisions.find(name); it != playerDecisions.end()) return it->second;
    auto decision = std::make_shared<SelectPlayerTransformDecision>();
    playerDecisions.emplace(std::string(name), decision);
    return decision;
}

}  // namespace game::missions
