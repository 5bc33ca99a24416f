/*
 * Keeps shared tasks in a list and drives them from InitTimer, which counts, fires and drops them.
 * Callers may hold the same task pointer and use it for removal. Callbacks run in the middle of
 * the walk and may change the list, which is why the walk works on a copy and checks membership
 * again.
 */
#include "publisher/sdk/extend/TimerTask.h"

#include <algorithm>

namespace zx::extend {

std::shared_ptr<Task> TimerTask::AddTask(int interval, std::function<void(int)> endFunc, std::string target,
                                         int times) {
    auto task = std::make_shared<Task>(interval, std::move(endFunc), std::move(target), times);
    taskList.push_back(task);
    return task;
}

// Null is refused because the target searches and InitTimer dereference entries unchecked.
void TimerTask::AddTask(std::shared_ptr<Task> task) {
    if (task) {
        taskList.push_back(std::move(task));
    }
}

void TimerTask::RemoveTask(const std::shared_ptr<Task>& task) {
    const auto found = std::find(taskList.rbegin(), taskList.rend(), task);
    if (found != taskList.rend()) {
        // A reverse iterator's base points one element behind it, so it is advanced first to make
        // the base land on the found task.
        taskList.erase(std::next(found).base());
    }
}

void TimerTask::RemoveTaskByTarget(const std::string& target) {
    const auto found =
        std::find_if(taskList.rbegin(), taskList.rend(),
                     [&](const std::shared_ptr<Task>& task) { return task->GetTarget() == target; });
    if (found != taskList.rend()) {
        taskList.erase(std::next(found).base());
    }
}

bool TimerTask::HaveTargetTask(const std::string& target) const {
    return std::any_of(taskList.begin(), taskList.end(),
                       [&](const std::shared_ptr<Task>& task) { return task->GetTarget() == target; });
}

bool TimerTask::Contains(const Task* task) const {
    return std::any_of(taskList.begin(), taskList.end(),
                       [&](const std::shared_ptr<Task>& entry) { return entry.get() == task; });
}

void TimerTask::Erase(const Task* task) {
    // Drops every entry of this task, unlike RemoveTask, in case it was added more than once.
    std::erase_if(taskList, [&](const std::shared_ptr<Task>& entry) { return entry.get() == task; });
}

void TimerTask::InitTimer() {
    // A callback may add or remove tasks, so the walk runs over a snapshot.
    const std::vector<std::shared_ptr<Task>> snapshot = taskList;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        Task& task = **it;
        // An earlier callback in this pass may have removed the task; the snapshot keeps it alive,
        // so the pointer comparison stays valid.
        if (!Contains(&task)) {
            continue;
        }
        task.HeartBeat();
        if (!task.IsEnd()) {
            continue;
        }
        if (!task.IsRecycle()) {
            task.Repeat();
            // With times 2 the count goes 1, 0, -1: two firings, then removal one interval after
            // the last. Until then HaveTargetTask still finds it.
            if (task.RepeatsLeft() < 0) {
                Erase(&task);
                continue;
            }
        }
        // Reset before the callback, so the next interval is counted from zero whatever the
        // callback does.
        task.Recycle();
        task.CallEndFunc();
    }
}

} // namespace zx::extend
