#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/utilities/slow_update_proc.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"

namespace game::core {

// The city as a square grid of sectors around this manager. It follows the viewer (the main
// camera), keeps the 3 x 3 block around the viewer's sector active (plus the block ahead while
// the viewer moves fast) and tells listeners what became active and inactive.
class SectorManager : public engine::Behaviour {
public:
    using SectorStatusChange = engine::Event<const std::vector<int>&>;

    static constexpr float VelocityEpsilon = 0.1f;
    static constexpr float ExtraSectorsAtVelocity = 15.0f;

    explicit SectorManager(engine::GameObject& owner);

    // The single manager; throws engine::InstanceMissing when none has been created.
    static SectorManager& Instance() {
        return engine::Instance<SectorManager>::Require("SectorManager is not initialized");
    }
    static bool InstanceExists() { return engine::Instance<SectorManager>::Exists(); }
    static SectorManager* InstanceOrNull() { return engine::Instance<SectorManager>::Get(); }

    // The sector of a point (x and z only); -1 off the grid (logged unless on the far edge).
    int GetSector(const engine::Vector3& point) const;
    // Whether the point's sector is the viewer's or an active one.
    bool IsInActiveSector(const engine::Vector3& point) const;
    // The existing neighbours (column -1..1 outer, row -1..1 inner) then the centre itself.
    std::vector<int> GetAroundSectors(int centre) const;
    // The active sectors followed by the viewer's.
    std::vector<int> GetAllActiveSectors() const;
    // Appends the active sectors and then the viewer's to the list (not cleared).
    void GetAllActiveSectorsNonAlloc(std::vector<int>& list) const;

    // Join the activation or deactivation listeners for as long as the subscription lives.
    [[nodiscard]] engine::Subscription AddOnActivateListener(SectorStatusChange::Handler listener) {
        return activateSectors.Join(std::move(listener));
    }
    [[nodiscard]] engine::Subscription AddOnDeactivateListener(SectorStatusChange::Handler listener) {
        return deactivateSectors.Join(std::move(listener));
    }
    // The player died: the next update switches every active sector off, the one after on.
    void PlayerDieEvent() { refreshSectors = true; }

    // The viewer's position; binds the viewer to the main camera on first use.
    engine::Vector3 DynamicWorldCenter();
    // The sector size, doubled while the extra sectors are on.
    float DynamicSectorSize() const { return IsExtraSectors() ? SectorSize * 2 : SectorSize; }
    bool IsExtraSectors() const;
    float SectorCount() const { return static_cast<float>(SectorLineCount * SectorLineCount); }
    float DistanceInSectors(int a, int b) const;
    void GetSectorCoords(int sector, int& column, int& row) const;
    int SectorByCoords(int column, int row) const;
    engine::Vector3 GetSectorCenter(int sector) const;
    engine::Vector3 StartPoint() const;
    engine::Vector3 EndPoint() const;

    // One streaming step (the timer calls it).
    void SectorStatusUpdate();

    int ViewerSector() const { return viewerSector; }
    const std::vector<int>& ActiveSectors() const { return activeSectors; }
    float UpdatePeriod() const { return sectorUpdateProc ? sectorUpdateProc->UpdateTime() : 0; }

    float SectorSize = 100;
    int SectorLineCount = 10;
    float SectorUpdateTime = 2;
    float SectorUpdateTimeSpeedFactor = 0.2f;
    bool IsDebug = false;
    SectorStatusChange activateSectors;
    SectorStatusChange deactivateSectors;
    // The viewer; the main camera when unset.
    engine::Ref<engine::Transform> dynamicWorldCenter;
    std::vector<int> debugActiveSectors;
    std::vector<int> debugDeactiveSectors;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    bool active = false;
    std::unique_ptr<SlowUpdateProc> sectorUpdateProc;
    int viewerSector = -1;
    std::vector<int> activeSectors;
    engine::Vector3 dynamicCenterVelocity{0};
    engine::Vector3 dynamicWorldCenterOld{0};
    bool centerBound = false;
    bool refreshSectors = false;
    std::vector<engine::Subscription> debugJoins;
};

}  // namespace game::core
