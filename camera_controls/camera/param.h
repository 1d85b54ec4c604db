#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "camera_controls/camera/config_value.h"
#include "engine/json/json_fwd.h"
#include "engine/math/types.h"

namespace game::camera_controls {

// A camera preset parameter: one value of a preset mode, written to and read from the
// presets' JSON form ([kind name, values...]) and blended between modes.
class Param {
public:
    virtual ~Param() = default;

    virtual ConfigValue Type() const = 0;
    // The JSON form: the kind's name, then the values.
    engine::Json Serialize() const;
    // Reads the JSON form; false (the parameter unchanged) when the array does not fit the kind.
    bool Deserialize(const engine::Json& array);
    // The values that follow the kind's name in the JSON form, in order.
    virtual void Visit(engine::Fields& f) = 0;
    // This parameter becomes the blend of from and to at t (parameters of another kind change
    // nothing).
    virtual void Interpolate(const Param& from, const Param& to, float t) = 0;
    // Copies the other's values (another kind changes nothing).
    virtual void Set(const Param& other) = 0;
    virtual std::unique_ptr<Param> Clone() const = 0;

    // A new parameter of the kind, with zero values.
    static std::unique_ptr<Param> Create(ConfigValue kind);
};

// A parameter as a preset's text gives it, a row of the preset's tables: the kind's name, then
// the values of that kind.
struct ParamRow {
    static constexpr bool kAsArray = true;
    std::unique_ptr<Param> param;

    void Visit(engine::Fields& f);
};

class RangeParam final : public Param {
public:
    static constexpr ConfigValue Kind = ConfigValue::Range;

    RangeParam() = default;
    RangeParam(float v, float lo, float hi) : value(v), min(lo), max(hi) {}

    ConfigValue Type() const override { return ConfigValue::Range; }
    void Visit(engine::Fields& f) override;
    void Interpolate(const Param& from, const Param& to, float t) override;
    void Set(const Param& other) override;
    std::unique_ptr<Param> Clone() const override;

    float value = 0;
    float min = 0;
    float max = 0;
};

class Vector3Param final : public Param {
public:
    static constexpr ConfigValue Kind = ConfigValue::Vector3;

    Vector3Param() = default;
    explicit Vector3Param(engine::Vector3 v) : value(v) {}

    ConfigValue Type() const override { return ConfigValue::Vector3; }
    void Visit(engine::Fields& f) override;
    void Interpolate(const Param& from, const Param& to, float t) override;
    void Set(const Param& other) override;
    std::unique_ptr<Param> Clone() const override;

    engine::Vector3 value{0, 0, 0};
};

class Vector2Param final : public Param {
public:
    static constexpr ConfigValue Kind = ConfigValue::Vector2;

    Vector2Param() = default;
    explicit Vector2Param(engine::Vector2 v) : value(v) {}

    ConfigValue Type() const override { return ConfigValue::Vector2; }
    void Visit(engine::Fields& f) override;
    void Interpolate(const Param& from, const Param& to, float t) override;
    void Set(const Param& other) override;
    std::unique_ptr<Param> Clone() const override;

    engine::Vector2 value{0, 0};
};

class StringParam final : public Param {
public:
    static constexpr ConfigValue Kind = ConfigValue::String;

    StringParam() = default;
    explicit StringParam(std::string v) : value(std::move(v)) {}

    ConfigValue Type() const override { return ConfigValue::String; }
    void Visit(engine::Fields& f) override;
    // Takes the target's value at once.
    void Interpolate(const Param& from, const Param& to, float t) override;
    void Set(const Param& other) override;
    std::unique_ptr<Param> Clone() const override;

    std::string value;
};

class BoolParam final : public Param {
public:
    static constexpr ConfigValue Kind = ConfigValue::Bool;

    BoolParam() = default;
    explicit BoolParam(bool v) : value(v) {}

    ConfigValue Type() const override { return ConfigValue::Bool; }
    void Visit(engine::Fields& f) override;
    // Takes the target's value at once.
    void Interpolate(const Param& from, const Param& to, float t) override;
    void Set(const Param& other) override;
    std::unique_ptr<Param> Clone() const override;

    bool value = false;
};

// One of a list of options. Set and Clone copy the index only, so a blended copy has no
// option list.
class SelectionParam final : public Param {
public:
    static constexpr ConfigValue Kind = ConfigValue::Selection;

    SelectionParam() = default;
    SelectionParam(int i, std::vector<std::string> options) : index(i), value(std::move(options)) {}

    ConfigValue Type() const override { return ConfigValue::Selection; }
    void Visit(engine::Fields& f) override;
    // Takes the target's index at once.
    void Interpolate(const Param& from, const Param& to, float t) override;
    void Set(const Param& other) override;
    std::unique_ptr<Param> Clone() const override;
    // The option at the index; empty without an option list or out of range.
    const std::string& Selected() const;

    int index = 0;
    std::vector<std::string> value;

private:
    std::string none_;
};

// The parameters of one preset mode by name, in the order they were added (the order the
// presets' texts list them in).
class ParamTable {
public:
    struct Entry {
        std::string name;
        std::unique_ptr<Param> param;
    };

    Param* Find(std::string_view name) const;
    // Replaces the entry of that name (keeping its place) or appends a new one.
    Param& Put(std::string name, std::unique_ptr<Param> param);
    // Typed lookups; null for a missing name or another kind.
    template <class T>
    T* Get(std::string_view name) const {
        Param* p = Find(name);
        return p != nullptr && p->Type() == T::Kind ? static_cast<T*>(p) : nullptr;
    }
    bool Empty() const { return entries.empty(); }
    size_t Size() const { return entries.size(); }
    void Clear() { entries.clear(); }
    std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries.end(); }

    // Shorthands for the presets' code tables.
    void Range(std::string name, float value, float min, float max);
    void Vector3(std::string name, engine::Vector3 value);
    void Vector2(std::string name, engine::Vector2 value);
    void Bool(std::string name, bool value);
    void String(std::string name, std::string value);
    void Selection(std::string name, int index, std::vector<std::string> options);

private:
    std::vector<Entry> entries;
};

}  // namespace game::camera_controls
