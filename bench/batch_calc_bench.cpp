// t88-calc on one million synthetic returns (T88_CALC_RETURNS changes the
// number): returns per second on one core and on every core, the time of
// each step (reading the JSON, computing, writing the output) summed over
// the workers, the processor time per return, and the largest resident size
// of a worker, which stays the same whatever the number of returns.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "batch_jobs.h"
#include "synthetic_returns.h"

namespace {

long Returns() {
  const char* n = std::getenv("T88_CALC_RETURNS");
  return n != nullptr && std::atol(n) > 0 ? std::atol(n) : 1000000;
}

// The input file, made once for every run.
const std::string& Input() {
  static const std::string path = [] {
    char tmpl[] = "/tmp/t88-calc-bench-XXXXXX";
    const int fd = ::mkstemp(tmpl);
    std::string chunk;
    const long n = Returns();
    for (long i = 0; i < n; ++i) {
      t88calc::SyntheticReturn(static_cast<uint64_t>(i), chunk);
      if (chunk.size() > (1 << 20) || i + 1 == n) {
        if (::write(fd, chunk.data(), chunk.size()) != static_cast<ssize_t>(chunk.size()))
          std::abort();
        chunk.clear();
      }
    }
    ::close(fd);
    std::atexit([] { ::unlink(Input().c_str()); });
    return std::string(tmpl);
  }();
  return path;
}

void Batch(benchmark::State& state) {
  const int jobs = static_cast<int>(state.range(0));
  t88calc::RunFigures f;
  const std::string& input = Input();
  auto cpu = [] {
    struct rusage self, children;
    ::getrusage(RUSAGE_SELF, &self);
    ::getrusage(RUSAGE_CHILDREN, &children);
    auto seconds = [](const timeval& t) {
      return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    return seconds(self.ru_utime) + seconds(self.ru_stime) + seconds(children.ru_utime) +
           seconds(children.ru_stime);
  };
  double cpu_seconds = 0;
  for (auto _ : state) {
    const double cpu_before = cpu();
    const int in = ::open(input.c_str(), O_RDONLY);
    const int out = ::open("/dev/null", O_WRONLY);
    t88calc::Options options;
    f = {};
    if (!t88calc::RunBatch(in, out, options, jobs, f)) state.SkipWithError("the batch failed");
    ::close(in);
    ::close(out);
    state.SetIterationTime(f.wall);
    cpu_seconds = cpu() - cpu_before;
  }
  const t88calc::Tally& t = f.tally;
  const double steps = t.parse + t.compute + t.write;
  state.counters["returns"] = static_cast<double>(t.returns);
  state.counters["failed"] = static_cast<double>(t.failed);
  state.counters["returns/s"] = static_cast<double>(t.returns) / f.wall;
  state.counters["per_core/s"] = static_cast<double>(t.returns) / f.wall / jobs;
  state.counters["parse%"] = 100 * t.parse / steps;
  state.counters["compute%"] = 100 * t.compute / steps;
  state.counters["write%"] = 100 * t.write / steps;
  state.counters["us/return"] = 1e6 * steps / static_cast<double>(t.returns);
  // Processor time of this process and its workers, whatever else the
  // machine was running: what the batch costs.
  state.counters["cpu_us/return"] = 1e6 * cpu_seconds / static_cast<double>(t.returns);
  struct rusage self, children;
  ::getrusage(RUSAGE_SELF, &self);
  ::getrusage(RUSAGE_CHILDREN, &children);
  state.counters["maxrss_kB"] = static_cast<double>(jobs > 1 ? children.ru_maxrss : self.ru_maxrss);
}

BENCHMARK(Batch)
    ->Arg(1)
    ->Arg(static_cast<int64_t>(std::thread::hardware_concurrency()))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
