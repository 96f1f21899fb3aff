// A piece of work that can be stopped from another thread. A queue runs it, or its owner calls Run directly.
#pragma once

#include <atomic>

class ITask
{
public:
    enum class State { Waiting, Running, Finished, Stopped };

    virtual ~ITask() = default;

    /// Long work polls IsStoped. The meaning of the answer is the task's own.
    virtual int Run() = 0;

    /// Asks the task to end; it stays stopped for good.
    virtual void Stop() { m_state = State::Stopped; }

    State GetState() const { return m_state; }
    bool IsStoped() const { return m_state == State::Stopped; }

    /// Runs the task unless it was stopped, and keeps its state.
    void Execute()
    {
        if (!Advance(State::Waiting, State::Running))
            return;
        Run();
        Advance(State::Running, State::Finished);
    }

private:
    bool Advance(State from, State to) { return m_state.compare_exchange_strong(from, to); }

    std::atomic<State> m_state = State::Waiting;
};
