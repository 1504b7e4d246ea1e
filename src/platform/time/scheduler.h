#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace platform {

/// Scaled time follows the time scale; real time does not. Neither passes while the app is paused.
enum class Time { Scaled, Real };

/// What a routine awaits: `co_await Wait{0.5}`.
struct Wait {
    double seconds = 0;
    Time time = Time::Scaled;
};

/// Steps with waits between them, written as a coroutine and run by `Timers::start`. Take arguments by
/// value: the routine outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait awaited;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait wait) {
            awaited = wait;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept;
    ~Routine();

private:
    friend class Scheduler;
    friend class Timers;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// The main loop's clock. It runs whatever falls due, earliest first, and in the order of scheduling when
/// two fall due together. A step that throws is logged as an error and the others go on.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    /// Lets `seconds` of real time pass.
    void advance(double seconds);
    /// The same, but runs `first` between moving the clock and running what fell due. What it stops never
    /// runs, and what it schedules counts from the end of the frame.
    void advance(double seconds, const std::function<void()>& first);

    /// Seconds since the start. Inside a step it is the moment at which that step fell due.
    double now(Time time = Time::Scaled) const;
    /// How many frames have begun.
    std::uint64_t frameNumber() const;
    double timeScale() const;
    void setTimeScale(double scale);
    /// The real length of the last frame.
    double frameTime() const;
    /// Timers and routines that are waiting.
    std::size_t pendingCount() const;

private:
    friend class Timers;
    struct Queue;

    std::unique_ptr<Queue> queue;
};

/// One owner's timers and routines, by name. They end with it, without calling back, and any of them may
/// stop itself or destroy the owner. A name may be pending several times over.
class Timers {
public:
    explicit Timers(Scheduler& scheduler);
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    /// Runs `step` once. A delay of 0 means the next frame.
    void after(std::string_view name, double delay, std::function<void()> step, Time time = Time::Scaled);
    /// Runs `step` after `first` and then every `interval`, several times in a frame if need be.
    void every(std::string_view name, double first, double interval, std::function<void()> step);
    /// Runs `routine` up to its first wait now, and the rest as its waits end. Each wait counts from the
    /// moment the one before fell due, so a series of them keeps time at any frame rate.
    void start(std::string_view name, Routine routine);

    bool isPending(std::string_view name) const;
    void stop(std::string_view name);
    void stopAll();

private:
    Scheduler& scheduler;
};

}  // namespace platform
