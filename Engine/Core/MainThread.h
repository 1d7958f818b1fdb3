#pragma once

#include <chrono>
#include <functional>

namespace tumbix {

/// Queues work for the main thread, which runs it in order at the start of a frame. Any thread may call this.
void postToMainThread(std::function<void()> task);

/// Runs the tasks queued so far; those that they post wait for the next call.
void runMainThreadQueue();
void clearMainThreadQueue();

/// Runs the queue until it is empty and no background work is left. False when `limit` passes first.
bool settleBackgroundWork(std::chrono::milliseconds limit);

/// Marks work under way on another thread for as long as it, or a copy of it, lives.
/// A worker posts its result before it lets go of the mark.
class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(const BackgroundWork&) : BackgroundWork() {}
    BackgroundWork& operator=(const BackgroundWork&) = default;
    ~BackgroundWork();
};

/// Runs `work` on the worker thread, after the work handed over before it, and then `done` on the main thread.
/// `done` is moved, called and destroyed on the main thread only, so it may hold nodes; `work` must not.
void runInBackground(std::function<void()> work, std::function<void()> done = {});

} // namespace tumbix
