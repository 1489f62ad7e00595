#pragma once
// Counts the opens of one file (inotify), so a test can show that a writer refused a pipe
// without opening it: an open alone wakes a process waiting at the pipe's other end.
#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <QString>

class OpenWatch {
 public:
  explicit OpenWatch(const QString& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0)
      watching_ = inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN) >= 0;
  }
  ~OpenWatch() {
    if (fd_ >= 0) close(fd_);
  }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;

  bool Watching() const { return watching_; }
  // The opens since the last call.
  int Opens() {
    alignas(inotify_event) char events[4096];
    int seen = 0;
    for (ssize_t n; (n = read(fd_, events, sizeof events)) > 0;)
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(events + at);
        seen += (e->mask & IN_OPEN) != 0;
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    return seen;
  }

 private:
  int fd_;
  bool watching_ = false;
};
