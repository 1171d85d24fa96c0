// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Running a piece of a test in a child process: as another user, without root's power over
// file permissions, or to be killed half-way through.

#include <grp.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace kurvo::testing {

// A user and group no account has: the "other user" of the tests that need one (root only).
inline constexpr uid_t kOtherUser = 54321;
inline constexpr gid_t kOtherGroup = 54321;
inline constexpr uid_t kThirdUser = 54322;

// How a child ended.
struct ChildEnd {
    int status = -1;  // exit status, or -1 when killed
    int signal = 0;   // the signal that killed it
};

// Starts `body` in a forked child after `prepare`; the child exits with body's result, or 125
// when prepare failed.
inline pid_t StartChild(const std::function<bool()>& prepare, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(prepare() ? body() : 125);
    }
    return child;
}

inline ChildEnd WaitForChild(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    if (WIFSIGNALED(status)) {
        return {-1, WTERMSIG(status)};
    }
    return {WEXITSTATUS(status), 0};
}

inline ChildEnd RunInChild(const std::function<bool()>& prepare, const std::function<int()>& body) {
    return WaitForChild(StartChild(prepare, body));
}

inline bool NoPreparation() {
    return true;
}

// As a user `uid` in the groups `gid` and `groups` (the process must be root).
inline bool BecomeUser(uid_t uid, gid_t gid, std::initializer_list<gid_t> groups = {}) {
    const std::vector<gid_t> list(groups);
    return ::setgroups(list.size(), list.data()) == 0 && ::setresgid(gid, gid, gid) == 0 &&
           ::setresuid(uid, uid, uid) == 0;
}

// Keeps root's user id but gives up its power to ignore file permissions, as `setpriv
// --inh-caps=-dac_override,-dac_read_search` does. True also for a user who never had it.
inline bool DropFilePrivileges() {
    if (::geteuid() != 0) {
        return true;
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        data[capability / 32].effective &= ~(1u << (capability % 32));
        data[capability / 32].permitted &= ~(1u << (capability % 32));
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace kurvo::testing
