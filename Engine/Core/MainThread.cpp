/*
 * Passes work between threads through two queues. Tasks posted from any thread collect in Queue
 * until the main thread takes them as a batch; jobs go to a single worker thread, which posts back
 * to Queue after each one. A count of live BackgroundWork marks, guarded by the same mutex as the
 * tasks, lets settleBackgroundWork tell when both sides are idle.
 */
#include "Core/MainThread.h"

#include "Core/Singleton.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace tumbix {
namespace {

using Task = std::function<void()>;

struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Task> tasks;
    int backgroundWork = 0;
};

/// Never destroyed: a host's thread may still post while the process ends.
Queue& queue()
{
    static auto* const instance = new Queue;
    return *instance;
}

std::vector<Task> takeTasks()
{
    const std::scoped_lock lock(queue().mutex);
    return std::exchange(queue().tasks, {});
}

void countBackgroundWork(int change)
{
    const std::scoped_lock lock(queue().mutex);
    queue().backgroundWork += change;
    queue().changed.notify_all();
}

class Worker : public Singleton<Worker> {
public:
    void add(Task work, Task done)
    {
        // Stored before the job is queued, so that the entry exists by the time the job's post
        // runs.
        completions_.push_back(std::move(done));
        const std::scoped_lock lock(mutex_);
        // The mark lives as long as the job, which posts before it is destroyed; once the count is
        // zero, the post is therefore already in the queue.
        jobs_.emplace_back([work = std::move(work), mark = BackgroundWork()] {
            work();
            postToMainThread(completeOldest);
        });
        wake_.notify_one();
    }

private:
    static void completeOldest()
    {
        Worker* worker = findInstance();
        if (!worker || worker->completions_.empty())
            return;
        const Task done = std::move(worker->completions_.front());
        worker->completions_.pop_front();
        if (done)
            done();
    }

    void run(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex_);
        // The wait also returns true when it is stopped with jobs left, hence the second test;
        // jobs not yet started are then dropped.
        while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
            const Task job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    // Used on the main thread only, hence without the lock. Entries stand in the order of their
    // jobs, which run one at a time.
    std::deque<Task> completions_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Task> jobs_;
    // Declared last, so that it starts once the other members exist and is stopped and joined
    // before they are destroyed.
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

} // namespace

void postToMainThread(Task task)
{
    const std::scoped_lock lock(queue().mutex);
    queue().tasks.push_back(std::move(task));
    queue().changed.notify_all();
}

void runMainThreadQueue()
{
    // The batch is taken out first, so tasks run without the lock and may post more.
    for (const Task& task : takeTasks())
        task();
}

void clearMainThreadQueue()
{
    takeTasks();
}

bool settleBackgroundWork(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    Queue& state = queue();
    // A limit of zero gives false without running anything, even when nothing is left to do.
    while (std::chrono::steady_clock::now() < deadline) {
        runMainThreadQueue();
        std::unique_lock lock(state.mutex);
        state.changed.wait_until(lock, deadline, [&] { return !state.tasks.empty() || state.backgroundWork == 0; });
        if (state.tasks.empty() && state.backgroundWork == 0)
            return true;
    }
    return false;
}

BackgroundWork::BackgroundWork()
{
    countBackgroundWork(+1);
}

BackgroundWork::~BackgroundWork()
{
    countBackgroundWork(-1);
}

void runInBackground(Task work, Task done)
{
    Worker::getInstance()->add(std::move(work), std::move(done));
}

} // namespace tumbix
