// The record-store exercise: two thousand cycles of random records stored
// and erased under reference number 0, with every screen record on file
// read back at intervals so that any damage stops the program through the
// record store's own checks. One line per operation goes to standard
// output. The pseudo-random sequence is never seeded, so every run repeats
// it. Runs with the data files open and ends the program (status 0).
#pragma once

#include <cstdint>

namespace shell {

[[noreturn]] void RecordStoreExercise();

// The exercise's generator: state = state * 214013 + 2531011 from 1, value
// = bits 16 to 30 of the new state.
struct ExerciseRandom {
  uint32_t state = 1;
  int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
  }
  int Below(int n) { return Next() % n; }
};

}  // namespace shell
