#pragma once

#include <memory>
#include <utility>
#include <vector>

/// The link to the controller as the phone has reported it. A drop or a connection is marked the moment that it is
/// reported, on whatever thread: the work of a report may wait long in the main thread's queue, and the phone has moved
/// on by then. A new link's first chunk is marked as the main thread handles it, behind the drop that it follows, so
/// that nothing is written to the new link before the app has ended the old one.
namespace tumbix::reportedLink {

/// A drop on its way to the main thread, which handles it once: in its place in the queue, or ahead of it when a
/// connection is reported first. The task that carries it holds it, so a queue that is thrown away takes its drops
/// along.
class Drop {
public:
    /// Main thread only. True the first time only.
    bool takeForHandling() { return !std::exchange(handled_, true); }
    /// Main thread only.
    bool isHandled() const { return handled_; }

private:
    bool handled_ = false;
};

/// What a reported connection ends before it begins.
struct Ended {
    /// The drops reported before it that the main thread has not handled yet, in the order reported.
    std::vector<std::shared_ptr<Drop>> drops;
    /// Whether it replaces a link whose connection was reported, with no drop reported between.
    bool replacedLink = false;
};

/// Marks a reported drop, and gives it to the task that carries it to the main thread.
std::shared_ptr<Drop> markDrop();
/// Marks a reported connection.
Ended markConnection();

/// The number of the link that the reports stand at. Each drop moves it on, and so does a connection that replaces a
/// link; a connection after a drop does not, nor does the new link's first chunk, which may come before it.
unsigned linkNumber();
/// Main thread only, as a chunk is handled: whether the chunk, reported under this link number, is of the link that
/// stands. The first one after a drop is the new link's, and from it on the writes go to that link; one handled while
/// a drop that was marked before it still waits for the main thread is the ending link's.
bool takeChunk(unsigned reportedUnder);
/// From a reported drop until a connection is reported or the new link's first chunk is handled: no write may reach
/// the controller then.
bool isLost();

} // namespace tumbix::reportedLink
