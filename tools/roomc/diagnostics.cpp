/*
 * Turns reports into lines of text kept in call order; only errors raise the count behind
 * Failed().
 */
#include "diagnostics.h"

static std::string Place(const std::string& file, int line) {
  return line > 0 ? file + ":" + std::to_string(line) : file;
}

void Problems::Error(const std::string& file, int line, const std::string& message) {
  errors_++;
  lines_.push_back(Place(file, line) + ": error: " + message);
}

void Problems::Note(const std::string& file, int line, const std::string& message) {
  lines_.push_back(Place(file, line) + ": note: " + message);
}
