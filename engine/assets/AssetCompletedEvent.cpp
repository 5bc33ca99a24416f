/*
 * Attaches completion handlers to an operation and lists their ids in m_waitingHandlers, from
 * which AssetDatabase::DeliverCompletions knows which ones to run and then detach.
 */
#include "engine/assets/AssetCompletedEvent.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetOperation.h"
#include "engine/log/Log.h"

namespace engine {

AssetCompletedEvent::AssetCompletedEvent(std::shared_ptr<AssetOperation> operation)
    : m_operation(std::move(operation)) {}

EventHandlerId AssetCompletedEvent::Add(Handler handler) {
    if (m_operation == nullptr || m_operation->IsReleased()) {
        Log::Error("AssetCompletedEvent::Add: the handle is not valid");
        return 0;
    }
    const EventHandlerId id = m_operation->m_completed.Add(std::move(handler));
    m_operation->m_waitingHandlers.push_back(id);
    // An operation that is already done will not schedule itself again, so a late handler asks for
    // a delivery, which the next DeliverCompletions makes.
    if (AssetDatabase* database = m_operation->Owner(); database != nullptr && m_operation->IsDone()) {
        database->ScheduleCompletion(m_operation);
    }
    return id;
}

void AssetCompletedEvent::Remove(EventHandlerId id) {
    if (m_operation != nullptr) {
        m_operation->m_completed.Remove(id);
        std::erase(m_operation->m_waitingHandlers, id);
    }
}

} // namespace engine
