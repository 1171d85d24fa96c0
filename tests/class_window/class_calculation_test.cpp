// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The class's worker threads at the window's end: none is left running unwaited.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <memory>

#include "class_window/class_calculation.h"

namespace kurvo::testing {
namespace {

TEST(ClassCalculationTest, ItsEndWaitsForTheThreadsOfAbandonedCalculationsToo) {
    // A file that holds its thread for a while, as a slow file system would.
    std::atomic<QThread*> slowThread{nullptr};
    auto calculation =
        std::make_unique<ClassCalculation>(nullptr, [&slowThread](const std::string& file) {
            if (file == "slow") {
                slowThread = QThread::currentThread();
                QThread::msleep(500);
            }
            return ClassMember{};
        });
    calculation->Start({"slow"});
    const QDeadlineTimer started(5000);
    while (slowThread == nullptr && !started.hasExpired()) {
        QThread::msleep(1);
    }
    // Deleted only once finished, so it is alive while the slow file holds it.
    const QPointer<QThread> abandoned = slowThread.load();
    ASSERT_NE(abandoned, nullptr);

    // A new calculation abandons the slow one; the end waits for both.
    calculation->Start({"quick"});
    calculation.reset();
    EXPECT_TRUE(abandoned.isNull() || abandoned->isFinished());
}

}  // namespace
}  // namespace kurvo::testing
