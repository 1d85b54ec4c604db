#include "city/activities/atm_object.h"
