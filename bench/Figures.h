#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The figures of the benchmarks, one plain line each, flushed at once so that a run that stops half
// way still shows what it measured. Times are in microseconds.
double Median(std::vector<double> samples);

// "name: median X µs (n=N)"
void PrintMedian(std::string_view name, const std::vector<double>& samples);
// "name: median X µs (n=N) ratio R (goal ≤ G)": R is the median of samples over the median of baseline;
// without a goal the line ends with the ratio.
void PrintRatio(std::string_view name, const std::vector<double>& samples,
                const std::vector<double>& baseline, std::optional<double> goal = std::nullopt);
// "name: text", for sizes, counts and findings.
void PrintFact(std::string_view name, std::string_view text);
