#pragma once
// The clocks and medians the benchmarks share: CPU time, not wall time, so a loaded machine
// changes the figures less.

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

// CPU milliseconds of the whole process (CLOCK_PROCESS_CPUTIME_ID, a software GL's threads
// included) or of the calling thread (CLOCK_THREAD_CPUTIME_ID).
inline double cpu_ms(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
  timespec t{};
  clock_gettime(clock, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The median, -1 for none.
inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

// The median CPU time of `rounds` calls of fn.
inline double median_ms(int rounds, const std::function<void()>& fn) {
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    const double start = cpu_ms();
    fn();
    times.push_back(cpu_ms() - start);
  }
  return median(times);
}
