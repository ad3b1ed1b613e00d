#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
int SystemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

const FileSystemCalls systemCalls{SystemOpen, ::write, ::fsync, ::close, ::rename, ::unlink};
FileSystemCalls calls = systemCalls;

const char temporaryMark[] = ".tmp";

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "name.tmp.PID.N": the process id keeps two running games apart, the
// counter two writes of one game.
std::string TemporaryFor(const std::string& path) {
  static unsigned counter = 0;
  return path + temporaryMark + "." + std::to_string(getpid()) + "." + std::to_string(++counter);
}

// The writer of a temporary named "name.tmp.PID.N" is gone when no process
// has that id; a bare "name.tmp" comes from a game that did not mark its
// temporaries, and is stale whenever it is seen.
bool WriterIsGone(const std::string& suffix) {
  if (suffix.empty()) return true;
  if (suffix[0] != '.') return false;
  char* end = nullptr;
  const long pid = std::strtol(suffix.c_str() + 1, &end, 10);
  if (end == suffix.c_str() + 1 || *end != '.' || pid <= 0) return false;
  if (pid == getpid()) return true;  // one of ours that could not be removed then
  return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

std::string Failure(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = calls.write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {  // no room and no error given: a full disk by another name
      errno = ENOSPC;
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

// The temporary holds the bytes on disk when this returns true; otherwise
// it is gone again.
bool WriteTemporary(const std::string& temporary, const std::string& bytes, const std::string& path,
                    std::string& error) {
  const int fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = Failure("cannot write", path);
    return false;
  }
  bool ok = WriteAll(fd, bytes) && calls.fsync(fd) == 0;
  if (!ok) error = Failure("cannot write", path);
  if (calls.close(fd) != 0 && ok) {
    error = Failure("cannot write", path);
    ok = false;
  }
  if (!ok) calls.unlink(temporary.c_str());
  return ok;
}

// The rename lives in the folder's own entries: they reach the disk with it.
bool SyncFolder(const std::string& folder) {
  const int fd = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  bool ok = calls.fsync(fd) == 0;
  const int saved = errno;
  if (calls.close(fd) != 0) ok = false;
  if (!ok && errno == 0) errno = saved;
  return ok;
}
}  // namespace

bool FileExists(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

bool PathTaken(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, size_t maxBytes) {
  // Not blocking: a pipe put where a file should be must not hang the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) <= maxBytes;
  std::string read;
  // Kept as long as the game runs (the font, the music): no room to spare.
  if (ok) read.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  while (ok) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    read.append(buffer, static_cast<size_t>(n));
    ok = read.size() <= maxBytes;  // it may have grown since it was measured
  }
  ::close(fd);
  if (ok) bytes = std::move(read);
  return ok;
}

void RemoveStaleTemporaries(const std::string& path) {
  const std::string folder = FolderOf(path), prefix = NameOf(path) + temporaryMark;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) == 0 && WriterIsGone(name.substr(prefix.size())))
      calls.unlink((folder + name).c_str());
  }
  closedir(dir);
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error, bool* replaced) {
  if (replaced) *replaced = false;
  RemoveStaleTemporaries(path);
  const std::string temporary = TemporaryFor(path);
  if (!WriteTemporary(temporary, bytes, path, error)) return false;
  if (calls.rename(temporary.c_str(), path.c_str()) != 0) {
    error = Failure("cannot replace", path);
    calls.unlink(temporary.c_str());
    return false;
  }
  if (replaced) *replaced = true;
  errno = 0;
  if (!SyncFolder(FolderOf(path))) {
    error = path + " was replaced, but its folder could not be flushed to disk (" + std::strerror(errno) +
            "): it may be lost if the computer stops now";
    return false;
  }
  return true;
}

bool DeleteFile(const std::string& path) {
  if (calls.unlink(path.c_str()) == 0) return true;
  if (errno != EISDIR) return false;  // errno tells why
  return ::rmdir(path.c_str()) == 0;
}

const FileSystemCalls& SystemFileCalls() { return systemCalls; }
void UseFileCalls(const FileSystemCalls& replacement) { calls = replacement; }
