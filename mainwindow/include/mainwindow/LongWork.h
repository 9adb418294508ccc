// Work on a large text that runs beside the event loop: a worker thread runs a job of plain C++
// on copies of its inputs, and the job's result is handed back on the thread of this object, in a
// later turn of its event loop, unless the work was cancelled meanwhile. One piece of work runs
// at a time; a cancelled one is left to end on its own and its result is dropped.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <thread>

namespace mainwindow {

class LongWork : public QObject {
    Q_OBJECT
public:
    // What the worker returns: run on this object's thread to take the result in.
    using Landing = std::function<void()>;
    using Job = std::function<Landing()>;

    explicit LongWork(QObject* parent = nullptr);
    // Waits for the workers still running: their jobs hold nothing of the window.
    ~LongWork() override;

    bool running() const { return running_; }

    // Starts the job on a worker thread; false, starting nothing, while other work runs. The
    // job must read nothing but what it holds.
    bool start(Job job);
    // The running work's result will not be taken in; the next work may start at once.
    void cancel();

private:
    void workDone(std::uint64_t number, const Landing& landing);

    bool running_ = false;
    std::uint64_t current_ = 0;
    std::map<std::uint64_t, std::thread> workers_;
};

}  // namespace mainwindow
