#include "city/activities/explosive_pseudo_dynamic_object.h"
