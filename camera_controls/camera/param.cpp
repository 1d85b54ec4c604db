#include "camera_controls/camera/param.h"

#include "camera_controls/camera/interpolation.h"
#include "engine/json/fields.h"

namespace game::camera_controls {

namespace {

// The number at an index of the array, converted to float; false when it is not a number.
bool NumberAt(const engine::Json& array, size_t i, float& out) {
    if (!array.is_array() || i >= array.size() || !array[i].is_number()) return false;
    out = array[i].get<float>();
    return true;
}

template <class T>
const T* As(const Param& p) {
    return p.Type() == T::Kind ? static_cast<const T*>(&p) : nullptr;
}

}  // namespace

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

engine::Json RangeParam::Serialize() const {
    return engine::Json::array({ConfigValueName(Kind), value, min, max});
}

bool RangeParam::Deserialize(const engine::Json& array) {
    float v = 0, lo = 0, hi = 0;
    if (!NumberAt(array, 1, v) || !NumberAt(array, 2, lo) || !NumberAt(array, 3, hi)) return false;
    value = v, min = lo, max = hi;
    return true;
}

void RangeParam::Interpolate(const Param& from, const Param& to, float t) {
    const RangeParam* a = As<RangeParam>(from);
    const RangeParam* b = As<RangeParam>(to);
    if (a == nullptr || b == nullptr) return;
    value = LerpS2(a->value, b->value, t);
    min = LerpS2(a->min, b->min, t);
    max = LerpS2(a->max, b->max, t);
}

void RangeParam::Set(const Param& other) {
    if (const RangeParam* o = As<RangeParam>(other)) value = o->value, min = o->min, max = o->max;
}

std::unique_ptr<Param> RangeParam::Clone() const {
    auto copy = std::make_unique<RangeParam>();
    copy->Set(*this);
    return copy;
}

// ---- Vector3 ----

engine::Json Vector3Param::Serialize() const {
    return engine::Json::array({ConfigValueName(Kind), value.x, value.y, value.z});
}

bool Vector3Param::Deserialize(const engine::Json& array) {
    engine::Vector3 v;
    if (!NumberAt(array, 1, v.x) || !NumberAt(array, 2, v.y) || !NumberAt(array, 3, v.z)) return false;
    value = v;
    return true;
}

void Vector3Param::Interpolate(const Param& from, const Param& to, float t) {
    const Vector3Param* a = As<Vector3Param>(from);
    const Vector3Param* b = As<Vector3Param>(to);
    if (a == nullptr || b == nullptr) return;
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

engine::Json Vector2Param::Serialize() const {
    return engine::Json::array({ConfigValueName(Kind), value.x, value.y});
}

bool Vector2Param::Deserialize(const engine::Json& array) {
    engine::Vector2 v;
    if (!NumberAt(array, 1, v.x) || !NumberAt(array, 2, v.y)) return false;
    value = v;
    return true;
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

engine::Json StringParam::Serialize() const {
    return engine::Json::array({ConfigValueName(Kind), value});
}

bool StringParam::Deserialize(const engine::Json& array) {
    if (!array.is_array() || array.size() < 2 || !array[1].is_string()) return false;
    value = array[1].get<std::string>();
    return true;
}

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

engine::Json BoolParam::Serialize() const {
    return engine::Json::array({ConfigValueName(Kind), value});
}

bool BoolParam::Deserialize(const engine::Json& array) {
    if (!array.is_array() || array.size() < 2 || !array[1].is_boolean()) return false;
    value = array[1].get<bool>();
    return true;
}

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

engine::Json SelectionParam::Serialize() const {
    engine::Json out = engine::Json::array({ConfigValueName(Kind), index});
    for (const std::string& option : value) out.push_back(option);
    return out;
}

bool SelectionParam::Deserialize(const engine::Json& array) {
    float i = 0;
    if (!NumberAt(array, 1, i)) return false;
    std::vector<std::string> options;
    for (size_t k = 2; k < array.size(); ++k) {
        if (!array[k].is_string()) return false;
        options.push_back(array[k].get<std::string>());
    }
    index = static_cast<int>(i);
    value = std::move(options);
    return true;
}

void SelectionParam::Interpolate(const Param&, const Param& to, float) {
    Set(to);
}

void SelectionParam::Set(const Param& other) {
    if (const SelectionParam* o = As<SelectionParam>(other)) index = o->index;
}

std::unique_ptr<Param> SelectionParam::Clone() const {
    auto copy = std::make_unique<SelectionParam>();
    copy->Set(*this);
    return copy;
}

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
