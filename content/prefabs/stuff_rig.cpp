/*
 * Fills one model's StuffAnchors record from its skeleton: small named objects are hung on bones
 * as accessory points, the arm and torso references are aimed at the bones themselves, and each
 * clothing slot gets a renderer that starts switched off. A bone that can't be found leaves its
 * reference empty and the rest of the rig is still built.
 */
#include "content/prefabs/stuff_rig.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "items_shop/stuff/stuff_helper.h"

namespace content {

namespace {
// A bone of the human skeleton under the model's "metarig".
engine::Transform* Bone(engine::Transform& model, const char* path) {
    // The path is relative to the model and must name each bone on the way down, so "spine/chest"
    // is looked up as "metarig/hips/spine/chest".
    return model.Find(std::string("metarig/hips/") + path);
}

engine::Ref<engine::Transform> Anchor(engine::Transform& skeleton, const char* bone, const char* name,
                                      engine::Vector3 local = {0, 0, 0}) {
    engine::Transform* at = Bone(skeleton, bone);
    // Checked before the object is created, so a missing bone leaves no stray anchor in the world.
    if (at == nullptr) return {};
    engine::GameObject& anchor = engine::GameObject::Create(name);
    anchor.GetTransform().SetParent(at, false);
    // The offset is in the bone's own space, so the anchor keeps its place on the body while the
    // bone moves.
    anchor.GetTransform().SetLocalPosition(local);
    return engine::Ref<engine::Transform>(&anchor.GetTransform());
}
}  // namespace

void BuildStuffRig(engine::Transform& skeleton, engine::Transform& meshes, game::items_shop::StuffAnchors& a) {
    const char* head = "spine/chest/neck/head";
    a.HatPlaceholder = Anchor(skeleton, head, "Hat", {0, 0.2f, 0});
    a.GlassPlaceholder = Anchor(skeleton, head, "Glass", {0, 0.08f, 0.1f});
    a.MaskPlaceholder = Anchor(skeleton, head, "Mask", {0, 0.05f, 0.12f});
    a.LeftBraceletPlaceholder = Anchor(skeleton, "spine/chest/upper_arm.L/forearm.L", "LeftBracelet");
    a.RightBraceletPlaceholder = Anchor(skeleton, "spine/chest/upper_arm.R/forearm.R", "RightBracelet");
    a.LeftHucklePlaceholder = Anchor(skeleton, "spine/chest/upper_arm.L/forearm.L/hand.L", "LeftHuckle");
    a.RightHucklePlaceholder = Anchor(skeleton, "spine/chest/upper_arm.R/forearm.R/hand.R", "RightHuckle");
    // Palm and huckle anchors start at the same point of the hand, yet are separate objects, so
    // each can carry its own item.
    a.LeftPalmPlaceholder = Anchor(skeleton, "spine/chest/upper_arm.L/forearm.L/hand.L", "LeftPalm");
    a.RightPalmPlaceholder = Anchor(skeleton, "spine/chest/upper_arm.R/forearm.R/hand.R", "RightPalm");
    a.LeftToePlaceholder = Anchor(skeleton, "thigh.L/shin.L/foot.L/toe.L", "LeftToe");
    a.RightToePlaceholder = Anchor(skeleton, "thigh.R/shin.R/foot.R/toe.R", "RightToe");
    a.LeftUpperArm.Reset(Bone(skeleton, "spine/chest/upper_arm.L"));
    a.LeftForeArm.Reset(Bone(skeleton, "spine/chest/upper_arm.L/forearm.L"));
    a.RightUpperArm.Reset(Bone(skeleton, "spine/chest/upper_arm.R"));
    a.RightForeArm.Reset(Bone(skeleton, "spine/chest/upper_arm.R/forearm.R"));
    a.Spine.Reset(Bone(skeleton, "spine"));
    a.Chest.Reset(Bone(skeleton, "spine/chest"));

    game::items_shop::SlotRenderer& r = a.SlotRenderers;
    // Each entry holds the address of a reference inside the caller's record, so the loop below
    // fills that record directly.
    const std::pair<const char*, engine::Ref<engine::SkinnedMeshRenderer>*> slots[] = {
        {"Head", &r.HeadRenderer},
        {"Face", &r.FaceRenderer},
        {"Body", &r.BodyRenderer},
        {"Arms", &r.ArmsRenderer},
        {"Forearms", &r.ForearmsRenderer},
        {"Hands", &r.HandsRenderer},
        {"Thighs", &r.ThighsRenderer},
        {"Shins", &r.ShinsRenderer},
        {"Foots", &r.FootsRenderer},
        {"ExternalBody", &r.ExternalBodyRenderer},
        {"ExternalFoots", &r.ExternalFootsRenderer},
    };
    for (const auto& [name, ref] : slots) {
        engine::GameObject& slot = engine::GameObject::Create(std::string(name) + "Renderer");
        slot.GetTransform().SetParent(&meshes, false);
        auto& renderer = slot.AddComponent<engine::SkinnedMeshRenderer>();
        renderer.SetEnabled(false);
        ref->Reset(&renderer);
    }
}

}  // namespace content
