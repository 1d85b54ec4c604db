/*
 * Colours a row of images from one relation value, read afresh on each UpdateValues call; between
 * calls the row does not follow changes.
 */
#include "interface/hud/current_relations_view.h"

#include "city/factions/factions_manager.h"
#include "city/factions/relation_manager.h"
#include "engine/ui/image.h"

namespace game::interface {

void CurrentRelationsView::UpdateValues() {
    city::RelationManager* relations = m_RelationManager.get();
    if (relations == nullptr) {
        city::FactionsManager* factions = city::FactionsManager::InstanceOrNull();
        relations = factions != nullptr ? factions->m_RelationManager.get() : nullptr;
    }
    if (relations == nullptr) return;
    const float value = relations->GetPlayerRelations(m_ObservedFaction).RelationValue;
    for (const RelationImage& view : m_RelationViews) {
        // The test is strict: with a threshold of -2, a value of -3 lights the image but -2 does
        // not.
        if (engine::Image* image = view.image.Get()) image->color = value < view.relation ? view.color : m_NormalColor;
    }
}

}  // namespace game::interface
