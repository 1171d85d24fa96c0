// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A class's files calculated one after another on a worker thread, so that the window answers
// while they are read; each result is handed over in the window's thread as it is done.

#include <QObject>
#include <QPointer>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "cli/class_member.h"

class QThread;

namespace kurvo {

class ClassCalculation : public QObject {
    Q_OBJECT

  public:
    explicit ClassCalculation(QObject* parent = nullptr);
    // Stops a running calculation and gives its current file a moment to end.
    ~ClassCalculation() override;

    // Calculates each file once, in this order; a calculation still running is abandoned and
    // nothing more of it arrives.
    void Start(const std::vector<std::string>& files);
    // The worker ends after its current file; nothing more arrives.
    void Stop();
    bool Running() const { return running_; }

  signals:
    // One per file, in the files' order.
    void Calculated(const kurvo::ClassMember& member);
    // After the last file, unless stopped.
    void Finished();

  private:
    QPointer<QThread> thread_;
    std::shared_ptr<std::atomic_bool> stop_;
    // Tells the results of the present calculation from those an abandoned one still sends.
    unsigned job_ = 0;
    bool running_ = false;
};

}  // namespace kurvo
