#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

// A key per type: the address of a byte of its own, the same in every World.
template <typename T>
struct TypeKeyOf {
    static inline const char key = 0;
};
template <typename T>
const void* TypeKey() {
    return &TypeKeyOf<std::remove_cv_t<T>>::key;
}

// What a World knows of one component type: the types a component of it can be looked up as,
// each with the step from its Component part to that type's part. A lookup asks dynamic_cast
// once per type it looks for and keeps the answer (a type's bases never change), so finding a
// component by type compares keys instead of walking type names.
class ComponentType {
public:
    explicit ComponentType(const void* key) : key_(key) {}

    // The key of the type itself.
    const void* Key() const { return key_; }

    // The component as the type with that key, or null when it is not one; learn works the
    // answer out (with dynamic_cast) the first time.
    template <typename Learn>
    void* Cast(void* component, const void* key, Learn&& learn) const {
        for (const Step& s : steps_) {
            if (s.key == key) return s.offset == NotOne ? nullptr : static_cast<std::byte*>(component) + s.offset;
        }
        void* cast = learn();
        steps_.push_back(
            {key, cast == nullptr ? NotOne : static_cast<std::byte*>(cast) - static_cast<std::byte*>(component)});
        return cast;
    }

private:
    static constexpr std::ptrdiff_t NotOne = PTRDIFF_MIN;
    struct Step {
        const void* key;
        std::ptrdiff_t offset;  // NotOne: not of that type
    };
    const void* key_;
    mutable std::vector<Step> steps_;
};

}  // namespace engine
