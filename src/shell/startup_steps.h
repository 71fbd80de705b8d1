// What start-up asks of the storage layer, in the order it asks.
#pragma once

#include <cstdint>

namespace storage {

// Reads the options file; its failures are fatal there.
void LoadOpt();
// The 14 bytes of the options record's monochrome or colour attribute set.
const uint8_t* OptionAttributes(bool monochrome);
// Readies the key-file engine.
void InitKeyFiles();
// Opens the four data files (and registers their closing with the exit
// path); a file that cannot be opened is fatal there.
void OpenData();

}  // namespace storage

namespace shell {

// The record-store exercise of the test switch given twice; ends the
// program through EndProgram (0).
void RecordStoreExercise();

}  // namespace shell
