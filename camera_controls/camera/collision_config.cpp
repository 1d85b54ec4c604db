/*
 * Builds the Default and Transformer modes of the collision preset from one set of built-in
 * values, then has the base class lay the stored preset over them.
 */
#include "camera_controls/camera/collision_config.h"

namespace game::camera_controls {

void CollisionConfig::LoadDefault() {
    // Loading again starts afresh instead of appending a second pair of modes.
    Params.clear();
    for (const char* name : {"Default", "Transformer"}) {
        ParamTable t;
        t.Range("MinDistance", 0.5f, 0, 10);
        t.Range("ReturnSpeed", 0.4f, 0, 1);
        t.Range("ClipSpeed", 0.05f, 0, 1);
        t.String("IgnoreCollisionTag", "Player");
        t.String("TransparentCollisionTag", "CameraTransparent");
        t.Range("TargetSphereRadius", 0.5f, 0, 1);
        t.Range("RaycastTolerance", 0.5f, 0, 1);
        t.Range("TargetClipSpeed", 0.1f, 0, 1);
        t.Range("ReturnTargetSpeed", 0.1f, 0, 1);
        t.Range("SphereCastRadius", 0.1f, 0, 1);
        t.Range("SphereCastTolerance", 0.5f, 0, 1);
        // Index 0 selects the first option, Simple.
        t.Selection("CollisionAlgorithm", 0, {"Simple", "Spherical", "Volumetric"});
        t.Vector2("ConeRadius", {0.5f, 1});
        t.Range("ConeSegments", 3, 3, 10);
        t.Range("HeadOffset", 1.6f, 0, 10);
        t.Range("NearClipPlane", 0.01f, 0, 1);
        Params.push_back({name, std::move(t)});
    }
    // Has to follow the loop, because it makes one transition per mode present and puts Default in
    // force.
    FinishDefaults();
}

}  // namespace game::camera_controls
