// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file dialogs write their history into the user's settings when they close: a test run must
// keep it out of the developer's real home.
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace kurvo {
namespace {

TEST(TestHome, QtSettingsStayOutOfTheRealHome) {
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const QString realHome = QFileInfo(QString::fromLocal8Bit(user->pw_dir)).canonicalFilePath();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_NE(QFileInfo(QDir::homePath()).canonicalFilePath(), realHome);
    EXPECT_FALSE(QFileInfo(config).canonicalFilePath().startsWith(realHome + "/.config"))
        << config.toStdString();
    // A dialog that closes writes its history where the settings go.
    { QFileDialog dialog; }
    EXPECT_TRUE(QFileInfo::exists(config + "/QtProject.conf"));
}

}  // namespace
}  // namespace kurvo
