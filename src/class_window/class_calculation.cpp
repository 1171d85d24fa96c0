// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class_window/class_calculation.h"

#include <QDeadlineTimer>
#include <QThread>

namespace kurvo {
namespace {

// Reading is non-blocking and bounded, so a file ends within milliseconds; only a stalled file
// system holds one longer, and the program does not wait for that at its end.
constexpr int kStopDeadlineMs = 2000;

// Lives in the worker thread; its signals reach the window's thread queued.
class ClassWorker : public QObject {
    Q_OBJECT

  public:
    ClassWorker(std::vector<std::string> files, ClassCalculation::MemberCalculator calculate,
                std::shared_ptr<std::atomic_bool> stop)
        : files_(std::move(files)), calculate_(std::move(calculate)), stop_(std::move(stop)) {}

    void Run() {
        for (const std::string& file : files_) {
            if (*stop_) {
                break;
            }
            emit Calculated(calculate_(file));
        }
        emit Done();
    }

  signals:
    void Calculated(const kurvo::ClassMember& member);
    void Done();

  private:
    std::vector<std::string> files_;
    ClassCalculation::MemberCalculator calculate_;
    std::shared_ptr<std::atomic_bool> stop_;
};

}  // namespace

ClassCalculation::ClassCalculation(QObject* parent, MemberCalculator calculate)
    : QObject(parent), calculate_(std::move(calculate)) {}

ClassCalculation::~ClassCalculation() {
    Stop();
    const QDeadlineTimer deadline(kStopDeadlineMs);
    for (const QPointer<QThread>& thread : threads_) {
        if (thread) {
            thread->wait(deadline);
        }
    }
}

void ClassCalculation::Start(const std::vector<std::string>& files) {
    Stop();
    const unsigned job = ++job_;
    stop_ = std::make_shared<std::atomic_bool>(false);
    running_ = true;
    // Neither has a parent: a thread held up by a stalled file outlives the window harmlessly
    // and deletes itself once done.
    auto* thread = new QThread;
    auto* worker = new ClassWorker(files, calculate_, stop_);
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &ClassWorker::Run);
    connect(worker, &ClassWorker::Calculated, this, [this, job](const ClassMember& member) {
        if (job == job_) {
            emit Calculated(member);
        }
    });
    connect(worker, &ClassWorker::Done, this, [this, job] {
        if (job == job_) {
            running_ = false;
            emit Finished();
        }
    });
    // Direct: the window's thread may be the one waiting for the thread to end.
    connect(worker, &ClassWorker::Done, thread, &QThread::quit, Qt::DirectConnection);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    threads_.removeIf([](const QPointer<QThread>& ended) { return ended.isNull(); });
    threads_.append(thread);
    thread->start();
}

void ClassCalculation::Stop() {
    if (stop_) {
        *stop_ = true;
    }
    ++job_;
    running_ = false;
}

}  // namespace kurvo

#include "class_calculation.moc"
