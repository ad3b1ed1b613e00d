// The driver of a fuzz target built without libFuzzer (the ordinary build
// and the sanitizer build): it feeds the target every file of the folders
// and files named, then a fixed number of inputs made from them by random
// byte changes, always the same ones. The tests run the targets this way so
// that they build and run on every change and replay every kept finding.
//
//   brenmoor-fuzz-NAME [--mutations N] PATH...
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "support.h"

namespace fs = std::filesystem;

namespace {
using Bytes = std::vector<uint8_t>;

void Gather(const fs::path& path, std::vector<fs::path>& files) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    for (const auto& entry : fs::recursive_directory_iterator(path, ec))
      if (entry.is_regular_file()) files.push_back(entry.path());
  } else if (fs::is_regular_file(path, ec)) {
    files.push_back(path);
  }
}

Bytes ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Run(const Bytes& input) { LLVMFuzzerTestOneInput(input.data(), input.size()); }

// A few of the changes libFuzzer makes: bytes overwritten, cut out, put in,
// and the input cut short.
Bytes Mutate(Bytes input, std::mt19937& random) {
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n)(random); };
  for (size_t changes = 1 + pick(3); changes > 0; changes--) {
    switch (pick(3)) {
      case 0:
        if (!input.empty()) input[pick(input.size() - 1)] = static_cast<uint8_t>(random());
        break;
      case 1:
        if (!input.empty()) input.erase(input.begin() + static_cast<long>(pick(input.size() - 1)));
        break;
      case 2: input.insert(input.begin() + static_cast<long>(pick(input.size())), static_cast<uint8_t>(random())); break;
      default: input.resize(pick(input.size())); break;
    }
  }
  return input;
}
}  // namespace

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  long mutations = 0;
  std::vector<fs::path> files;
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    if (arg == "--mutations" && i + 1 < argc) mutations = std::atol(argv[++i]);
    else Gather(arg, files);
  }
  std::vector<Bytes> inputs;
  for (const fs::path& file : files) inputs.push_back(ReadBytes(file));
  for (const Bytes& input : inputs) Run(input);
  if (inputs.empty()) inputs.emplace_back();
  std::mt19937 random(1);
  for (long m = 0; m < mutations; m++) Run(Mutate(inputs[random() % inputs.size()], random));
  std::printf("%zu files and %ld changed inputs ran without a fault\n", files.size(), mutations);
  return 0;
}
