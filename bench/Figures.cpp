/*
 * Reduces timing samples to medians and writes them, or ready-made text, to standard output. Both
 * timing printers go through Median, which sorts its own copy, so a caller's samples keep their
 * order.
 */
#include "bench/Figures.h"

#include <algorithm>
#include <cstdio>

double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const std::size_t middle = samples.size() / 2;
  // An even count averages the two middle samples, so 1, 2, 4, 9 gives 3; no samples give 0.
  return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

void PrintMedian(std::string_view name, const std::vector<double>& samples) {
  // A string_view need not end in a zero, so %.*s takes its length, as an int.
  std::printf("%.*s: median %.1f µs (n=%zu)\n", int(name.size()), name.data(), Median(samples),
              samples.size());
  std::fflush(stdout);
}

void PrintRatio(std::string_view name, const std::vector<double>& samples,
                const std::vector<double>& baseline, std::optional<double> goal) {
  std::printf("%.*s: median %.1f µs (n=%zu) ratio %.3f", int(name.size()), name.data(), Median(samples),
              samples.size(), Median(samples) / Median(baseline));
  if (goal) std::printf(" (goal ≤ %.2f)", *goal);
  std::printf("\n");
  std::fflush(stdout);
}

void PrintFact(std::string_view name, std::string_view text) {
  std::printf("%.*s: %.*s\n", int(name.size()), name.data(), int(text.size()), text.data());
  std::fflush(stdout);
}
