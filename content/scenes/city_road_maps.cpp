#include "content/scenes/city_road_maps.h"

#include <vector>

#include "content/scenes/city_layout.h"
#include "content/scenes/scene_assets.h"

namespace content {
namespace {

using game::city::RoadMap;
using game::city::RoadMapPoint;

constexpr int kLines = CityBlocks + 1;

RoadMapPoint At(float x, float z, float speedLimit) {
    RoadMapPoint point;
    point.Point = {x, 0, z};
    point.SpeedLimit = speedLimit;
    return point;
}

void LinkBothWays(std::vector<RoadMapPoint>& points, int a, int b) {
    points[static_cast<size_t>(a)].LinkedPointIndexes.push_back(b);
    points[static_cast<size_t>(b)].LinkedPointIndexes.push_back(a);
}

// The hero's stage is closed to traffic: the road block's street from the crossing west of the
// parked car to the east edge, the parked car's crossing from the south and the north, and the
// two streets that cross the road block's street, between their neighbouring crossings.
constexpr int kClosedRow = 5;
constexpr int kParkedColumn = 3;
bool ClosedEastward(int i, int j) {
    return j == kClosedRow && i >= kParkedColumn - 1;
}
bool ClosedNorthward(int i, int j) {
    return i >= kParkedColumn && i < CityBlocks && (j == kClosedRow - 1 || j == kClosedRow);
}

std::shared_ptr<RoadMap> MakeLaneMap() {
    std::vector<RoadMapPoint> points;
    // Crossings first, column by column: crossing (i, j) is point i * kLines + j.
    auto crossing = [](int i, int j) { return i * kLines + j; };
    for (int i = 0; i < kLines; ++i)
        for (int j = 0; j < kLines; ++j)
            points.push_back(At(StreetCentre(i), StreetCentre(j), kCityCrossingSpeedLimit));
    // Then the point halfway along each street between two crossings, linked to both.
    auto halfway = [&](int a, int b) {
        const engine::Vector3 middle =
            (points[static_cast<size_t>(a)].Point + points[static_cast<size_t>(b)].Point) * 0.5f;
        points.push_back(At(middle.x, middle.z, kCityStreetSpeedLimit));
        const int m = static_cast<int>(points.size()) - 1;
        LinkBothWays(points, a, m);
        LinkBothWays(points, m, b);
    };
    for (int i = 0; i < kLines; ++i) {
        for (int j = 0; j < kLines; ++j) {
            // north along x = StreetCentre(i)
            if (j + 1 < kLines && !ClosedNorthward(i, j)) halfway(crossing(i, j), crossing(i, j + 1));
            // east along z = StreetCentre(j)
            if (i + 1 < kLines && !ClosedEastward(i, j)) halfway(crossing(i, j), crossing(i + 1, j));
        }
    }
    return std::make_shared<RoadMap>(std::move(points));
}

std::shared_ptr<RoadMap> MakeSidewalkMap() {
    std::vector<RoadMapPoint> points;
    // The ring of block (bx, bz): corners SW, SE, NE, NW at ring offsets 0, 3, 6, 9 and two points
    // a quarter of a side from each end between them (the side's middle is where the lamp posts
    // and benches stand), so that ring point k links to k - 1 and k + 1.
    constexpr int kRing = 12;
    const float half = CityBlockSize / 2 + kCitySidewalkInset;
    constexpr float kCorner[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    auto ringStart = [](int bx, int bz) { return (bx * CityBlocks + bz) * kRing; };
    for (int bx = 0; bx < CityBlocks; ++bx) {
        for (int bz = 0; bz < CityBlocks; ++bz) {
            const float cx = StreetCentre(bx) + (CityBlockSize + CityStreetWidth) / 2;
            const float cz = StreetCentre(bz) + (CityBlockSize + CityStreetWidth) / 2;
            for (int c = 0; c < 4; ++c) {
                const float* next = kCorner[(c + 1) % 4];
                for (float t : {0.0f, 0.25f, 0.75f}) {
                    const float x = kCorner[c][0] + (next[0] - kCorner[c][0]) * t;
                    const float z = kCorner[c][1] + (next[1] - kCorner[c][1]) * t;
                    points.push_back(At(cx + x * half, cz + z * half, 0));
                }
            }
            const int start = ringStart(bx, bz);
            for (int k = 0; k < kRing; ++k) {
                RoadMapPoint& point = points[static_cast<size_t>(start + k)];
                point.LinkedPointIndexes.push_back(start + (k + kRing - 1) % kRing);
                point.LinkedPointIndexes.push_back(start + (k + 1) % kRing);
            }
        }
    }
    // Across the streets: east to the facing corners of the next block east, north likewise.
    for (int bx = 0; bx < CityBlocks; ++bx) {
        for (int bz = 0; bz < CityBlocks; ++bz) {
            const int here = ringStart(bx, bz);
            if (bx + 1 < CityBlocks) {
                const int east = ringStart(bx + 1, bz);
                LinkBothWays(points, here + 3, east + 0);  // SE to the SW corner
                LinkBothWays(points, here + 6, east + 9);  // NE to the NW corner
            }
            if (bz + 1 < CityBlocks) {
                const int north = ringStart(bx, bz + 1);
                LinkBothWays(points, here + 9, north + 0);  // NW to the SW corner
                LinkBothWays(points, here + 6, north + 3);  // NE to the SE corner
            }
        }
    }
    return std::make_shared<RoadMap>(std::move(points));
}

}  // namespace

std::shared_ptr<const RoadMap> CityLaneMap(engine::World& world) {
    return SceneAssets::Of(world).Named<RoadMap>("RoadMapCars", MakeLaneMap);
}

std::shared_ptr<const RoadMap> CitySidewalkMap(engine::World& world) {
    return SceneAssets::Of(world).Named<RoadMap>("RoadMapPedestrian", MakeSidewalkMap);
}

}  // namespace content
