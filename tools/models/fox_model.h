#pragma once

#include <string>

// Writes the runner's rigged fox with its six clips as one binary glTF file.
bool write_fox(const std::string& path);
