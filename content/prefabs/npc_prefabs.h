#pragma once

namespace engine {
class World;
}

namespace content {

// The pooled templates of the city's people, also what seated drivers become outside their
// car: "PedestrianNPC" (a civilian coward), "CopNPC" (police) and "GangNPC" (a gang member), each
// a body with its status, phrases, links, water sensor and the templates of its three
// controllers; and those controllers: "SimpleHumanoidController" and
// "PedestrianHumanoidController" (each with its obstacle sensor ahead) and
// "SmartHumanoidController". Their ragdolls are the templates "PedestrianRagdoll", "CopRagdoll"
// and "GangRagdoll", which carry their get-up blender (else "NpcRagdollWakeUper").
constexpr const char* kPedestrianTemplate = "PedestrianNPC";
constexpr const char* kCopTemplate = "CopNPC";
constexpr const char* kGangTemplate = "GangNPC";
// A gang member who carries a pistol and fights with his fists up close.
constexpr const char* kGangGunmanTemplate = "GangGunmanNPC";
// A gang member who fights with his fists only.
constexpr const char* kGangBrawlerTemplate = "GangBrawlerNPC";
constexpr const char* kSimpleControllerTemplate = "SimpleHumanoidController";
constexpr const char* kPedestrianControllerTemplate = "PedestrianHumanoidController";
constexpr const char* kSmartControllerTemplate = "SmartHumanoidController";

void RegisterNpcPrefabs(engine::World& world);

}  // namespace content
