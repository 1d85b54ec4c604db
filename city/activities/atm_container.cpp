#include "city/activities/atm_container.h"
