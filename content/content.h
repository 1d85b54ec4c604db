#pragma once

namespace content {

// Path of the shipped data files (tables, texts) that Resources reads.
const char* DataDirectory();

}  // namespace content
