// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Lets the calling thread touch files as another user for a while, without a child process:
// what a forked copy of a program with toolkit threads could not safely do. Root only.

#include <sys/fsuid.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <vector>

namespace kurvo::testing {

// File access as `uid` in the groups `gid` and `member`, for this thread, until destroyed. Raw
// system calls: the C library's wrappers would change every thread.
class ActingUser {
  public:
    ActingUser(uid_t uid, gid_t gid, gid_t member) : groups_(64) {
        const long count = ::syscall(SYS_getgroups, groups_.size(), groups_.data());
        groups_.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
        ::syscall(SYS_setgroups, 1, &member);
        ::setfsgid(gid);
        ::setfsuid(uid);
    }
    ActingUser(const ActingUser&) = delete;
    ActingUser& operator=(const ActingUser&) = delete;
    ~ActingUser() {
        ::setfsuid(::geteuid());
        ::setfsgid(::getegid());
        ::syscall(SYS_setgroups, groups_.size(), groups_.data());
    }

  private:
    std::vector<gid_t> groups_;
};

}  // namespace kurvo::testing
