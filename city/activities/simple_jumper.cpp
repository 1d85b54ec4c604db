#include "city/activities/simple_jumper.h"
