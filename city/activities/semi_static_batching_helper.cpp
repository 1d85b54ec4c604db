#include "city/activities/semi_static_batching_helper.h"
