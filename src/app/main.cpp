// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Kurvograf: start-up of the application and its three windows.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include "app/accessible_roles.h"
#include "app/main_form.h"
#include "app/screen_fit.h"
#include "cli/argument_bytes.h"
#include "cli/command_line.h"
#include "core/decimal_separator.h"
#include "export/commands/printing_module.h"
#include "look/colors.h"
#include "look/fonts.h"
#include "platform/interface_language.h"
#include "platform/locale_decimal_separator.h"

namespace {

void UseWindowLook(QApplication& app) {
    kurvo::RegisterTahoma();
    app.setFont(kurvo::TahomaPixels(11));
    QToolTip::setFont(kurvo::TahomaPixels(11));
    QPalette palette = app.palette();
    palette.setColor(QPalette::Window, QColor(kurvo::kButtonFaceColor));
    palette.setColor(QPalette::Button, QColor(kurvo::kButtonFaceColor));
    app.setPalette(palette);
}

// Where the window was started too large for the screen, the factor it is started again with.
struct WindowRun {
    int exitStatus = 0;
    double shrink = 1;
};

// Qt scales every window by this factor on top of the system's scale.
void ShrinkQtScale(double shrink) {
    const QByteArray name("QT_SCALE_FACTOR");
    bool given = false;
    const double current = qEnvironmentVariable(name.constData()).toDouble(&given);
    const double factor = (given && current > 0 ? current : 1.0) * shrink;
    qputenv(name.constData(), QByteArray::number(factor, 'f', 4));
}

WindowRun RunWindow(int& argc, char** argv, bool mayShrink) {
    QApplication app(argc, argv);
    // Before anything asks for the application's accessible interface: the roles and menus are
    // then the same in the run started again at a smaller scale.
    kurvo::InstallAccessibleRoles();
    const kurvo::InterfaceLanguage language;
    const std::optional<QStringList> sampleFiles =
        kurvo::WindowSampleFiles(kurvo::ArgumentTexts(argc, argv));
    if (!sampleFiles) {
        return {kurvo::kUsageExitStatus};
    }
    QApplication::setApplicationName(QStringLiteral("Kurvograf"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KURVO_APP_ID));
    UseWindowLook(app);
    kurvo::SetDecimalSeparatorSource(&kurvo::LocaleDecimalSeparator);
    kurvo::SetPrintingModuleFolder(
        kurvo::PrintingModuleFolder(QCoreApplication::applicationDirPath()));

    kurvo::MainForm mainForm;
    QScreen* screen = mainForm.screen();
    const double shrink = kurvo::ShrinkToFit(mainForm.size(), screen->availableGeometry(),
                                             screen->devicePixelRatio());
    if (mayShrink && shrink < 1) {
        // Qt takes its scale when the application starts: the window is built again at it.
        return {0, shrink};
    }

    const QRect desktop = screen->geometry();
    mainForm.move(desktop.center() - QPoint(mainForm.width() / 2, mainForm.height() / 2));
    kurvo::FitWindowToScreen(mainForm, screen->availableGeometry());
    mainForm.show();
    if (!sampleFiles->isEmpty()) {
        // Opened once the window is up, so that messages and the class window appear over it.
        QTimer::singleShot(0, &mainForm, [&mainForm, &sampleFiles] {
            std::vector<std::string> files;
            for (const QString& file : *sampleFiles) {
                files.push_back(kurvo::ArgumentBytes(file));
            }
            mainForm.OpenSampleFiles(files);
        });
    }
    return {QApplication::exec()};
}

}  // namespace

int main(int argc, char** argv) {
    if (kurvo::IsWindowlessRun(argc, argv)) {
        return kurvo::RunWindowless(argc, argv);
    }
    if (!kurvo::CheckWindowArguments(argc, argv)) {
        return kurvo::kUsageExitStatus;
    }
    const WindowRun first = RunWindow(argc, argv, true);
    if (first.shrink == 1) {
        return first.exitStatus;
    }
    ShrinkQtScale(first.shrink);
    return RunWindow(argc, argv, false).exitStatus;
}
