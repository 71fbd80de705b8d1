#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/dir_lock.h"
#include "storage/data_lock.h"
#include "storage_fixture.h"

namespace {

using platform::LockResult;

// A child process that takes the lock and waits until it is told to go or
// is killed.
struct Holder {
  pid_t pid = -1;
  int go[2];
  Holder(const std::string& dir, bool exclusive) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    EXPECT_EQ(::pipe(go), 0);
    pid = ::fork();
    if (pid == 0) {
      int fd;
      char ok = platform::LockDirectory(dir.c_str(), exclusive, &fd) == LockResult::Held ? 'y' : 'n';
      (void)!::write(ready[1], &ok, 1);
      char c;
      (void)!::read(go[0], &c, 1);
      ::_exit(0);
    }
    char ok = 0;
    EXPECT_EQ(::read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y');
    ::close(ready[0]);
    ::close(ready[1]);
  }
  void Release() {
    (void)!::write(go[1], "x", 1);
    ::waitpid(pid, nullptr, 0);
  }
  void Kill() {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
};

TEST(DataLock, OneWriterOrManyReaders) {
  testing_storage::ScratchDir dir;
  struct Case {
    bool held_exclusive, want_exclusive;
    LockResult expect;
  } cases[] = {{true, true, LockResult::Busy},
               {true, false, LockResult::Busy},
               {false, true, LockResult::Busy},
               {false, false, LockResult::Held}};
  for (const Case& c : cases) {
    Holder h(dir.path(), c.held_exclusive);
    int fd = -1;
    EXPECT_EQ(platform::LockDirectory(dir.path().c_str(), c.want_exclusive, &fd), c.expect);
    if (fd >= 0) ::close(fd);
    h.Release();
  }
}

TEST(DataLock, SecondRunStopsAndAKilledHolderLeavesNoLock) {
  testing_storage::ScratchDir dir;
  ::setenv("TXDATA", dir.path().c_str(), 1);
  Holder first(dir.path(), true);
  EXPECT_EXIT(storage::LockDataFiles(), testing::ExitedWithCode(1),
              "^DATA FILES ARE IN USE BY ANOTHER RUN OF THE PROGRAM: \"" + dir.path() + "\"\n$");
  std::string tool = std::string(T88_BINARY_DIR) + "/t88-data init " + dir.path() + " 2>/dev/null";
  EXPECT_EQ(WEXITSTATUS(std::system(tool.c_str())), 1);
  EXPECT_EQ(::access(dir.File("T88SC.KEY").c_str(), F_OK), -1);  // nothing made
  first.Kill();
  EXPECT_EXIT({ storage::LockDataFiles(); std::exit(0); }, testing::ExitedWithCode(0), "");
  EXPECT_EQ(WEXITSTATUS(std::system(tool.c_str())), 0);
  ::unsetenv("TXDATA");
}

}  // namespace
