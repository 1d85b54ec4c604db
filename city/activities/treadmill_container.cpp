#include "city/activities/treadmill_container.h"
