/*
 * Builds timer and frame streams as steps that a ReactiveScheduler calls with the Time on each
 * tick of a phase. Creating a stream schedules nothing; each subscription goes through Scheduled,
 * which makes a fresh step with its own counters and returns a handle that ends it. A step returns
 * true to be called again and false when it has finished.
 */
#include "engine/rx/Observable.h"

#include "engine/log/Log.h"
#include "engine/rx/ReactiveScheduler.h"
#include "engine/time/Time.h"

#include <string>

namespace engine {

namespace {

float DeltaOf(TimeKind clock, const Time& time) {
    return clock == TimeKind::Unscaled ? time.UnscaledDeltaTime() : time.DeltaTime();
}

/// A stream whose every subscription schedules its own step, made by makeStep from the observer,
/// a flag that turns false once the subscription is disposed, and the scheduler.
Stream<std::int64_t>
Scheduled(const char* place, FramePhase phase,
          std::function<ReactiveScheduler::Step(Observer<std::int64_t>, std::shared_ptr<bool>,
                                                const ReactiveScheduler&)>
              makeStep) {
    // The stream keeps the place pointer itself, so the text must outlive it, as string literals
    // do.
    return Stream<std::int64_t>([place, phase, makeStep](Observer<std::int64_t> observer) {
        ReactiveScheduler* scheduler = ReactiveScheduler::Current();
        // The observer gets neither values nor a completion here, and the returned handle is
        // already disposed.
        if (scheduler == nullptr) {
            Log::Error(std::string(place) + ": no current ReactiveScheduler; nothing will be sent");
            return Disposable();
        }
        // Shared by the step and the handle, so a step that is still running can see that it was
        // disposed.
        auto subscribed = std::make_shared<bool>(true);
        Disposable task = scheduler->Schedule(phase, makeStep(std::move(observer), subscribed, *scheduler));
        return Disposable([task, subscribed]() mutable {
            *subscribed = false;
            task.Dispose();
        });
    });
}

/// Sends the frame count at every tick of the phase.
Stream<std::int64_t> EveryTickOf(const char* place, FramePhase phase) {
    return Scheduled(place, phase,
                     [](Observer<std::int64_t> observer, std::shared_ptr<bool>, const ReactiveScheduler&) {
                         return ReactiveScheduler::Step([observer](const Time& time) {
                             observer.Next(time.FrameCount());
                             return true;
                         });
                     });
}

} // namespace

Stream<std::int64_t> Observable::Timer(float seconds, TimeKind clock) {
    return Scheduled(
        "Observable::Timer", FramePhase::Update,
        [seconds, clock](Observer<std::int64_t> observer, std::shared_ptr<bool>, const ReactiveScheduler&) {
            // Made per subscription, so two subscribers to one timer count separately. It sits
            // behind a pointer because the step's lambda is not mutable.
            auto elapsed = std::make_shared<float>(0.0f);
            return [observer, elapsed, seconds, clock](const Time& time) {
                *elapsed += DeltaOf(clock, time);
                // With 0.25 seconds and ticks of 0.1, elapsed reads 0.1, 0.2, then 0.3, so the
                // value goes out on the third tick.
                if (*elapsed < seconds) {
                    return true;
                }
                observer.Next(0);
                observer.Completed();
                return false;
            };
        });
}

Stream<std::int64_t> Observable::Interval(float period, TimeKind clock) {
    return Scheduled("Observable::Interval", FramePhase::Update,
                     [period, clock](Observer<std::int64_t> observer, std::shared_ptr<bool> subscribed,
                                     const ReactiveScheduler&) {
                         auto elapsed = std::make_shared<float>(0.0f);
                         auto count = std::make_shared<std::int64_t>(0);
                         return [observer, elapsed, count, subscribed, period, clock](const Time& time) {
                             // Handled apart, because subtracting a zero period would never bring
                             // elapsed below it and the loop would not end.
                             if (period <= 0.0f) {
                                 observer.Next((*count)++);
                                 return true;
                             }
                             *elapsed += DeltaOf(clock, time);
                             // With a period of 0.1, a tick of 0.25 sends two values and keeps
                             // about 0.05 for the next tick. The flag is read before each value,
                             // since the observer may dispose the subscription in the middle of
                             // this catch-up.
                             while (*subscribed && *elapsed >= period) {
                                 *elapsed -= period;
                                 observer.Next((*count)++);
                             }
                             return true;
                         };
                     });
}

Stream<std::int64_t> Observable::EveryUpdate() {
    return EveryTickOf("Observable::EveryUpdate", FramePhase::Update);
}

Stream<std::int64_t> Observable::EveryEndOfFrame() {
    return EveryTickOf("Observable::EveryEndOfFrame", FramePhase::EndOfFrame);
}

Stream<std::int64_t> Observable::NextFrame(FramePhase phase) {
    return Scheduled(
        "Observable::NextFrame", phase,
        [](Observer<std::int64_t> observer, std::shared_ptr<bool>, const ReactiveScheduler& scheduler) {
            // Remembers the frame of subscribing, because a later phase of that same frame can
            // still reach the step. If it is 7, a tick in frame 7 is passed over and the one in
            // frame 8 sends 8 and completes.
            const std::int64_t subscribedIn = scheduler.LastTickedFrame();
            return ReactiveScheduler::Step([observer, subscribedIn](const Time& time) {
                if (time.FrameCount() <= subscribedIn) {
                    return true;
                }
                observer.Next(time.FrameCount());
                observer.Completed();
                return false;
            });
        });
}

} // namespace engine
