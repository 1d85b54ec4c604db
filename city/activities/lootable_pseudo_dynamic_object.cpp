#include "city/activities/lootable_pseudo_dynamic_object.h"
