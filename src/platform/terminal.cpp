#include "platform/terminal.h"

#include <curses.h>
#include <term.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/exit_path.h"
#include "platform/backend.h"
#include "platform/cell_screen.h"
#include "platform/control_break.h"
#include "platform/cp437.h"
#include "platform/terminal_colour.h"
#include "platform/terminal_keys.h"
#include "platform/text_wrap.h"

namespace platform {

namespace {

// Invariants: while `term` is set it is curses' current screen; `shown`
// holds what the terminal displays for every cell when `shown_valid`.
struct TerminalState {
  SCREEN* term = nullptr;
  FILE* out = nullptr;
  int out_fd = -1;
  int in_fd = -1;
  bool utf8 = false;
  ColourMode mode = ColourMode::Monochrome;
  uint16_t shown[kCells] = {};
  bool shown_valid = false;
  bool too_small_shown = false;
  // The window size the too-small message was written for.
  int too_small_columns = 0, too_small_rows = 0;
  bool have_pending = false;
  RawKey pending;
  // For the crash handler: the terminal modes found at start and the
  // strings that leave curses' screen mode, written with write(2).
  struct termios saved_modes;
  bool saved_modes_ok = false;
  char reset[256] = {};
  size_t reset_length = 0;
};
TerminalState T;

volatile std::sig_atomic_t end_signal = 0;

void OnEndSignal(int sig) { end_signal = sig; }
void OnInterrupt(int) { RaiseControlBreak(); }

void OnCrash(int sig) {
  if (T.saved_modes_ok) tcsetattr(T.in_fd, TCSANOW, &T.saved_modes);
  if (T.reset_length && T.out_fd >= 0) {
    ssize_t ignored = write(T.out_fd, T.reset, T.reset_length);
    (void)ignored;
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGQUIT};

void Install(int sig, void (*handler)(int)) {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  // No SA_RESTART: a signal wakes the key wait at once.
  sigaction(sig, &sa, nullptr);
}

void AppendReset(const char* capability) {
  char* s = tigetstr(const_cast<char*>(capability));
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return;
  size_t n = std::strlen(s);
  if (T.reset_length + n >= sizeof T.reset) return;
  std::memcpy(T.reset + T.reset_length, s, n);
  T.reset_length += n;
}

char open_error[200] = "";

void SetOpenError(const char* format, const char* type = nullptr) {
  std::snprintf(open_error, sizeof open_error, format, type ? type : "");
}

// Whether the terminal type in TERM can carry the screen: it must have a
// description, and that must place the cursor anywhere. Curses would fail
// without saying why, or run a "dumb" terminal as a scroll of text.
bool TerminalTypeServes() {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') {
    SetOpenError(type == nullptr ? "t88 cannot use this terminal: its type is not known (TERM is not set)"
                                 : "t88 cannot use this terminal: its type is not known (TERM is empty)");
    return false;
  }
  int found = 0;
  if (setupterm(type, T.out_fd, &found) != OK) {
    SetOpenError(found < 0 ? "t88 cannot use the terminal type \"%s\": the terminal descriptions "
                             "(terminfo) cannot be found"
                           : "t88 cannot use the terminal type \"%s\": there is no description of "
                             "it (terminfo)",
                 type);
    return false;
  }
  char* cup = tigetstr(const_cast<char*>("cup"));
  bool addressing = cup != nullptr && cup != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  if (!addressing) {
    SetOpenError("t88 cannot use the terminal type \"%s\": it cannot move the cursor "
                 "(no cursor addressing)",
                 type);
    return false;
  }
  return true;
}

bool LargeEnough() { return COLS >= kNeedColumns && LINES >= kNeedRows; }

// The message names the window's size as it is now and wraps to its width,
// however narrow; rows that do not fit are left out.
void ShowTooSmall() {
  erase();
  char text[200];
  std::snprintf(text, sizeof text,
                "This terminal has %d columns and %d rows; t88 needs %d x %d.\n"
                "Please enlarge the window; t88 goes on when it fits.",
                COLS, LINES, kNeedColumns, kNeedRows);
  std::vector<std::string> wrapped = WrapText(text, COLS);
  for (int row = 0; row < LINES && row < static_cast<int>(wrapped.size()); ++row)
    mvaddnstr(row, 0, wrapped[static_cast<size_t>(row)].c_str(), COLS);
  curs_set(0);
  T.too_small_shown = true;
  T.too_small_columns = COLS;
  T.too_small_rows = LINES;
  T.shown_valid = false;
}

void DrawCell(int index, uint16_t cell) {
  uint8_t ch = CellChar(cell);
  Look look = LookOf(CellAttr(cell), T.mode);
  attr_t attrs = A_NORMAL;
  if (look.bold) attrs |= A_BOLD;
  if (look.blink) attrs |= A_BLINK;
  if (look.reverse) attrs |= A_REVERSE;
  if (look.underline) attrs |= A_UNDERLINE;
  if (look.dim) attrs |= A_DIM;
  if (look.invisible) ch = ' ';
  int row = index / kColumns, column = index % kColumns;
  if (T.utf8) {
    wchar_t text[2] = {static_cast<wchar_t>(kCp437[ch]), 0};
    cchar_t cc;
    setcchar(&cc, text, attrs, static_cast<short>(look.pair), nullptr);
    mvadd_wch(row, column, &cc);
  } else {
    mvaddch(row, column,
            static_cast<chtype>(static_cast<unsigned char>(AsciiFallback(ch))) | attrs |
                COLOR_PAIR(look.pair));
  }
}

void TerminalPresent() {
  if (!LargeEnough()) {
    if (!T.too_small_shown || T.too_small_columns != COLS || T.too_small_rows != LINES)
      ShowTooSmall();
    Screen.bell_pending = false;
    refresh();
    return;
  }
  if (T.too_small_shown) {
    erase();
    T.too_small_shown = false;
  }
  for (int i = 0; i < kCells; ++i) {
    if (T.shown_valid && T.shown[i] == Screen.cells[i]) continue;
    DrawCell(i, Screen.cells[i]);
    T.shown[i] = Screen.cells[i];
  }
  T.shown_valid = true;
  int column = Screen.cursor_column, row = Screen.cursor_row;
  if (column >= kColumns) column = kColumns - 1;
  if (row >= kRows) row = kRows - 1;
  // A hidden cursor need not be moved: curses then leaves it where the
  // last cell was drawn and saves the motion.
  bool visible = CursorVisible();
  leaveok(stdscr, visible ? FALSE : TRUE);
  if (visible) move(row < 0 ? 0 : row, column < 0 ? 0 : column);
  curs_set(visible ? 1 : 0);
  if (Screen.bell_pending) {
    beep();
    Screen.bell_pending = false;
  }
  refresh();
}

void Repaint() {
  T.shown_valid = false;
  clearok(stdscr, TRUE);
}

// Curses has given an Escape. When the terminal sent it with more at once
// (curses hands back the rest of a sequence it does not know), reads that
// sequence to its end and returns true: the key is one unknown key, not an
// Escape followed by typed text. A lone Escape, or one before some other
// key, returns false with nothing taken.
bool SwallowUnknownSequence() {
  int delay = wgetdelay(stdscr);
  timeout(0);
  wint_t next = 0;
  int r = get_wch(&next);
  bool sequence = r == OK && (next == '[' || next == 'O');
  if (sequence) {
    // The rest of a sequence comes in the same burst; a little grace for
    // a slow line.
    timeout(25);
    while ((r = get_wch(&next)) == OK && ContinuesEscapeSequence(static_cast<uint32_t>(next))) {
    }
  }
  // Whatever is not part of a sequence is the next key.
  if (r == KEY_CODE_YES)
    ungetch(static_cast<int>(next));
  else if (r == OK && !(sequence && next >= 0x40 && next <= 0x7E))
    unget_wch(static_cast<wchar_t>(next));
  timeout(delay);
  return sequence;
}

// One key from curses within the current timeout; false when none came.
bool Fetch(RawKey& key) {
  wint_t ch = 0;
  int r = get_wch(&ch);
  if (r == ERR) return false;
  if (r == KEY_CODE_YES) {
    if (ch == KEY_RESIZE) {
      Repaint();
      return false;
    }
    key = DecodeCursesKey(static_cast<int>(ch));
    return true;
  }
  if (ch == 27 && SwallowUnknownSequence()) {
    key = RawKey{kUnknownScan, 0};
    return true;
  }
  key = DecodeCharacter(static_cast<uint32_t>(ch));
  return true;
}

void CheckEndSignal() {
  if (end_signal) {
    int sig = end_signal;
    end_signal = 0;
    core::EndProgramOnSignal(sig);
  }
}

RawKey TerminalReadKey() {
  if (T.have_pending) {
    T.have_pending = false;
    return T.pending;
  }
  for (;;) {
    CheckEndSignal();
    TerminalPresent();
    timeout(250);
    RawKey key;
    bool got = Fetch(key);
    if (!got) continue;
    // Keys typed while the terminal is too small cannot have been meant
    // for a screen the user does not see.
    if (!LargeEnough()) continue;
    return key;
  }
}

bool TerminalKeyWaiting() {
  if (T.have_pending) return true;
  timeout(0);
  RawKey key;
  for (int tries = 0; tries < 4; ++tries) {
    if (Fetch(key)) {
      T.pending = key;
      T.have_pending = true;
      return true;
    }
  }
  return false;
}

void TerminalClose() {
  if (!T.term) return;
  if (LargeEnough()) TerminalPresent();
  endwin();
  delscreen(T.term);
  T.term = nullptr;
  for (int sig : kCrashSignals) std::signal(sig, SIG_DFL);
  for (int sig : kEndSignals) std::signal(sig, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
}

}  // namespace

bool OpenTerminal(FILE* out, FILE* in) {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  T.utf8 = codeset && std::strcmp(codeset, "UTF-8") == 0;
  if (out == nullptr || in == nullptr || !isatty(fileno(in)) || !isatty(fileno(out))) {
    SetOpenError("t88 must run in a terminal: there is none to draw on and read keys from");
    return false;
  }
  T.in_fd = fileno(in);
  T.out_fd = fileno(out);
  T.saved_modes_ok = tcgetattr(T.in_fd, &T.saved_modes) == 0;
  if (!TerminalTypeServes()) return false;
  // A lone Escape must answer at once; terminals send a key's whole
  // sequence far faster than 25 ms.
  set_escdelay(25);
  T.term = newterm(nullptr, out, in);
  if (!T.term) {
    SetOpenError("t88 cannot use the terminal type \"%s\": curses cannot open it", std::getenv("TERM"));
    return false;
  }
  set_term(T.term);
  T.out = out;
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  for (int i = 0; i < kExtraSequenceCount; ++i)
    if (key_defined(kExtraSequences[i].sequence) == 0)
      define_key(kExtraSequences[i].sequence, kExtraSequences[i].curses_key);
  if (has_colors()) {
    start_color();
    // Every cell carries its own pair, so pair 0 can be the terminal's own
    // colours: curses' reset at the end of each update is then the shortest.
    use_default_colors();
  }
  T.mode = ChooseColourMode(has_colors(), COLORS, COLOR_PAIRS);
  if (T.mode == ColourMode::Sixteen) {
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < 16; ++fg)
        init_pair(static_cast<short>(1 + bg * 16 + fg),
                  static_cast<short>(CursesColour(fg & 7) + (fg & 8)),
                  static_cast<short>(CursesColour(bg)));
  } else if (T.mode == ColourMode::Eight) {
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < 8; ++fg)
        if (bg != 0 || fg != 0)
          init_pair(static_cast<short>(bg * 8 + fg), static_cast<short>(CursesColour(fg)),
                    static_cast<short>(CursesColour(bg)));
  }
  T.reset_length = 0;
  AppendReset("sgr0");
  AppendReset("cnorm");
  AppendReset("rmkx");
  AppendReset("rmcup");
  T.shown_valid = false;
  T.too_small_shown = false;
  T.have_pending = false;
  for (int sig : kCrashSignals) Install(sig, OnCrash);
  for (int sig : kEndSignals) Install(sig, OnEndSignal);
  Install(SIGINT, OnInterrupt);
  Active.present = TerminalPresent;
  Active.read_key = TerminalReadKey;
  Active.key_waiting = TerminalKeyWaiting;
  Active.close = TerminalClose;
  Active.monochrome = TerminalMonochrome;
  return true;
}

const char* TerminalOpenError() { return open_error; }

bool TerminalMonochrome() { return T.mode == ColourMode::Monochrome; }

}  // namespace platform
