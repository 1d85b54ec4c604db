/*
 * Holds a camera preset as named modes, each a table of typed parameters, and blends the values in
 * force toward the current mode's table. A subclass fills in its modes and ends with
 * FinishDefaults, which merges the stored JSON and puts Default in force. SetCameraMode chooses a
 * new goal, and TransitionStep moves the values there along a plan of pointers into the tables.
 * Changes to the set of modes or keys mark that plan stale, and the next step rebuilds it. Numbers
 * and vectors can be read blended, while flags, strings and selections come straight from a mode's
 * table.
 */
#include "camera_controls/camera/config.h"

#include <algorithm>
#include <cctype>

#include "core/persistence/dorvel_serializier.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/files/data_files.h"
#include "engine/json/fields.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"

namespace game::camera_controls {

namespace {

// A full copy, options of a selection included (Clone keeps only the index).
std::unique_ptr<Param> Copy(const Param& p) {
    std::unique_ptr<Param> copy = Param::Create(p.Type());
    copy->Deserialize(p.Serialize());
    return copy;
}

// Empty text counts as blank as well. The cast is needed because isspace is undefined for negative
// char values.
bool Blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

}  // namespace

// Puts Default in force without a blend: the old and the current values become the same. If there
// is no Default mode, both tables keep what they held.
void Config::LoadDefault() {
    currentMode = "Default";
    transitionTime = 0;
    if (const ParamTable* defaults = FindMode("Default")) {
        CopyParams(*defaults, currParams);
        CopyParams(*defaults, oldParams);
    }
    planDirty_ = true;
}

// The reference points into Params, and adding another mode may move the elements, so finish with
// it before the next call.
ParamTable& Config::NewModeTable(std::string name) {
    Params.push_back({std::move(name), ParamTable{}});
    planDirty_ = true;
    return Params.back().params;
}

void Config::FinishDefaults() {
    Transitions.clear();
    // The default times go in before the stored preset is read, so that its Transitions can
    // override them.
    for (const Mode& mode : Params) Transitions.emplace_back(mode.name, DefaultTransition);
    Deserialize(DefaultConfigPath());
    // The qualified call reaches the base version. A plain LoadDefault() would run the subclass's
    // override, which calls FinishDefaults again without end. It comes after Deserialize so the
    // values in force include the stored ones.
    Config::LoadDefault();
}

// Returns false, with no callback and no restart of the blend, when the mode is unknown or already
// current.
bool Config::SetCameraMode(const std::string& mode) {
    if (FindMode(mode) == nullptr || mode == currentMode) return false;
    // Invoked before any state changes, so a listener that asks for the current mode still gets
    // the old one.
    if (!TransitionStartCallback.Empty()) TransitionStartCallback.Invoke(currentMode, mode);
    currentMode = mode;
    transitionTime = 0;
    // The blend starts from the values in force, also in the middle of an earlier blend.
    CopyParams(currParams, oldParams);
    planDirty_ = true;
    return true;
}

// A parameter of the same type is written in place; one that is missing or of another type gets a
// clone. Keys found only in the destination stay as they are.
void Config::CopyParams(const ParamTable& source, ParamTable& destination) {
    for (const ParamTable::Entry& e : source) {
        if (Param* existing = destination.Find(e.name); existing != nullptr && existing->Type() == e.param->Type()) {
            existing->Set(*e.param);
        } else {
            destination.Put(e.name, e.param->Clone());
        }
    }
}

// Looks the keys up by name once, so that TransitionStep can work through pointers. If the current
// mode has no table, the plan is empty and the values in force stand still.
void Config::RebuildPlan() {
    plan_.clear();
    // The blend time is taken here with the pointers, so a later SetTransition for this mode
    // counts from the next rebuild.
    planTransition_ = TransitionOf(currentMode);
    const ParamTable* target = FindMode(currentMode);
    if (!Params.empty() && target != nullptr) {
        // The first mode's keys; a key the target or the values in force lack is left alone.
        for (const ParamTable::Entry& e : Params.front().params) {
            Param* curr = currParams.Find(e.name);
            const Param* from = oldParams.Find(e.name);
            const Param* to = target->Find(e.name);
            if (curr != nullptr && from != nullptr && to != nullptr) plan_.push_back({curr, from, to});
        }
    }
    planDirty_ = false;
}

void Config::TransitionStep() {
    if (planDirty_) RebuildPlan();
    transitionTime += engine::Time::DeltaTime();
    // With a blend time of 0.5 s, 0.1 s after the change t is 0.2. A time of 0 or less gives 1 at
    // once.
    const float t = planTransition_ > 0 ? std::min(transitionTime / planTransition_, 1.0f) : 1.0f;
    // Listeners hear only the steps strictly between the ends; the step that reaches 1 is not
    // reported.
    if (t > 0 && t < 1 && !TransitCallback.Empty()) TransitCallback.Invoke(currentMode, t);
    // Goes on at t = 1 after the blend is over, so an edit to the current mode's table still
    // reaches the values in force.
    for (const Blend& b : plan_) b.curr->Interpolate(*b.from, *b.to, t);
}

float Config::TransitionOf(std::string_view mode) const {
    for (const auto& [name, seconds] : Transitions) {
        if (name == mode) return seconds;
    }
    return DefaultTransition;
}

// Overwrites the mode's entry or appends one, so repeated calls leave no duplicates.
void Config::SetTransition(const std::string& mode, float seconds) {
    for (auto& [name, value] : Transitions) {
        if (name == mode) {
            value = seconds;
            return;
        }
    }
    Transitions.emplace_back(mode, seconds);
}

// Null tells callers that the mode doesn't exist. The pointer leads into Params, so it must not be
// kept across adding or deleting modes.
const ParamTable* Config::FindMode(std::string_view mode) const {
    for (const Mode& m : Params) {
        if (m.name == mode) return &m.params;
    }
    return nullptr;
}

ParamTable* Config::FindModeTable(std::string_view mode) {
    for (Mode& m : Params) {
        if (m.name == mode) return &m.params;
    }
    return nullptr;
}

Param* Config::FindParam(std::string_view mode, std::string_view key) const {
    const ParamTable* table = FindMode(mode);
    return table != nullptr ? table->Find(key) : nullptr;
}

// ---- Values in force ----

float Config::GetFloat(std::string_view key) const {
    // Reads the blended value; a missing key or one of another type gives 0, whereas the overload
    // that takes a mode gives -1.
    const RangeParam* p = currParams.Get<RangeParam>(key);
    return p != nullptr ? p->value : 0;
}

engine::Vector3 Config::GetVector3(std::string_view key) const {
    const Vector3Param* p = currParams.Get<Vector3Param>(key);
    return p != nullptr ? p->value : engine::Vector3(0);
}

engine::Vector2 Config::GetVector2(std::string_view key) const {
    const Vector2Param* p = currParams.Get<Vector2Param>(key);
    return p != nullptr ? p->value : engine::Vector2(0);
}

bool Config::IsFloat(std::string_view key) const {
    return currParams.Get<RangeParam>(key) != nullptr;
}

bool Config::IsVector3(std::string_view key) const {
    return currParams.Get<Vector3Param>(key) != nullptr;
}

// ---- The current mode's table ----

bool Config::GetBool(std::string_view key) const {
    // Flags aren't blended: the new mode's value counts as soon as SetCameraMode has switched,
    // even while the numbers are still moving.
    return GetBool(currentMode, key);
}
const std::string& Config::GetString(std::string_view key) const {
    return GetString(currentMode, key);
}
const std::string& Config::GetSelection(std::string_view key) const {
    return GetSelection(currentMode, key);
}
engine::Vector3 Config::GetVector3Direct(std::string_view key) const {
    // The goal of the blend, where GetVector3 with the key alone gives the value on its way there.
    return GetVector3(currentMode, key);
}
float Config::GetFloatMin(std::string_view key) const {
    return GetFloatMin(currentMode, key);
}
float Config::GetFloatMax(std::string_view key) const {
    return GetFloatMax(currentMode, key);
}
bool Config::IsBool(std::string_view key) const {
    // Asks the mode's table, as GetBool does, and not the values in force that IsFloat and
    // IsVector3 look at.
    const ParamTable* table = FindMode(currentMode);
    return table != nullptr && table->Get<BoolParam>(key) != nullptr;
}

// ---- A named mode's table ----

bool Config::GetBool(std::string_view mode, std::string_view key) const {
    const ParamTable* table = FindMode(mode);
    const BoolParam* p = table != nullptr ? table->Get<BoolParam>(key) : nullptr;
    return p != nullptr && p->value;
}

float Config::GetFloat(std::string_view mode, std::string_view key) const {
    const ParamTable* table = FindMode(mode);
    const RangeParam* p = table != nullptr ? table->Get<RangeParam>(key) : nullptr;
    // -1 stands for a missing mode, a missing key or another type, so a parameter that can really
    // be -1 needs its own check.
    return p != nullptr ? p->value : -1;
}

float Config::GetFloatMin(std::string_view mode, std::string_view key) const {
    const ParamTable* table = FindMode(mode);
    const RangeParam* p = table != nullptr ? table->Get<RangeParam>(key) : nullptr;
    return p != nullptr ? p->min : -1;
}

float Config::GetFloatMax(std::string_view mode, std::string_view key) const {
    const ParamTable* table = FindMode(mode);
    const RangeParam* p = table != nullptr ? table->Get<RangeParam>(key) : nullptr;
    return p != nullptr ? p->max : -1;
}

engine::Vector3 Config::GetVector3(std::string_view mode, std::string_view key) const {
    const ParamTable* table = FindMode(mode);
    const Vector3Param* p = table != nullptr ? table->Get<Vector3Param>(key) : nullptr;
    return p != nullptr ? p->value : engine::Vector3(0);
}

engine::Vector2 Config::GetVector2(std::string_view mode, std::string_view key) const {
    const ParamTable* table = FindMode(mode);
    const Vector2Param* p = table != nullptr ? table->Get<Vector2Param>(key) : nullptr;
    return p != nullptr ? p->value : engine::Vector2(0);
}

const std::string& Config::GetString(std::string_view mode, std::string_view key) const {
    const ParamTable* table = FindMode(mode);
    const StringParam* p = table != nullptr ? table->Get<StringParam>(key) : nullptr;
    // Falls back to a member because the function returns a reference, which must outlive the
    // call.
    return p != nullptr ? p->value : none_;
}

const std::string& Config::GetSelection(std::string_view mode, std::string_view key) const {
    const ParamTable* table = FindMode(mode);
    const SelectionParam* p = table != nullptr ? table->Get<SelectionParam>(key) : nullptr;
    return p != nullptr ? p->Selected() : none_;
}

// ---- Editing ----

void Config::SetBool(std::string_view mode, std::string_view key, bool value) {
    const ParamTable* table = FindMode(mode);
    // As in the other setters, a missing mode or key, or a parameter of another type, changes
    // nothing. The value goes into the mode's table and reaches the values in force through the
    // blend.
    if (BoolParam* p = table != nullptr ? table->Get<BoolParam>(key) : nullptr) p->value = value;
}

void Config::SetFloat(std::string_view mode, std::string_view key, float value) {
    const ParamTable* table = FindMode(mode);
    // Stored as given, with no clamping to the parameter's min and max.
    if (RangeParam* p = table != nullptr ? table->Get<RangeParam>(key) : nullptr) p->value = value;
}

void Config::SetVector3(std::string_view mode, std::string_view key, engine::Vector3 value) {
    const ParamTable* table = FindMode(mode);
    if (Vector3Param* p = table != nullptr ? table->Get<Vector3Param>(key) : nullptr) p->value = value;
}

void Config::SetVector2(std::string_view mode, std::string_view key, engine::Vector2 value) {
    const ParamTable* table = FindMode(mode);
    if (Vector2Param* p = table != nullptr ? table->Get<Vector2Param>(key) : nullptr) p->value = value;
}

void Config::SetString(std::string_view mode, std::string_view key, std::string value) {
    const ParamTable* table = FindMode(mode);
    if (StringParam* p = table != nullptr ? table->Get<StringParam>(key) : nullptr) p->value = std::move(value);
}

void Config::SetSelection(std::string_view mode, std::string_view key, int index) {
    const ParamTable* table = FindMode(mode);
    if (SelectionParam* p = table != nullptr ? table->Get<SelectionParam>(key) : nullptr) p->index = index;
}

void Config::SetSelection(std::string_view mode, std::string_view key, std::string_view option) {
    const ParamTable* table = FindMode(mode);
    SelectionParam* p = table != nullptr ? table->Get<SelectionParam>(key) : nullptr;
    if (p == nullptr) return;
    // Matches the exact text: among Simple, Spherical and Volumetric, "Spherical" stores index 1.
    // An unknown option keeps the old index.
    for (size_t i = 0; i < p->value.size(); ++i) {
        if (p->value[i] == option) {
            p->index = static_cast<int>(i);
            return;
        }
    }
}

// The new mode starts as a deep copy of Default, so editing one leaves the other alone. Without a
// Default mode, or with the name already taken, nothing happens.
void Config::AddMode(const std::string& name) {
    const ParamTable* defaults = FindMode("Default");
    if (defaults == nullptr || FindMode(name) != nullptr) return;
    ParamTable copy;
    for (const ParamTable::Entry& e : *defaults) copy.Put(e.name, Copy(*e.param));
    // The copy is finished before this line because push_back may move the modes that defaults
    // points into.
    Params.push_back({name, std::move(copy)});
    SetTransition(name, DefaultTransition);
    planDirty_ = true;
}

// Drops the mode's transition along with its table. Deleting the current mode keeps its name as
// current, but the next plan is then empty and the values in force stay put.
void Config::DeleteMode(std::string_view name) {
    Params.erase(std::remove_if(Params.begin(), Params.end(), [&](const Mode& m) { return m.name == name; }),
                 Params.end());
    Transitions.erase(std::remove_if(Transitions.begin(), Transitions.end(),
                                     [&](const std::pair<std::string, float>& t) { return t.first == name; }),
                      Transitions.end());
    // The plan may still point into the erased table, so it has to be rebuilt before the next step
    // uses it.
    planDirty_ = true;
}

// Writes one object per mode, keyed by parameter name, in the layout MergeText reads back.
bool Config::Serialize(std::string_view path) const {
    engine::Json out = engine::Json::object();
    for (const Mode& mode : Params) {
        engine::Json table = engine::Json::object();
        for (const ParamTable::Entry& e : mode.params) table[e.name] = e.param->Serialize();
        out[mode.name] = std::move(table);
    }
    // A lone mode has nothing to blend from, so its time is left out.
    if (Params.size() > 1) {
        engine::Json transitions = engine::Json::object();
        for (const auto& [name, seconds] : Transitions) transitions[name] = seconds;
        out["Transitions"] = std::move(transitions);
    }
    const std::string text = out.dump(2);
    if (text.empty()) return false;
    return engine::DataFiles::Current().WriteText(path, text);
}

std::string Config::DefaultConfigPath() const {
    // The class name picks the file: CollisionConfig reads and writes CollisionConfig.json in this
    // folder.
    return std::string("Prefabs/Managers/GameCamera/Resources/Config/") + ClassName() + ".json";
}

void Config::Deserialize(std::string_view path) {
    std::optional<std::string> text;
    engine::World& world = engine::World::Current();
    // The working copy beside the sources is a development aid; the game reads the bundled text.
    if (world.DevelopmentBuild()) {
        engine::DataFiles& files = engine::DataFiles::Current();
        if (files.Exists(path)) text = files.ReadText(path);
    }
    // Also reached in a development build when the working copy is absent.
    if (!text) {
        // The bundled text is fetched once and kept for later loads. If there is none, nothing is
        // merged and the built-in values stand.
        if (!ResourceAsset) {
            const std::string name = std::string(ResourceDirRel) + ClassName();
            if (world.resources.Exists(name)) ResourceAsset = world.resources.LoadText(name);
        }
        text = ResourceAsset;
    }
    if (text) MergeText(*text);
}

// Lays the text over what is already loaded: the parameters it names are replaced, and the others
// keep their values.
void Config::MergeText(std::string_view text) {
    if (Blank(text)) return;
    const std::string where = std::string("camera preset ") + ClassName();
    engine::Json json;
    try {
        json = core::DorvelSerializier::Parse(text);
    } catch (const core::DorvelParseError& error) {
        // Text that can't be parsed costs only a warning; nothing has been merged by then, so the
        // preset stays as it was.
        engine::Log::Warning(where + ": " + error.what());
        return;
    }
    if (!json.is_object()) return;
    // Members that hold no object are neither modes nor the transitions: skipped.
    for (const auto& [name, member] : json.items()) {
        if (!member.is_object()) continue;
        if (name == "Transitions") {
            for (const auto& [mode, seconds] : member.items()) {
                float value = 0;
                // An entry that can't be read is passed over and the mode keeps its time. The path
                // names the place, such as "camera preset CollisionConfig.Transitions.Default".
                if (engine::ReadValue(seconds, value, where + ".Transitions." + mode)) SetTransition(mode, value);
            }
            continue;
        }
        ParamTable* table = FindModeTable(name);
        // A mode known only from the text begins empty, not as a copy of Default, so it has just
        // the keys listed for it.
        if (table == nullptr) table = &NewModeTable(name);
        for (const auto& [key, array] : member.items()) {
            ParamRow row;
            // The row brings a whole new parameter, not just a value, which is why pointers in the
            // plan can't be kept.
            if (engine::ReadRow(array, row, where + "." + name + "." + key)) table->Put(key, std::move(row.param));
        }
    }
    planDirty_ = true;
}

}  // namespace game::camera_controls
