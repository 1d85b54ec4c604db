#include "city/activities/danger_area_helper.h"
