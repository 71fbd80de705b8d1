// t88: the program's entry. --help and --version are answered before the
// terminal is touched; start-up lives in the shell.
#include "shell/long_options.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  if (int status = shell::AnswerLongOptions(argc, argv); status >= 0) return status;
  return shell::Main(argc, argv);
}
