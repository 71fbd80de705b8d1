// What t88-pdf and t88-script answer alike: --help writes the usage lines
// and then the help text on standard output, --version names the tool as
// t88 names itself, and wrong arguments get the usage lines alone on
// standard error with exit status 2. Each tool keeps its own texts and the
// rest of its arguments.
#pragma once

#include <cstdio>
#include <cstring>

#include "shell/long_options.h"

namespace tools {

struct ToolText {
  const char* name;   // as --version and the messages name the tool
  const char* usage;  // the usage lines
  const char* help;   // what --help writes after them
};

// The usage lines on standard error; the exit status of wrong arguments.
inline int Usage(const ToolText& text) {
  std::fputs(text.usage, stderr);
  return 2;
}

// For --help and --version: writes the answer and returns 0, the exit
// status. For any other argument: -1, and nothing written.
inline int AnswerHelpOrVersion(const ToolText& text, const char* argument) {
  if (std::strcmp(argument, "--help") == 0) {
    std::fputs(text.usage, stdout);
    std::fputs(text.help, stdout);
    return 0;
  }
  if (std::strcmp(argument, "--version") == 0) {
    shell::PrintVersion(stdout, text.name);
    return 0;
  }
  return -1;
}

}  // namespace tools
