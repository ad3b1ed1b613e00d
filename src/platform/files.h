// File helpers: whole-file reads and safe writes.
#pragma once

#include <string>

bool FileExists(const std::string& path);
bool ReadWholeFile(const std::string& path, std::string& bytes);
// Writes a temporary file beside the target, flushes it to disk and renames
// it over the target: a crash mid-write never leaves a half-written file.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error);
bool DeleteFile(const std::string& path);
