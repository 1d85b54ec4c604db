/*
 * Maps world positions to numbered grid cells and streams the cells around a moving viewer.
 * FixedUpdate drives a slow timer whose callback, SectorStatusUpdate, measures the viewer's speed,
 * sets the next period from it, and on a change of sector compares the new block with the old one
 * to tell listeners the difference. The geometry helpers share one numbering, column + row *
 * SectorLineCount, with -1 for no sector. Awake must have run before the timer does anything.
 */
#include "core/world/sector_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace game::core {

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// What is in a and not in b, in a's order.
std::vector<int> Minus(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> result;
    for (int v : a)
        if (!Contains(b, v)) result.push_back(v);
    return result;
}

}  // namespace

SectorManager::SectorManager(engine::GameObject& owner) : Behaviour(owner) {}

void SectorManager::Awake() {
    // A second manager takes no part.
    if (!engine::Instance<SectorManager>::ClaimFirst(*this)) return;
    active = true;
    sectorUpdateProc = std::make_unique<SlowUpdateProc>([this] { SectorStatusUpdate(); }, 1.0f);
    viewerSector = GetSector(DynamicWorldCenter());
    // Set without telling the listeners: whoever joins later has to read the first set itself, as
    // StashManager does through GetAllActiveSectors.
    activeSectors = GetAroundSectors(viewerSector);
    if (IsDebug) {
        debugJoins.push_back(AddOnActivateListener([this](const std::vector<int>& s) { debugActiveSectors = s; }));
        // The debug keeper replaces every other deactivation listener.
        deactivateSectors.Clear();
        debugJoins.push_back(AddOnDeactivateListener([this](const std::vector<int>& s) { debugDeactiveSectors = s; }));
    }
}

void SectorManager::FixedUpdate() {
    if (active && sectorUpdateProc) sectorUpdateProc->ProceedOnFixedUpdate();
}

engine::Vector3 SectorManager::DynamicWorldCenter() {
    // Binding is tried once, so if there is no main camera at this moment, later calls do not look
    // for one. Starting dynamicWorldCenterOld at the viewer's place keeps the first update from
    // taking the distance from zero for speed.
    if (!centerBound) {
        centerBound = true;
        if (!dynamicWorldCenter) {
            if (engine::Camera* camera = engine::Camera::Main()) dynamicWorldCenter.Reset(&camera->GetTransform());
        }
        if (dynamicWorldCenter) dynamicWorldCenterOld = dynamicWorldCenter->Position();
    }
    // Without a viewer the grid's own centre stands in.
    return dynamicWorldCenter ? dynamicWorldCenter->Position() : GetTransform().Position();
}

engine::Vector3 SectorManager::StartPoint() const {
    const engine::Vector3 p = GetTransform().Position();
    // With the defaults the grid is 100 * 10 = 1000 units wide and reaches 500 to either side of
    // the manager.
    const float half = SectorSize * static_cast<float>(SectorLineCount) / 2;
    return {p.x - half, p.y, p.z - half};
}

engine::Vector3 SectorManager::EndPoint() const {
    const engine::Vector3 p = GetTransform().Position();
    const float half = SectorSize * static_cast<float>(SectorLineCount) / 2;
    return {p.x + half, p.y, p.z + half};
}

int SectorManager::GetSector(const engine::Vector3& point) const {
    const engine::Vector3 start = StartPoint();
    const engine::Vector3 end = EndPoint();
    if (point.x < start.x || point.x > end.x || point.z < start.z || point.z > end.z) {
        engine::Log::Error(
            fmt::format("Out of sector net for Position: ({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z));
        return -1;
    }
    // Example for the default grid centred on zero: x 120 and z -30 give column floor(620 / 100) =
    // 6 and row floor(470 / 100) = 4, so sector 6 + 4 * 10 = 46.
    const int column = static_cast<int>(std::floor((point.x - start.x) / SectorSize));
    const int row = static_cast<int>(std::floor((point.z - start.z) / SectorSize));
    // The far edge belongs to no sector.
    if (column >= SectorLineCount || row >= SectorLineCount) return -1;
    return column + row * SectorLineCount;
}

bool SectorManager::IsInActiveSector(const engine::Vector3& point) const {
    const int sector = GetSector(point);
    return sector == viewerSector || Contains(activeSectors, sector);
}

std::vector<int> SectorManager::GetAroundSectors(int centre) const {
    std::vector<int> result;
    if (centre < 0 || centre >= SectorLineCount * SectorLineCount) return result;
    int column = 0;
    int row = 0;
    GetSectorCoords(centre, column, row);
    // Cells beyond the border are left out, so an edge or corner gives a shorter list: sector 0 on
    // a 10 x 10 grid gives 10, 1, 11 and then 0.
    for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
            if (dc == 0 && dr == 0) continue;
            const int neighbour = SectorByCoords(column + dc, row + dr);
            if (neighbour >= 0) result.push_back(neighbour);
        }
    }
    result.push_back(centre);
    return result;
}

std::vector<int> SectorManager::GetAllActiveSectors() const {
    std::vector<int> result;
    GetAllActiveSectorsNonAlloc(result);
    return result;
}

