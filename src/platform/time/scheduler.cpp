/*
 * Runs timers and routines in the order of their moments inside each frame. Timers adds named
 * tasks to the scheduler's queue, and advance moves the scaled and the real clock to the frame's
 * end, calls the caller's hook, then runs the earliest due task until none is left. While a task
 * runs, the clocks stand at its moment, so a wait that it starts counts from there. Each task
 * points to the Timers that added it, whose destructor removes it.
 */
#include "platform/time/scheduler.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/guarded.h"

namespace platform {
namespace {

/// Moments are whole microseconds, so that a hundred waits of 0.01 s end exactly with the second.
using Ticks = std::int64_t;
constexpr double kTicksPerSecond = 1e6;
/// Waits can come from the network; this keeps the arithmetic in range.
constexpr double kLongestWait = 1e9;

Ticks toTicks(double seconds) {
    // Zero, negative and NaN lengths all give 0, and the cap comes before the multiplication so
    // that the result fits. A wait of 0.01 s is 10000 ticks.
    return seconds > 0 ? std::llround(std::min(seconds, kLongestWait) * kTicksPerSecond) : 0;
}

struct Clock {
    double seconds = 0;
    Ticks frameStart = 0;
    Ticks frameEnd = 0;
    Ticks now = 0;

    void beginFrame(double length) {
        seconds += length;
        frameStart = frameEnd;
        // The running total is rounded, not each frame's length, so rounding errors do not pile
        // up.
        now = frameEnd = toTicks(seconds);
    }

    /// How far through the frame a moment lies, from 0 to 1.
    double shareOfFrame(Ticks moment) const {
        // The first case also covers a frame of no length, which would otherwise divide by zero.
        // In a frame from 1000000 to 1020000, a moment at 1005000 gives 0.25. The moment must not
        // lie beyond the frame's end.
        return moment <= frameStart ? 0 : double(moment - frameStart) / double(frameEnd - frameStart);
    }

    void seek(double share) { now = frameStart + std::llround(share * double(frameEnd - frameStart)); }
};

struct Task {
    const Timers* owner = nullptr;
    std::string name;
    std::function<void()> step;
    // Set for a repeating timer. A task with neither an interval nor a routine runs once.
    std::optional<double> interval;
    std::optional<Routine> routine;

    Time time = Time::Scaled;
    Ticks due = 0;
    // The first frame, by number, in which the task may run.
    std::uint64_t firstFrame = 0;
    // Breaks ties between tasks at the same moment: the one scheduled first runs first.
    std::uint64_t order = 0;
};

/// Shared, so that a task which is stopped while it runs lives until it returns.
using TaskRef = std::shared_ptr<Task>;

}  // namespace

struct Scheduler::Queue {
    std::vector<TaskRef> tasks;
    Clock scaled;
    Clock real;
    double timeScale = 1;
    double frameTime = 0;
    std::uint64_t frame = 0;
    std::uint64_t nextOrder = 0;

    Clock& clock(Time time) { return time == Time::Scaled ? scaled : real; }

    TaskRef add(const Timers& owner, std::string_view name) {
        return tasks.emplace_back(std::make_shared<Task>(Task{.owner = &owner, .name = std::string(name)}));
    }

    void schedule(Task& task, Wait wait) {
        const Ticks delay = toTicks(wait.seconds);
        task.time = wait.time;
        // A wait of zero runs at the very start of the next frame; if it could run in this one, a
        // task that repeats it would never let the frame end. Longer waits may fall due several
        // times in one frame: an interval of 0.01 s runs five times in a frame of 0.05 s.
        task.due = delay == 0 ? clock(wait.time).frameEnd : clock(wait.time).now + delay;
        task.firstFrame = delay == 0 ? frame + 1 : frame;
        task.order = nextOrder++;
    }

    template <class Predicate>
    void removeIf(Predicate matches) {
        // What a task has captured may own timers itself, so it is let go only once the list is whole again.
        std::vector<TaskRef> removed;
        for (TaskRef& task : tasks) {
            if (matches(*task)) removed.push_back(std::move(task));
        }
        // Moving left a null in the place of each removed task.
        std::erase(tasks, nullptr);
    }

    void remove(const Task& task) {
        removeIf([&](const Task& other) { return &other == &task; });
    }

    bool isDue(const Task& task) {
        // At a time scale of 0 the scaled clock stands still, yet a zero wait would already be due
        // at its frame end, so scaled tasks are held back explicitly.
        const bool frozen = task.time == Time::Scaled && timeScale == 0;
        return !frozen && task.firstFrame <= frame && task.due <= clock(task.time).frameEnd;
    }

