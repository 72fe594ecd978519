// The editor measured under Wine (or Windows) against the stand-in game, each figure beside a baseline
// measured in the same run. Arguments name the parts to run (transfer, window, start, growth, library,
// follow); none: all.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <exception>

#include "bench/Sections.h"

namespace {

struct Section {
  const char* name;
  void (*run)();
};
constexpr Section Sections[] = {
    {"transfer", TransferBench}, {"window", WindowBench},   {"start", StartBench},
    {"growth", GrowthBench},     {"library", LibraryBench}, {"follow", FollowBench},
};

bool Chosen(const char* name, int argc, char** argv) {
  if (argc < 2) return true;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // The figures are UTF-8 lines; no carriage returns added on the way out.
  _setmode(_fileno(stdout), _O_BINARY);
  for (const Section& section : Sections) {
    if (!Chosen(section.name, argc, argv)) continue;
    try {
      section.run();
    } catch (const std::exception& failure) {
      std::printf("%s: FAILED: %s\n", section.name, failure.what());
      return 1;
    }
  }
  return 0;
}
