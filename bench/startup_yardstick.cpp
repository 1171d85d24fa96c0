// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up: the least a Qt Widgets + Charts program of Kurvograf's kind does before
// its first frame (a main window of the same size with a menu bar and one chart view). The start-up
// script times it side by side with the real program.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Yardstick"));
    // The same access key as the real program's Exit command, so one script closes both.
    QAction* exit = window.menuBar()->addAction(QStringLiteral("&Вихід"));
    QObject::connect(exit, &QAction::triggered, &window, &QWidget::close);
    auto* view = new QChartView(new QChart());
    window.setCentralWidget(view);
    window.setFixedSize(1236, 582 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
