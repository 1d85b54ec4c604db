/*
 * Implements the typed parameters of the camera presets and the table that holds them by name.
 * Each kind can visit its fields for JSON, blend between two others, copy from another and clone
 * itself. An operation that takes another parameter checks its kind through As and leaves this one
 * unchanged when the kinds differ. In JSON a parameter is an array that starts with its kind,
 * which tells ParamRow what to create.
 */
#include "camera_controls/camera/param.h"

#include <limits>

#include "camera_controls/camera/interpolation.h"
#include "engine/json/fields.h"

namespace game::camera_controls {

namespace {

// The JSON form of a parameter that exists already: another kind does not fit.
struct ParamForm {
    // The fields go by position, so the order of the calls in each Visit is the stored format;
    // swapping two of them would misread saved presets.
    static constexpr bool kAsArray = true;
    Param& param;

    void Visit(engine::Fields& f) {
        ConfigValue kind = param.Type();
        f.Required("kind", kind);
        if (f.IsReading() && !f.Refused() && kind != param.Type()) f.Reject("kind", "another kind of parameter");
        if (!f.Refused()) param.Visit(f);
    }
};

// The kind is checked before the static cast, so a mismatch gives null instead of a wrong type.
// This relies on each class having a Kind of its own.
template <class T>
const T* As(const Param& p) {
    return p.Type() == T::Kind ? static_cast<const T*>(&p) : nullptr;
}

}  // namespace

engine::Json Param::Serialize() const {
    ParamForm form{const_cast<Param&>(*this)};  // writing only reads the fields
    engine::Fields f = engine::Fields::ArrayWriter();
    form.Visit(f);
    return f.TakeWritten();
}

bool Param::Deserialize(const engine::Json& array) {
    // Tried on a fresh parameter first, so one that does not fit leaves this one as it was.
    std::unique_ptr<Param> trial = Create(Type());
    // The refusal text is dropped; the caller learns only whether the array fitted.
    ParamForm tried{*trial};
    std::string refusal;
    if (!engine::ReadRow(array, tried, "parameter", &refusal)) return false;
    ParamForm self{*this};
    return engine::ReadRow(array, self, "parameter", &refusal);
}

// Writing needs a parameter in the row. Reading does not: Bool is a placeholder until the kind has
// been read, and then a new parameter of that kind replaces whatever the row held.
void ParamRow::Visit(engine::Fields& f) {
    ConfigValue kind = param ? param->Type() : ConfigValue::Bool;
    f.Required("kind", kind);
    if (f.IsReading()) {
        if (f.Refused()) return;
        param = Param::Create(kind);
    }
    param->Visit(f);
}

// A new kind needs a case here, or reading it gives null.
std::unique_ptr<Param> Param::Create(ConfigValue kind) {
    switch (kind) {
        case ConfigValue::Bool:
            return std::make_unique<BoolParam>();
        case ConfigValue::Range:
            return std::make_unique<RangeParam>();
        case ConfigValue::Vector3:
            return std::make_unique<Vector3Param>();
        case ConfigValue::Vector2:
            return std::make_unique<Vector2Param>();
        case ConfigValue::String:
            return std::make_unique<StringParam>();
        case ConfigValue::Selection:
            return std::make_unique<SelectionParam>();
    }
    return nullptr;
}

// ---- Range ----

void RangeParam::Visit(engine::Fields& f) {
    f.Required("value", value);
    f.Required("min", min);
    f.Required("max", max);
}

// The limits blend along with the value. The curve is not linear: halfway, at t = 0.5, the share
// is 0.5 + 0.25 - 0.125 = 0.625, so 60 to 80 gives 72.5.
void RangeParam::Interpolate(const Param& from, const Param& to, float t) {
    const RangeParam* a = As<RangeParam>(from);
    const RangeParam* b = As<RangeParam>(to);
    if (a == nullptr || b == nullptr) return;
    value = LerpS2(a->value, b->value, t);
    min = LerpS2(a->min, b->min, t);
    max = LerpS2(a->max, b->max, t);
}

void RangeParam::Set(const Param& other) {
    // The commas keep all three assignments under the one condition.
    if (const RangeParam* o = As<RangeParam>(other)) value = o->value, min = o->min, max = o->max;
}

std::unique_ptr<Param> RangeParam::Clone() const {
    auto copy = std::make_unique<RangeParam>();
    copy->Set(*this);
    return copy;
}

// ---- Vector3 ----

void Vector3Param::Visit(engine::Fields& f) {
    f.Required("x", value.x);
    f.Required("y", value.y);
    f.Required("z", value.z);
}

void Vector3Param::Interpolate(const Param& from, const Param& to, float t) {
    const Vector3Param* a = As<Vector3Param>(from);
    const Vector3Param* b = As<Vector3Param>(to);
    if (a == nullptr || b == nullptr) return;
    // All components share the same t, so the value moves along a straight line between the two
    // ends.
    value = {LerpS2(a->value.x, b->value.x, t), LerpS2(a->value.y, b->value.y, t), LerpS2(a->value.z, b->value.z, t)};
}

void Vector3Param::Set(const Param& other) {
    if (const Vector3Param* o = As<Vector3Param>(other)) value = o->value;
}

std::unique_ptr<Param> Vector3Param::Clone() const {
    auto copy = std::make_unique<Vector3Param>();
    copy->Set(*this);
    return copy;
}

// ---- Vector2 ----

void Vector2Param::Visit(engine::Fields& f) {
    f.Required("x", value.x);
    f.Required("y", value.y);
}

void Vector2Param::Interpolate(const Param& from, const Param& to, float t) {
    const Vector2Param* a = As<Vector2Param>(from);
    const Vector2Param* b = As<Vector2Param>(to);
    if (a == nullptr || b == nullptr) return;
    value = {LerpS2(a->value.x, b->value.x, t), LerpS2(a->value.y, b->value.y, t)};
}

void Vector2Param::Set(const Param& other) {
    if (const Vector2Param* o = As<Vector2Param>(other)) value = o->value;
}

std::unique_ptr<Param> Vector2Param::Clone() const {
    auto copy = std::make_unique<Vector2Param>();
    copy->Set(*this);
    return copy;
}

// ---- String ----

void StringParam::Visit(engine::Fields& f) {
    f.Required("value", value);
}

// Text has no value in between, so the target's text is taken at once, whatever t is.
void StringParam::Interpolate(const Param&, const Param& to, float) {
    Set(to);
}

void StringParam::Set(const Param& other) {
    // Only when it differs, so the blend that sets it every frame does not copy the text.
    if (const StringParam* o = As<StringParam>(other); o != nullptr && o->value != value) value = o->value;
}

std::unique_ptr<Param> StringParam::Clone() const {
    auto copy = std::make_unique<StringParam>();
    copy->Set(*this);
    return copy;
}

// ---- Bool ----

void BoolParam::Visit(engine::Fields& f) {
    f.Required("value", value);
}

// Switches to the target's value at the start of a blend, not halfway through it.
void BoolParam::Interpolate(const Param&, const Param& to, float) {
    Set(to);
}

void BoolParam::Set(const Param& other) {
    if (const BoolParam* o = As<BoolParam>(other)) value = o->value;
}

std::unique_ptr<Param> BoolParam::Clone() const {
    auto copy = std::make_unique<BoolParam>();
    copy->Set(*this);
    return copy;
}

// ---- Selection ----

void SelectionParam::Visit(engine::Fields& f) {
    if (f.IsWriting()) {
        f("index", index);
    } else {
        // The index may come as any number: cut to its whole part while an int holds it.
        double read = 0;
        f.Required("index", read);
        if (!f.Refused()) {
            // Checked before the cast, since converting a double that an int cannot hold is
            // undefined. 2.7 becomes 2, 2147483647.9 still fits, and NaN fails both comparisons
            // and is rejected.
            if (read >= std::numeric_limits<int>::min() && read < std::numeric_limits<int>::max() + 1.0) {
                index = static_cast<int>(read);
            } else {
                f.Reject("index", "out of range");
            }
        }
    }
    // Takes all the elements that remain, so it has to stay the last field.
    f.Rest("options", value);
}

void SelectionParam::Interpolate(const Param&, const Param& to, float) {
    Set(to);
}

// Only the index is taken over; this parameter keeps its own list of options, and the index then
// counts in that list.
void SelectionParam::Set(const Param& other) {
    if (const SelectionParam* o = As<SelectionParam>(other)) index = o->index;
}

std::unique_ptr<Param> SelectionParam::Clone() const {
    auto copy = std::make_unique<SelectionParam>();
    copy->Set(*this);
    return copy;
}

// An index outside the options gives none_, so with two options both -1 and 2 do. The result is a
// reference into this parameter and lasts only as long as the option list is unchanged.
const std::string& SelectionParam::Selected() const {
    if (index < 0 || static_cast<size_t>(index) >= value.size()) return none_;
    return value[static_cast<size_t>(index)];
}

// ---- Table ----

Param* ParamTable::Find(std::string_view name) const {
    for (const Entry& e : entries) {
        if (e.name == name) return e.param.get();
    }
    return nullptr;
}

// A name stays unique: a second Put replaces the parameter, even by one of another kind, and keeps
// its place in the order. New names go to the end.
Param& ParamTable::Put(std::string name, std::unique_ptr<Param> param) {
    for (Entry& e : entries) {
        if (e.name == name) {
            e.param = std::move(param);
            return *e.param;
        }
    }
    entries.push_back({std::move(name), std::move(param)});
    return *entries.back().param;
}

// This and the adders below go through Put, so adding a name twice leaves the later value.
void ParamTable::Range(std::string name, float value, float min, float max) {
    Put(std::move(name), std::make_unique<RangeParam>(value, min, max));
}
void ParamTable::Vector3(std::string name, engine::Vector3 value) {
    Put(std::move(name), std::make_unique<Vector3Param>(value));
}
void ParamTable::Vector2(std::string name, engine::Vector2 value) {
    Put(std::move(name), std::make_unique<Vector2Param>(value));
}
void ParamTable::Bool(std::string name, bool value) {
    Put(std::move(name), std::make_unique<BoolParam>(value));
}
void ParamTable::String(std::string name, std::string value) {
    Put(std::move(name), std::make_unique<StringParam>(std::move(value)));
}
void ParamTable::Selection(std::string name, int index, std::vector<std::string> options) {
    Put(std::move(name), std::make_unique<SelectionParam>(index, std::move(options)));
}

}  // namespace game::camera_controls
