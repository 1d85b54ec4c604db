#include "city/activities/base_source.h"
