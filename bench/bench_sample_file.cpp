// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading sample files: a real sample, the largest file still read whole, and an endless device.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "io/sample_file.h"

namespace {

std::string WriteFile(const QTemporaryDir& folder, const std::string& bytes) {
    const std::string path = folder.path().toStdString() + "/sample.txt";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

void BM_ReadFiftyValues(benchmark::State& state) {
    QTemporaryDir folder;
    std::string bytes;
    for (int i = 0; i < 50; ++i) {
        bytes += std::to_string(100 + i) + ",125\r\n";
    }
    const std::string path = WriteFile(folder, bytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(kurvo::ReadSampleLines(path));
    }
}
BENCHMARK(BM_ReadFiftyValues);

// The worst file that is still split: every byte a line break.
void BM_ReadLargestFileOfBreaks(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string path = WriteFile(folder, std::string(kurvo::kMaxSampleFileBytes, '\n'));
    for (auto _ : state) {
        benchmark::DoNotOptimize(kurvo::ReadSampleLines(path));
    }
}
BENCHMARK(BM_ReadLargestFileOfBreaks)->Unit(benchmark::kMillisecond);

void BM_RefuseEndlessDevice(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(kurvo::ReadSampleLines("/dev/zero"));
    }
}
BENCHMARK(BM_RefuseEndlessDevice)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
