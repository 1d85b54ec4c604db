#include "city/activities/treadmill_object.h"
