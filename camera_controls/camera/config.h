#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "camera_controls/camera/param.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/math/types.h"

namespace game::camera_controls {

// A camera preset: named parameter sets (preset modes), one of which is current. Switching the
// mode blends the values in force from those at the switch to the new mode's over the mode's
// transition time. Each preset kind fills its tables in code and then merges the JSON text
// resource "Config/" + its class name.
class Config : public engine::Behaviour {
public:
    struct Mode {
        std::string name;
        ParamTable params;
    };

    static constexpr const char* ResourceDirRel = "Config/";
    // A mode without a transition time of its own.
    static constexpr float DefaultTransition = 0.25f;

    using Behaviour::Behaviour;

    // The kind's class name, which names its resource.
    virtual const char* ClassName() const = 0;
    // Fills the tables. The kinds build theirs, take 0.25 s transitions, merge the text, then
    // call this base step: "Default" current and in force.
    virtual void LoadDefault();

    // Switches the preset mode; false (nothing changes) for a missing or the current mode.
    bool SetCameraMode(const std::string& mode);
    const std::string& GetCurrentMode() const { return currentMode; }

    // ---- The values in force (blended) ----
    float GetFloat(std::string_view key) const;
    engine::Vector3 GetVector3(std::string_view key) const;
    engine::Vector2 GetVector2(std::string_view key) const;
    bool IsFloat(std::string_view key) const;
    bool IsVector3(std::string_view key) const;

    // ---- The current mode's own table ----
    bool GetBool(std::string_view key) const;
    const std::string& GetString(std::string_view key) const;
    // The selected option's text; empty without options or out of range.
    const std::string& GetSelection(std::string_view key) const;
    engine::Vector3 GetVector3Direct(std::string_view key) const;
    float GetFloatMin(std::string_view key) const;
    float GetFloatMax(std::string_view key) const;
    bool IsBool(std::string_view key) const;

    // ---- A named mode's table: false, -1, zero or empty when it lacks the key ----
    bool GetBool(std::string_view mode, std::string_view key) const;
    float GetFloat(std::string_view mode, std::string_view key) const;
    float GetFloatMin(std::string_view mode, std::string_view key) const;
    float GetFloatMax(std::string_view mode, std::string_view key) const;
    engine::Vector3 GetVector3(std::string_view mode, std::string_view key) const;
    engine::Vector2 GetVector2(std::string_view mode, std::string_view key) const;
    const std::string& GetString(std::string_view mode, std::string_view key) const;
    const std::string& GetSelection(std::string_view mode, std::string_view key) const;

    // ---- Editing, for tools: an existing entry's value changes, nothing else ----
    void SetBool(std::string_view mode, std::string_view key, bool value);
    void SetFloat(std::string_view mode, std::string_view key, float value);
    void SetVector3(std::string_view mode, std::string_view key, engine::Vector3 value);
    void SetVector2(std::string_view mode, std::string_view key, engine::Vector2 value);
    void SetString(std::string_view mode, std::string_view key, std::string value);
    void SetSelection(std::string_view mode, std::string_view key, int index);
    // Selects the option with that text (none found: nothing changes).
    void SetSelection(std::string_view mode, std::string_view key, std::string_view option);
    // A copy of "Default" with a 0.25 s transition.
    void AddMode(const std::string& name);
    void DeleteMode(std::string_view name);
    // Writes the JSON form under the data folder; false when nothing was written.
    bool Serialize(std::string_view path) const;
    // Merges a JSON text into the tables: the data-folder file at path in development builds,
    // else the resource text.
    void Deserialize(std::string_view path);
    // Where tools keep a preset's text in the data folder.
    std::string DefaultConfigPath() const;

    // The blend step of a frame.
    void TransitionStep();
    // The mode's transition time (0.25 s when it has none).
    float TransitionOf(std::string_view mode) const;
    // The mode's table; null when there is no such mode.
    const ParamTable* FindMode(std::string_view mode) const;

    std::vector<Mode> Params;
    std::vector<std::pair<std::string, float>> Transitions;
    // The JSON text (scene data); loaded by name when not set.
    std::optional<std::string> ResourceAsset;
    // Told (new mode, t) on every blend step with 0 < t < 1.
    engine::Event<const std::string&, float> TransitCallback;
    // Told (old mode, new mode) when a switch begins.
    engine::Event<const std::string&, const std::string&> TransitionStartCallback;
    std::string currentMode;
    float transitionTime = 0;
    ParamTable currParams;
    ParamTable oldParams;

protected:
    void Awake() override { LoadDefault(); }
    // The preset's own blend step; the mode that owns it runs one more each frame.
    void Update() override { TransitionStep(); }

    // A new empty mode table at the end (for the kinds' code tables).
    ParamTable& NewModeTable(std::string name);
    // The kinds' last steps: 0.25 s for every mode, the text merged, then the base step.
    void FinishDefaults();

private:
    struct Blend {
        Param* curr;
        const Param* from;
        const Param* to;
    };

    ParamTable* FindModeTable(std::string_view mode);
    Param* FindParam(std::string_view mode, std::string_view key) const;
    void SetTransition(const std::string& mode, float seconds);
    // Merges one text; a malformed entry is skipped with a log line.
    void MergeText(std::string_view text);
    static void CopyParams(const ParamTable& source, ParamTable& destination);
    void RebuildPlan();

    std::vector<Blend> plan_;
    float planTransition_ = DefaultTransition;
    bool planDirty_ = true;
    std::string none_;
};

}  // namespace game::camera_controls
