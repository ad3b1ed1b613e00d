// File helpers: whole-file reads and safe writes.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

bool FileExists(const std::string& path);
// Whether anything at all (a file, a folder, a broken link) lies at path.
bool PathTaken(const std::string& path);
// Reads a regular file whole. A folder, a pipe or a device is refused
// without waiting on it, and so is a file longer than maxBytes.
bool ReadWholeFile(const std::string& path, std::string& bytes, size_t maxBytes = static_cast<size_t>(-1));
// Writes a temporary file beside the target under a name no other writer
// uses, flushes it to disk, renames it over the target and flushes the
// folder: a crash or a failure at any point leaves the target either as it
// was or whole with the new bytes, and a failed write removes its temporary.
// replaced tells, on a failure, whether the target already holds the new
// bytes (only the folder's flush failed).
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error, bool* replaced = nullptr);
// Removes the temporaries that writes of path left behind when their
// program was killed; those of a program still writing stay.
void RemoveStaleTemporaries(const std::string& path);
// Removes a file, a link or an empty folder; on failure errno says why.
bool DeleteFile(const std::string& path);

// The calls the safe write makes to the operating system. A test puts its
// own in their place to fail any one of them, as a full or read-only disk
// would; each answers as the system call of the same name.
struct FileSystemCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*unlink)(const char* path);
};
const FileSystemCalls& SystemFileCalls();
// The calls in use; SystemFileCalls() puts the real ones back.
void UseFileCalls(const FileSystemCalls& calls);
