#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named navigation areas and what crossing each costs. Area i is bit i of an area mask;
// polygon flags are 16 bits, so there are at most 16 areas.
class NavMeshAreas {
public:
    static constexpr int kMaxAreas = 16;

    // "Walkable" 0, "Not Walkable" 1, "Jump" 2 and "Water" 3.
    NavMeshAreas();

    // The index of a named area, or -1.
    int IndexOf(std::string_view name) const;
    // Adds a named area (or finds it); -1 when the table is full.
    int Define(std::string_view name, float cost = 1.0f);
    const std::string& Name(int index) const;
    int Count() const { return static_cast<int>(areas_.size()); }

    // Cost per metre of crossing an area (at least 1 keeps path search exact); 1 when unknown.
    float Cost(int index) const;
    void SetCost(int index, float cost);
    // Bumped on every cost change, so cached query filters know to refresh.
    int Version() const { return version_; }

private:
    struct Area {
        std::string name;
        float cost;
    };
    std::vector<Area> areas_;
    int version_ = 0;
};

}  // namespace engine
