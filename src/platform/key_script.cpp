/*
 * Turns the text of a script into steps for the headless keyboard. LoadKeyScript splits each line
 * into its first word and the rest, collects steps and labels in local lists, and hands them over
 * only after the last line has parsed. KeyByName serves its key lines, looking names up in a fixed
 * table and computing the Ctrl letters.
 */
#include "platform/key_script.h"

#include <strings.h>

#include <csignal>
#include <cstdlib>
#include <sstream>

#include "platform/headless.h"

namespace platform {

namespace {

struct NamedKey {
  const char* name;
  RawKey key;
};

// PC scan codes and characters, as the keyboard reports the keys.
constexpr NamedKey kNames[] = {
    {"F1", {0x3B, 0}},      {"F2", {0x3C, 0}},      {"F3", {0x3D, 0}},    {"F4", {0x3E, 0}},
    {"F5", {0x3F, 0}},      {"F6", {0x40, 0}},      {"F7", {0x41, 0}},    {"F8", {0x42, 0}},
    {"F9", {0x43, 0}},      {"F10", {0x44, 0}},     {"Home", {0x47, 0}},  {"Up", {0x48, 0}},
    {"PgUp", {0x49, 0}},    {"Left", {0x4B, 0}},    {"Right", {0x4D, 0}}, {"End", {0x4F, 0}},
    {"Down", {0x50, 0}},    {"PgDn", {0x51, 0}},    {"Insert", {0x52, 0}}, {"Delete", {0x53, 0}},
    {"Enter", {0x1C, 13}},  {"Esc", {0x01, 27}},    {"Backspace", {0x0E, 8}}, {"Tab", {0x0F, 9}},
    {"Space", {0x39, ' '}},
};

}  // namespace

bool KeyByName(const std::string& name, RawKey& key) {
  for (const NamedKey& n : kNames)
    if (strcasecmp(n.name, name.c_str()) == 0) {
      key = n.key;
      return true;
    }
  // Six characters are "Ctrl-" and one letter. Setting bit 0x20 folds the letter to lower case, so
  // Ctrl-C gives 'c' - 'a' + 1 = 3.
  if (name.size() == 6 && strncasecmp(name.c_str(), "Ctrl-", 5) == 0) {
    char c = static_cast<char>(name[5] | 0x20);
    if (c >= 'a' && c <= 'z') {
      key = RawKey{0, static_cast<uint8_t>(c - 'a' + 1)};
      return true;
    }
  }
  return false;
}

bool LoadKeyScript(const std::string& text, std::vector<std::string>& labels,
                   std::string& error) {
  std::vector<ScriptStep> steps;
  std::vector<std::string> new_labels;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  // Returns false so that a caller can report and leave in one statement; number is captured by
  // reference and names the current line.
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    // getline splits at LF only, so a CR LF line would otherwise keep its CR as part of the last
    // word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    size_t end = line.find_first_of(" \t", start);
    std::string word = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Only one separator is dropped, so "type" followed by two spaces and x types a space, then x.
    std::string rest = end == std::string::npos ? "" : line.substr(end + 1);
    if (word == "type") {
      for (unsigned char c : rest) {
        ScriptStep s;
        // Each byte becomes a key of its own, so a character of several bytes makes several keys.
        s.key = RawKey{0, c};
        steps.push_back(s);
      }
    } else if (word == "key") {
      std::istringstream names(rest);
      std::string name;
      bool any = false;
      while (names >> name) {
        int repeat = 1;
        size_t star = name.find('*');
        if (star != std::string::npos) {
          char* stop = nullptr;
          long n = std::strtol(name.c_str() + star + 1, &stop, 10);
          // Text after the digits leaves *stop non-zero, which rejects Down*5x. A missing count,
          // as in Down*, reads as 0 and fails the lower bound.
          if (*stop || n < 1 || n > 10000) return fail("bad repeat count in \"" + name + "\"");
          repeat = static_cast<int>(n);
          // Cut at the star before the lookup: Down*5 is looked up as Down.
          name.resize(star);
        }
        ScriptStep s;
        if (!KeyByName(name, s.key)) return fail("unknown key \"" + name + "\"");
        for (int i = 0; i < repeat; ++i) steps.push_back(s);
        any = true;
      }
      if (!any) return fail("key without a name");
    } else if (word == "snap") {
      size_t a = rest.find_first_not_of(" \t");
      std::string label = a == std::string::npos ? "" : rest.substr(a);
      while (!label.empty() && (label.back() == ' ' || label.back() == '\t')) label.pop_back();
      // The mark is the index its label will have in labels: with 2 labels there already and 1 new
      // one so far, it is 3.
      int mark = static_cast<int>(labels.size() + new_labels.size());
      if (label.empty()) label = std::to_string(mark);
      new_labels.push_back(label);
      ScriptStep s;
      s.kind = ScriptStep::kSnapshot;
      s.snapshot = mark;
      steps.push_back(s);
    } else if (word == "break") {
      ScriptStep s;
      s.kind = ScriptStep::kBreak;
      steps.push_back(s);
    } else if (word == "signal") {
      ScriptStep s;
      s.kind = ScriptStep::kSignal;
      std::istringstream names(rest);
      std::string name;
      names >> name;
      if (strcasecmp(name.c_str(), "TERM") == 0) s.signal = SIGTERM;
      else if (strcasecmp(name.c_str(), "HUP") == 0) s.signal = SIGHUP;
      else return fail("unknown signal \"" + name + "\" (TERM or HUP)");
      steps.push_back(s);
    } else {
      return fail("unknown step \"" + word + "\"");
    }
  }
  // Steps and labels are appended together, which keeps the marks in step with the label indexes.
  for (const ScriptStep& s : steps) Headless.script.push_back(s);
  for (std::string& l : new_labels) labels.push_back(std::move(l));
  return true;
}

}  // namespace platform
