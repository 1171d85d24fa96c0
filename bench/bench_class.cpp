// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A class of 30 and of 200 sample files in the class window, from the files given to the last
// row shown; beside it, as the yardstick, the same files calculated one after another in the
// calling thread without a window. The ratio is what the worker thread, the table and its
// sorting cost on top of the calculations themselves.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "class_window/class_window.h"
#include "cli/class_member.h"
#include "core/number_rules.h"
#include "export/commands/fake_export_dialogs.h"
#include "offscreen_main.h"

namespace kurvo {
namespace {

// `count` students' files of 20 to 50 values each around 25 mm, every one a different sample.
class ClassFolder {
  public:
    explicit ClassFolder(int count) {
        for (int student = 0; student < count; ++student) {
            const int size = 20 + 5 * (student % 7);
            std::string lines;
            for (int i = 0; i < size; ++i) {
                const double offset = ((i * 37 + student * 11) % size - size / 2.0) / size;
                lines += FormatGeneral(25 + offset * (1 + student % 5 * 0.1), ',') + "\r\n";
            }
            const std::string path =
                folder_.path().toStdString() + "/student" + std::to_string(student) + ".txt";
            std::ofstream(path, std::ios::binary) << lines;
            files.push_back(path);
        }
    }

    std::vector<std::string> files;

  private:
    QTemporaryDir folder_;
};

void BM_ClassWindowToLastRow(benchmark::State& state) {
    const ClassFolder folder(static_cast<int>(state.range(0)));
    testing::FakeExportDialogs dialogs;
    ClassWindow window(
        nullptr, [](const std::string&) {}, &dialogs);
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&window, &ClassWindow::ClassCalculated, &loop, &QEventLoop::quit);
        window.Open(folder.files);
        loop.exec();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ClassWindowToLastRow)->Arg(30)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: the calculations alone.
void BM_CalculateFilesInTurn(benchmark::State& state) {
    const ClassFolder folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const std::string& file : folder.files) {
            benchmark::DoNotOptimize(CalculateClassMember(file));
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CalculateFilesInTurn)->Arg(30)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kurvo

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv);
}
