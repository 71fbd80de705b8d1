/*
 * Builds the five starting files one after another, once none of their names is found in use. Each
 * maker returns a bool and leaves the reason for a failure in one shared string, and the first
 * failure ends the chain. All five names are then unlinked, which is permissible only because of
 * the check at the start. Key and data files go through the lio engine, which has to be
 * initialised first; the options record is written directly through the platform layer.
 */
#include "storage/installation.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_io.h"
#include "storage/data_files.h"
#include "storage/key_file.h"
#include "storage/options.h"
#include "storage/record_file.h"

namespace storage {

namespace {

// An empty `dir` gives the bare name, and a trailing slash is not doubled: "a" and "a/" both give
// "a/" plus the name.
std::string Join(const std::string& dir, const char* name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// Only ENOENT counts as absent. Any other lstat failure counts as present, so creation stops
// before the clean-up could unlink a file nobody was able to look at. A dangling symbolic link
// also counts as present, since lstat does not follow it.
bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

std::string Failure(const char* what, const std::string& path, int code) {
  return std::string(what) + " " + path + " (error " + std::to_string(code) + ")";
}

// Creates a key file and files its end entries.
bool MakeKeyFile(const std::string& path, int key_length, const std::vector<const char*>& ends,
                 std::string& why) {
  int r = lioCreate(path.c_str(), key_length, kKeyFileKind);
  if (r < 0) return why = Failure("cannot create", path, r), false;
  int slot = lioOpen(path.c_str());
  if (slot < 0) return why = Failure("cannot open", path, slot), false;
  for (const char* key : ends) {
    // End entries carry value 0, which is also what lioSearch returns for a key that is not filed.
    int32_t v = lioInsert(slot, key, 0);
    if (v < 0) {
      lioClose(slot);
      return why = Failure("cannot file the end entries in", path, v), false;
    }
  }
  r = lioClose(slot);
  if (r < 0) return why = Failure("cannot close", path, r), false;
  return true;
}

bool MakeDataFile(const std::string& path, int record_length, int zero_records,
                  std::string& why) {
  int r = lioCreate(path.c_str(), record_length, kDataFileKind);
  if (r < 0) return why = Failure("cannot create", path, r), false;
  // With no records to write, the file stays as lioCreate made it and is never opened.
  if (zero_records == 0) return true;
  int slot = lioOpen(path.c_str());
  if (slot < 0) return why = Failure("cannot open", path, slot), false;
  std::vector<uint8_t> zero(record_length, 0);
  // Record numbers start at 1, so the last one written is `zero_records` itself.
  for (int n = 1; n <= zero_records; ++n) {
    r = lioWrite(slot, n, zero.data());
    if (r < 0) {
      lioClose(slot);
      return why = Failure("cannot write", path, r), false;
    }
  }
  r = lioClose(slot);
  if (r < 0) return why = Failure("cannot close", path, r), false;
  return true;
}

bool MakeOptions(const std::string& path, std::string& why) {
  uint8_t opt[kOptSize];
  DefaultOptions(opt);
  ScrambleOpt(opt, kOptSize, 1);
  int fd = platform::Open(path.c_str(), platform::OpenMode::CreateNew);
  if (fd < 0) return why = Failure("cannot create", path, platform::LastError()), false;
  bool ok = platform::WriteAt(fd, opt, kOptSize, 0) == kOptSize;
  ok = ok && platform::Sync(fd) == 0;
  // Close stands before `&& ok` so that the descriptor is closed even when the write or the sync
  // failed.
  ok = platform::Close(fd) == 0 && ok;
  if (!ok) why = Failure("cannot write", path, platform::LastError());
  return ok;
}

}  // namespace

// The existence check and the clean-up both run over this list, so a file added to the chain in
// CreateInstallation must be added here too.
const std::vector<const char*>& InstallationFiles() {
  static const std::vector<const char*> names = {kSearchFileName, kScreenKeysName, kScreenDataName,
                                                 kPreparerFileName, kOptionsFileName};
  return names;
}

void DefaultOptions(std::span<uint8_t, kOptSize> opt) {
  std::fill(opt.begin(), opt.end(), uint8_t{0});
  for (int base : {kOptColour, kOptMono}) {
    std::memcpy(opt.data() + base, kDefaultAttributes.data(), kOptAttrSize - 1);
    // The table's last byte is the end mark, which is why the copy above stops one byte short of
    // kOptAttrSize.
    opt[base + kOptAttrSize - 1] = kOptAttrEnd;
  }
  std::memset(opt.data() + kOptSequences, ' ', 4 * kOptSequenceSize);
  std::memcpy(opt.data() + kOptVersion, kOptVersionText, kOptVersionLength);
}

InstallResult CreateInstallation(const std::string& dir) {
  InstallResult result;
  for (const char* name : InstallationFiles()) {
    std::string path = Join(dir, name);
    if (Exists(path)) {
      result.message = path + " already exists: this directory holds an installation; nothing changed";
      return result;
    }
  }
  // Puts the engine in insert mode, which lioInsert relies on, and resets every file slot, so no
  // file may be open in them at this point.
  lioInit();
  std::string why;
  auto step = [&](const char* name, bool ok) {
    if (ok) result.created.push_back(Join(dir, name));
    return ok;
  };
  bool ok = step(kSearchFileName, MakeKeyFile(Join(dir, kSearchFileName), kSearchKeyLength,
                                              {kSearchLowEnd, kSearchHighEnd}, why)) &&
            step(kScreenKeysName,
                 MakeKeyFile(Join(dir, kScreenKeysName), kScreenKeyLength, {kScreenHighEnd}, why)) &&
            step(kScreenDataName, MakeDataFile(Join(dir, kScreenDataName), kSubRecordSize, 0, why)) &&
            step(kPreparerFileName,
                 MakeDataFile(Join(dir, kPreparerFileName), kPreparerSize, kPreparers, why)) &&
            step(kOptionsFileName, MakeOptions(Join(dir, kOptionsFileName), why));
  // The new files' names are on the disk too, not only their bytes.
  if (ok && platform::SyncDirectory(dir.empty() ? "." : dir.c_str()) != 0) {
    why = Failure("cannot flush the directory", dir, platform::LastError());
    ok = false;
  }
  result.ok = ok;
  result.message = why;
  if (!ok) {
    // A half-made installation would be refused by the next init and by
    // the program alike: take back what was made.
    // None of the files was there at the start, so every one there now is ours.
    for (const char* name : InstallationFiles()) ::unlink(Join(dir, name).c_str());
    result.created.clear();
    result.message += "; nothing was left behind";
  }
  return result;
}

}  // namespace storage
