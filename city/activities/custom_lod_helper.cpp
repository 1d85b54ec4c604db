#include "city/activities/custom_lod_helper.h"
