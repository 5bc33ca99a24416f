#pragma once

#include "publisher/sdk/extend/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace zx::extend {

/// The layer's list of timed tasks, run one heartbeat per second by the core service.
class TimerTask {
public:
    std::shared_ptr<Task> AddTask(int interval, std::function<void(int)> endFunc, std::string target,
                                  int times);
    void AddTask(std::shared_ptr<Task> task);
    /// Both removals search from the end and remove only the first match.
    void RemoveTask(const std::shared_ptr<Task>& task);
    void RemoveTaskByTarget(const std::string& target);
    bool HaveTargetTask(const std::string& target) const;
    /// One heartbeat, last task first: due tasks fire, used-up ones are removed unfired.
    void InitTimer();
    std::size_t Count() const { return taskList.size(); }

private:
    bool Contains(const Task* task) const;
    void Erase(const Task* task);

    std::vector<std::shared_ptr<Task>> taskList;
};

} // namespace zx::extend
