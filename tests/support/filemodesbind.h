#pragma once
// Root reads, writes and deletes whatever the file modes say: a test about a file the modes
// forbid would show nothing when run as root (as CI runs). While a FileModesBind lives, the
// calling thread holds neither of the two powers that override the modes, so root is refused
// as any user is; they come back when it ends. For anyone else it does nothing.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

class FileModesBind {
 public:
  FileModesBind() {
    if (geteuid() != 0) return;
    if (syscall(SYS_capget, &header_, saved_) != 0) {
      ADD_FAILURE() << "the test could not read its capabilities";
      return;
    }
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
      lowered[cap / 32].effective &= ~(1u << (cap % 32));
    lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    if (!lowered_) ADD_FAILURE() << "root could not give up overriding the file modes";
  }
  ~FileModesBind() {
    if (lowered_) syscall(SYS_capset, &header_, saved_);
  }
  FileModesBind(const FileModesBind&) = delete;
  FileModesBind& operator=(const FileModesBind&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool lowered_ = false;
};
