#include "city/activities/pdo_source.h"
