#pragma once

// The stats' enum lives with the vocabulary, so the catalogue's clothes can name them.
#include "vocabulary/player/stats_list.h"
