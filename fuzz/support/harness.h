// What every fuzz target shares: a way back from the program's way out, an
// in-memory file system behind the platform file layer, and the resets
// that make each input start from the same state.
//
// A fatal stop is the program's answer to damaged bytes: it ends through
// core::EndProgram, which ends the process with _Exit. The targets are
// linked with _Exit wrapped, so that while Guarded runs, that ending jumps
// back to Guarded's caller instead. Everything a target touches is plain
// global state that the resets below put back, so going on after the jump
// is sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// Runs body(arg). True when it returned; false when the program ended
// (through EndProgram or anything else that calls _Exit).
bool GuardedCall(void (*body)(void*), void* arg);

template <class F>
bool Guarded(F&& body) {
  return GuardedCall([](void* f) { (*static_cast<F*>(f))(); }, &body);
}

// The exit status of the last ending caught by Guarded.
int LastExitStatus();

// Makes the in-memory file system the platform's file layer, with no
// files. Paths are taken as they are (TXDATA and TXPATH are unset, so the
// program names its files bare).
void UseMemoryFiles();
void PutFile(const std::string& name, const uint8_t* bytes, size_t size);
// Null when the file does not exist.
const std::vector<uint8_t>* GetFile(const std::string& name);

// Puts the storage layer back as at start-up: frees the page stack,
// clears the file table, no data files open, no return selected.
void ResetStorage();

// A consistent console on the headless backend with an empty key script.
void UseHeadlessConsole();

// Aborts (a finding) when `ok` is false, with the message on stderr.
void Check(bool ok, const char* what);

// Reads the input from its front.
struct Input {
  const uint8_t* data;
  size_t size;
  size_t pos = 0;
  bool Empty() const { return pos >= size; }
  uint8_t Byte() { return pos < size ? data[pos++] : 0; }
  uint16_t Le16() {
    uint16_t lo = Byte();
    return static_cast<uint16_t>(lo | Byte() << 8);
  }
  // The next n bytes (fewer at the end).
  std::vector<uint8_t> Take(size_t n) {
    size_t k = n < size - pos ? n : size - pos;
    std::vector<uint8_t> out(data + pos, data + pos + k);
    pos += k;
    return out;
  }
  std::vector<uint8_t> Rest() { return Take(size - pos); }
};

}  // namespace fuzz
