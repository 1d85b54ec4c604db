/*
 * Discards every attribution event, so callers need no check before logging.
 */
#include "services/analytics/adjust_helper.h"

namespace game::services {

void AdjustHelper::LogEvent(AdjustEventName, const std::map<std::string, std::string>&) {}

}  // namespace game::services
