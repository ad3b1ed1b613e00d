// Problems found while compiling the world, each named by file and line so
// the level designer can go straight to the mistake.
#pragma once

#include <string>
#include <vector>

class Problems {
 public:
  void Error(const std::string& file, int line, const std::string& message);
  void Note(const std::string& file, int line, const std::string& message);
  bool Failed() const { return errors_ > 0; }
  int Errors() const { return errors_; }
  // Everything reported so far, one "file:line: message" per line.
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  int errors_ = 0;
  std::vector<std::string> lines_;
};
