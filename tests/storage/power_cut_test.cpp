// Power cuts in the middle of scripted sessions. Each session runs in a
// child on the power-cut file layer, which at a chosen write or flush keeps
// only what had been flushed plus a random part of the rest, one write
// torn. Afterwards the files must be clean and consistent, or refused as
// interrupted and brought back by the repair; every step the session had
// completed is there with its values, and the step that was running left
// each record it touches either as it was or as the step leaves it.
#include <gtest/gtest.h>

#include <cstdio>

#include "child_run.h"
#include "power_cut.h"
#include "session_driver.h"
#include "storage_fixture.h"

namespace {

using namespace testing_storage;

struct Session {
  const char* name;
  const std::vector<Op>& (*ops)();
};
const Session kSessions[] = {
    {"returns and records", SessionOps},
    {"growing and shrinking", GrowthOps},
    {"many returns", ReturnsOps},
};

class PowerCutTest : public ChildRunTest {};

// T88_POWER_CUTS sets the cut points per session (spread over its writes
// and flushes, each with its own seed; past the number of calls they go
// round again with new seeds).
TEST_F(PowerCutTest, EverySessionCutAtManyPoints) {
  long per_session = EnvNumber("T88_POWER_CUTS", 25);
  int total = 0, repairs = 0, clean = 0;
  for (int si = 0; si < 3; ++si) {
    const Session& session = kSessions[si];
    const std::vector<Op>& ops = session.ops();
    std::string d = Fresh("count");
    ChildEnd dry = CountCalls(d, [] { PowerCut::Install(0, 0); }, PowerCut::calls, ops);
    ASSERT_EQ(dry.status, 0) << dry.message;
    long calls = dry.completed;  // the dry run sent its call count
    ASSERT_GT(calls, 50);
    int session_repairs = 0;
    for (long i = 0; i < per_session; ++i) {
      long at = 1 + (per_session < calls ? i * calls / per_session : i % calls);
      uint32_t seed = static_cast<uint32_t>(1000 * si + i);
      std::string d2 = Fresh("cut");
      ChildEnd end = InChild(d2, [&ops, at, seed](int fd) {
        PowerCut::Install(at, seed);
        RunSession(fd, ops);
      });
      std::string where = std::string(session.name) + ": cut at call " + std::to_string(at) + " of " +
                          std::to_string(calls) + ", seed " + std::to_string(seed);
      ASSERT_EQ(end.status, PowerCut::kCutStatus) << where << ": " << end.message;
      int before = session_repairs;
      std::string bad = Afterwards(d2, end.completed, false, session_repairs, ops);
      ASSERT_EQ(bad, "") << where << " after " << end.completed << " steps";
      if (session_repairs == before) ++clean;
      ++total;
    }
    repairs += session_repairs;
    std::printf("[ figures ] %s: %zu steps, %ld writes and flushes, %ld cut points, %d repaired\n", session.name,
                ops.size(), calls, per_session, session_repairs);
  }
  std::printf("[ figures ] %d power cuts, %d repaired, %d clean\n", total, repairs, clean);
  EXPECT_GT(repairs, 0);
}

}  // namespace
