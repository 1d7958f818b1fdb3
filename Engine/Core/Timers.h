#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tumbix {

/// Two times closer than this, in seconds, are the same moment: sixty frames make a second despite rounding.
inline constexpr double TimeTolerance = 1e-5;

struct Timer;

/// Keyed timers that end with their owner. Starting a key again replaces its timer; an empty key replaces nothing.
/// A timer fires at most once a frame, and never in the frame in which it was started.
class Timers {
public:
    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { cancelAll(); }

    /// A delay of 0 means the next frame.
    void once(std::string key, float seconds, std::function<void()> callback);
    /// First fires after one interval. An interval of 0 means every frame.
    void every(std::string key, float seconds, std::function<void()> callback);
    /// The callback gets the frame's length in seconds.
    void everyFrame(std::string key, std::function<void(float)> callback);

    void cancel(std::string_view key);
    void cancelAll();
    bool isRunning(std::string_view key) const;

    /// Holds the repeating timers, present and future; one-shot timers go on.
    void setRepeatingPaused(bool paused);

    /// For the stage: it counts the program's timers as a frame begins, and moves only those on in that frame.
    static size_t countAll();
    static void advanceAll(double seconds, size_t count);

private:
    void start(Timer timer);

    std::vector<std::shared_ptr<Timer>> timers_;
    bool paused_ = false;
};

} // namespace tumbix
