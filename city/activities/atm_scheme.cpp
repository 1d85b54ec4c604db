#include "city/activities/atm_scheme.h"
