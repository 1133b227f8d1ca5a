// Code that asks questions without knowing who answers them: a coroutine that waits at each one.
//
//     Task<> mark()
//     {
//         const Reply place = co_await Question(PromptKind::Point, L"\n点を指定: ").required();
//         const std::vector<AcDbObjectId> ids = co_await selectEntities(); // another Task
//     }
//
// It never sees a cancel: at ESC it is destroyed where it waits. So it keeps no object open across a question, and
// leaves its tidying up to destructors.
#pragma once

#include "editor/Question.h"

#include <coroutine>
#include <exception>

namespace host {

namespace detail {

/// Where the tasks of one conversation leave their question and find its reply.
struct Exchange {
    std::optional<Question> question;
    Reply reply;
    std::coroutine_handle<> waiting;
};

struct PromiseBase {
    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
        std::coroutine_handle<> caller;
    };

    std::suspend_always initial_suspend() const { return {}; }
    ResumeCaller final_suspend() const noexcept { return {{}, caller}; }
    void unhandled_exception() { failure = std::current_exception(); }
    void rethrowFailure() const
    {
        if (failure)
            std::rethrow_exception(failure);
    }

    Exchange* exchange = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class Result>
struct Promise : PromiseBase {
    void return_value(Result value) { result = std::move(value); }
    Result take() { return std::move(*result); }
    std::optional<Result> result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const {}
    void take() const {}
};

class AwaitReply : public std::suspend_always {
public:
    explicit AwaitReply(const Question& question) : m_question(question) {}

    template <class Waiting>
    void await_suspend(std::coroutine_handle<Waiting> waiting)
    {
        m_exchange = waiting.promise().exchange;
        m_exchange->question = m_question;
        m_exchange->waiting = waiting;
    }
    Reply await_resume() const { return std::move(m_exchange->reply); }

private:
    const Question& m_question;
    Exchange* m_exchange = nullptr;
};

} // namespace detail

inline detail::AwaitReply operator co_await(const Question& question)
{
    return detail::AwaitReply(question);
}

/// It starts when it is awaited, or handed to a Conversation.
template <class Result = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<Result> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : m_body(std::exchange(other.m_body, {})) {}
    ~Task()
    {
        if (m_body)
            m_body.destroy();
    }

    bool await_ready() const { return false; }
    template <class Caller>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Caller> caller)
    {
        m_body.promise().exchange = caller.promise().exchange;
        m_body.promise().caller = caller;
        return m_body;
    }
    Result await_resume()
    {
        m_body.promise().rethrowFailure();
        return m_body.promise().take();
    }

private:
    friend class Conversation;
    explicit Task(std::coroutine_handle<promise_type> body) : m_body(body) {}

    std::coroutine_handle<promise_type> m_body;
};

/// A task that is under way. What the task throws comes out of the call that let it run.
class Conversation {
public:
    /// Runs it up to its first question.
    explicit Conversation(Task<> task);
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    /// Null when the task has ended.
    const Question* question() const { return m_exchange.question ? &*m_exchange.question : nullptr; }
    /// Runs it up to its next question.
    void answer(Reply reply);
    /// Puts one question to the user. False when they cancel it.
    bool askUser();
    /// The same for all that are left.
    bool finishWithUser();

private:
    void resume(std::coroutine_handle<> waiting);

    detail::Exchange m_exchange;
    Task<> m_task;
};

} // namespace host
