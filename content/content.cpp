#include "content/content.h"

namespace content {

const char* DataDirectory() { return BRANNIC_CONTENT_DIR; }

}  // namespace content
