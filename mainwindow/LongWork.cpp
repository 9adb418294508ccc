#include "mainwindow/LongWork.h"

#include <QMetaObject>

#include <exception>
#include <utility>

namespace mainwindow {

LongWork::LongWork(QObject* parent) : QObject(parent) {}

LongWork::~LongWork() {
    for (auto& [number, worker] : workers_) {
        worker.join();
    }
}

bool LongWork::start(Job job) {
    if (running_) {
        return false;
    }
    running_ = true;
    const std::uint64_t number = ++current_;
    // The destructor waits for every worker, so this object outlives each; a result posted to it
    // and not yet taken in is dropped with it.
    workers_.emplace(
        number, std::thread([this, number, job = std::move(job)] {
            Landing landing;
            try {
                landing = job();
            } catch (const std::exception&) {
                // A job that fails lands nothing, as a build that fails gives
                // nothing.
            }
            QMetaObject::invokeMethod(
                this, [this, number, landing = std::move(landing)] { workDone(number, landing); },
                Qt::QueuedConnection);
        }));
    return true;
}

void LongWork::cancel() {
    if (!running_) {
        return;
    }
    running_ = false;
    ++current_;
}

void LongWork::workDone(std::uint64_t number, const Landing& landing) {
    const auto worker = workers_.find(number);
    if (worker != workers_.end()) {
        worker->second.join();
        workers_.erase(worker);
    }
    if (number != current_ || !running_) {
        return;
    }
    running_ = false;
    if (landing) {
        landing();
    }
}

}  // namespace mainwindow
