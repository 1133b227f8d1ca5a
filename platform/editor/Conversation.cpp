/*
 * Runs a coroutine from question to question through one exchange, which nested tasks take over
 * from the task that awaits them.
 */
#include "editor/Conversation.h"

#include "editor/Asking.h"

namespace host {

Conversation::Conversation(Task<> task) : m_task(std::move(task))
{
    m_task.m_body.promise().exchange = &m_exchange;
    resume(m_task.m_body);
}

void Conversation::resume(std::coroutine_handle<> waiting)
{
    // Cleared before the task runs on, so that a question found afterwards is a new one and none
    // means the end.
    m_exchange.question.reset();
    waiting.resume();
    // The promise catches what the task throws, so it has to be fetched here to reach the caller.
    m_task.m_body.promise().rethrowFailure();
}

void Conversation::answer(Reply reply)
{
    m_exchange.reply = std::move(reply);
    resume(m_exchange.waiting);
}

bool Conversation::askUser()
{
    Reply reply = ask(*question());
    if (reply.kind == Reply::Kind::Cancelled)
        return false;
    answer(std::move(reply));
    return true;
}

bool Conversation::finishWithUser()
{
    while (question()) {
        if (!askUser())
            return false;
    }
    return true;
}

} // namespace host