    TaskRef earliestDue() {
        const auto rank = [this](const Task& task) {
            // The two clocks cannot be compared in ticks, so tasks are ranked by their share of
            // the frame. At half speed, a scaled task 5 ms into a 10 ms frame (0.5) runs after a
            // real one 8 ms into 20 ms (0.4).
            return std::pair(clock(task.time).shareOfFrame(task.due), task.order);
        };
        TaskRef earliest;
        for (const TaskRef& task : tasks) {
            if (isDue(*task) && (!earliest || rank(*task) < rank(*earliest))) earliest = task;
        }
        return earliest;
    }

    void resume(Task& task, Routine::Handle routine) {
        guarded(task.name, [&] { routine.resume(); });
        // A routine may have stopped its own task by now. The caller's reference keeps the task
        // alive, and neither branch puts it back into the queue.
        if (routine.done()) {
            remove(task);
        } else {
            schedule(task, routine.promise().awaited);
        }
    }

    void run(Task& task) {
        const double share = clock(task.time).shareOfFrame(task.due);
        scaled.seek(share);
        real.seek(share);
        // Undoes the rounding of the seek on the task's own clock, so that repeated waits add up
        // exactly.
        clock(task.time).now = task.due;

        if (task.routine) return resume(task, task.routine->handle);
        if (task.interval) {
            // Rescheduling or removing comes before the step, so that a step can stop its own
            // repetition, or start a new task under the same name and find only that one pending.
            schedule(task, {*task.interval});
        } else {
            remove(task);
        }
        guarded(task.name, task.step);
    }
};

// Leaves the other one empty, so that the coroutine is destroyed only once.
Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}

Routine::~Routine() {
    if (handle) handle.destroy();
}

Scheduler::Scheduler() : queue(std::make_unique<Queue>()) {}

// Defined here because Queue is complete only in this file.
Scheduler::~Scheduler() = default;

void Scheduler::advance(double seconds) {
    advance(seconds, [] {});
}

void Scheduler::advance(double seconds, const std::function<void()>& first) {
    // Raised first, so that zero waits from the previous frame become eligible.
    ++queue->frame;
    queue->frameTime = seconds;
    queue->real.beginFrame(seconds);
    queue->scaled.beginFrame(seconds * queue->timeScale);
    // Runs with both clocks at the frame's end, so waits that it starts count from there.
    first();
    while (const TaskRef task = queue->earliestDue()) queue->run(*task);
    // Running tasks moved the clocks back; code after this sees the end of the frame again.
    queue->real.seek(1);
    queue->scaled.seek(1);
}

double Scheduler::now(Time time) const {
    return double(queue->clock(time).now) / kTicksPerSecond;
}

std::uint64_t Scheduler::frameNumber() const {
    return queue->frame;
}

double Scheduler::timeScale() const {
    return queue->timeScale;
}

void Scheduler::setTimeScale(double scale) {
    // The scaled clock takes the new pace from the next frame on, but 0 holds back scaled tasks at
    // once.
    queue->timeScale = scale;
}

double Scheduler::frameTime() const {
    return queue->frameTime;
}

std::size_t Scheduler::pendingCount() const {
    return queue->tasks.size();
}

Timers::Timers(Scheduler& scheduler) : scheduler(scheduler) {}

Timers::~Timers() {
    stopAll();
}

void Timers::after(std::string_view name, double delay, std::function<void()> step, Time time) {
    const TaskRef task = scheduler.queue->add(*this, name);
    task->step = std::move(step);
    scheduler.queue->schedule(*task, {delay, time});
}

void Timers::every(std::string_view name, double first, double interval, std::function<void()> step) {
    const TaskRef task = scheduler.queue->add(*this, name);
    task->step = std::move(step);
    task->interval = interval;
    scheduler.queue->schedule(*task, {first});
}

void Timers::start(std::string_view name, Routine routine) {
    const TaskRef task = scheduler.queue->add(*this, name);
    // The routine runs up to its first wait before this returns. One that finishes without waiting
    // is already out of the queue by then.
    scheduler.queue->resume(*task, task->routine.emplace(std::move(routine)).handle);
}

bool Timers::isPending(std::string_view name) const {
    return std::ranges::any_of(scheduler.queue->tasks, [&](const TaskRef& task) {
        return task->owner == this && task->name == name;
    });
}

void Timers::stop(std::string_view name) {
    // Names need not be unique, so this removes every task of this owner that bears the name.
    scheduler.queue->removeIf([&](const Task& task) { return task.owner == this && task.name == name; });
}

void Timers::stopAll() {
    scheduler.queue->removeIf([&](const Task& task) { return task.owner == this; });
}

}  // namespace platform
