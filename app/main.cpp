#include "engine/core/log.h"

int main() {
    engine::Log::Info("brannic");
    return 0;
}
