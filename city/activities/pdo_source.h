#pragma once

#include "city/activities/base_source.h"

namespace game::city {

// A source of city props.
class PDOSource : public BaseSource {
public:
    using BaseSource::BaseSource;
};

}  // namespace game::city