void SectorManager::GetAllActiveSectorsNonAlloc(std::vector<int>& list) const {
    // The active block normally holds the viewer's sector already, so callers must expect it
    // twice.
    list.insert(list.end(), activeSectors.begin(), activeSectors.end());
    list.push_back(viewerSector);
}

bool SectorManager::IsExtraSectors() const {
    return glm::length(dynamicCenterVelocity) > ExtraSectorsAtVelocity;
}

float SectorManager::DistanceInSectors(int a, int b) const {
    int ca = 0, ra = 0, cb = 0, rb = 0;
    GetSectorCoords(a, ca, ra);
    GetSectorCoords(b, cb, rb);
    // Straight-line distance in cells, not a count of steps: 46 and 89 lie 3 columns and 4 rows
    // apart, which gives 5.
    const float dc = static_cast<float>(ca - cb);
    const float dr = static_cast<float>(ra - rb);
    return std::sqrt(dc * dc + dr * dr);
}

void SectorManager::GetSectorCoords(int sector, int& column, int& row) const {
    column = sector % SectorLineCount;
    row = sector / SectorLineCount;
}

int SectorManager::SectorByCoords(int column, int row) const {
    // The column needs its own check: column 10 of row 0 would otherwise come out as 10, which is
    // column 0 of row 1.
    if (column < 0 || column >= SectorLineCount || row < 0 || row >= SectorLineCount) return -1;
    return column + row * SectorLineCount;
}

engine::Vector3 SectorManager::GetSectorCenter(int sector) const {
    int column = 0;
    int row = 0;
    GetSectorCoords(sector, column, row);
    const engine::Vector3 start = StartPoint();
    // The added half moves from the cell's corner to its middle: sector 46 of the default grid at
    // zero has its centre at x 150, z -50.
    return {start.x + (static_cast<float>(column) + 0.5f) * SectorSize, start.y,
            start.z + (static_cast<float>(row) + 0.5f) * SectorSize};
}

void SectorManager::SectorStatusUpdate() {
    const engine::Vector3 current = DynamicWorldCenter();
    const float dt = sectorUpdateProc ? sectorUpdateProc->DeltaTime() : 0;
    // Points against the motion; only its length and, reversed, its direction are used.
    dynamicCenterVelocity = dt > 0 ? engine::Vector3{(dynamicWorldCenterOld.x - current.x) / dt, 0,
                                                     (dynamicWorldCenterOld.z - current.z) / dt}
                                   : engine::Vector3{0};
    float speed = glm::length(dynamicCenterVelocity);
    if (speed < VelocityEpsilon) {
        dynamicCenterVelocity = engine::Vector3{0};
        speed = 0;
    }
    // A faster viewer is checked more often: with the defaults every 2 s at rest, but 2 / (20 *
    // 0.2 + 1) = 0.4 s at speed 20. The + 1 keeps the divisor above zero at rest.
    if (sectorUpdateProc) sectorUpdateProc->SetUpdateTime(SectorUpdateTime / (speed * SectorUpdateTimeSpeedFactor + 1));

    const int c = GetSector(current);
    // An empty set forces a rebuild within the same sector too, which brings everything back after
    // a refresh. A change of speed alone does not, so a block ahead stays until the viewer changes
    // sector.
    if (activeSectors.empty() || c != viewerSector) {
        std::vector<int> fresh = GetAroundSectors(c);
        const std::vector<int> old = activeSectors;
        if (IsExtraSectors()) {
            const engine::Vector3 direction = speed > 1e-5f ? -dynamicCenterVelocity / speed : engine::Vector3{0};
            int column = 0;
            int row = 0;
            GetSectorCoords(c, column, row);
            // The axes step separately, so a diagonal course leads to the diagonal neighbour.
            // Entering 44 along +x at speed 20 makes 45 the sector ahead, which adds 36, 46 and 56
            // to the usual nine.
            if (std::abs(direction.x) > 0.3f) column += direction.x > 0 ? 1 : -1;
            if (std::abs(direction.z) > 0.3f) row += direction.z > 0 ? 1 : -1;
            const int ahead = c >= 0 ? SectorByCoords(column, row) : -1;
            if (ahead >= 0)
                for (int s : GetAroundSectors(ahead))
                    if (!Contains(fresh, s)) fresh.push_back(s);
        }
        const std::vector<int> activated = Minus(fresh, old);
        const std::vector<int> deactivated = Minus(old, fresh);
        // Listeners run before activeSectors and viewerSector change, so a query from inside one
        // still sees the old state. During a refresh the activation is left out, because the block
        // below switches the same sectors off at once.
        if (!refreshSectors) activateSectors.Invoke(activated);
        deactivateSectors.Invoke(deactivated);
        activeSectors = fresh;
        viewerSector = c;
    }
    if (refreshSectors) {
        refreshSectors = false;
        const std::vector<int> all = activeSectors;
        deactivateSectors.Invoke(all);
        // Emptied after the call so that the next update counts its whole block as newly
        // activated.
        activeSectors.clear();
    }
    dynamicWorldCenterOld = current;
}

}  // namespace game::core
