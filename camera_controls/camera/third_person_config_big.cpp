/*
 * Fills the big bodies' preset from the shared tables, passing 1 as Default's follow strength.
 */
#include "camera_controls/camera/third_person_config_big.h"

#include "camera_controls/camera/third_person_config.h"

namespace game::camera_controls {

void ThirdPersonConfigBIG::LoadDefault() {
    Params = ThirdPersonConfig::Tables(1);
    FinishDefaults();
}

}  // namespace game::camera_controls
