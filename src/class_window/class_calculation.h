// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A class's files calculated one after another on a worker thread, so that the window answers
// while they are read; each result is handed over in the window's thread as it is done.

#include <QList>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/class_member.h"

class QThread;

namespace kurvo {

class ClassCalculation : public QObject {
    Q_OBJECT

  public:
    // How one file becomes a member, on the worker thread.
    using MemberCalculator = std::function<ClassMember(const std::string& file)>;

    explicit ClassCalculation(QObject* parent = nullptr,
                              MemberCalculator calculate = CalculateClassMember);
    // Stops a running calculation and gives the current file of every thread it started, the
    // abandoned ones too, one moment together to end.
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
    MemberCalculator calculate_;
    // Every thread started and not yet deleted; each deletes itself once done.
    QList<QPointer<QThread>> threads_;
    std::shared_ptr<std::atomic_bool> stop_;
    // Tells the results of the present calculation from those an abandoned one still sends.
    unsigned job_ = 0;
    bool running_ = false;
};

}  // namespace kurvo
