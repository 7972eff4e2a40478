// The web portal's advertising service. Breaks go out at once; answers come in
// through dispatch(), which the runtime calls between frames. Every break gets
// exactly one answer, never inside the call that asked: a second answer from
// the portal is dropped, and a break left unanswered past the time-out gets a
// failed answer (not watched) so the game never waits forever.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "runtime/portal_op.h"

namespace rt {

class Backend;

class Portal {
public:
    using Handler = std::function<void(const PortalAnswer&)>;

    explicit Portal(Backend& backend) : m_backend(backend) {}

    // Ask for a commercial break (answer: watched, kind "").
    void commercial_break();
    // Ask for a rewarded video worth coins / doubling the level's coins / a revive (kind "RewardedBreak").
    void rewarded_break_coins();
    void rewarded_break_double_coins();
    void rewarded_break_revive();
    // Tell the portal that play starts or stops (no answer).
    void gameplay_start();
    void gameplay_stop();
    // Any of the six by operation.
    void call(PortalOp op);

    // The game's answer handler; called only from dispatch().
    void set_handler(Handler handler) { m_handler = std::move(handler); }
    // Deliver the answers that arrived, and time-outs, to the handler (the runtime calls it between frames).
    void dispatch();
    // Breaks asked for and not yet answered.
    int pending() const { return static_cast<int>(m_pending.size()); }
    // Milliseconds after which an unanswered break is answered as failed.
    void set_timeout_ms(double ms) { m_timeout_ms = ms; }
    double timeout_ms() const { return m_timeout_ms; }

    // True for the four operations that expect an answer.
    static bool is_break(PortalOp op);
    // The answer given when the portal fails or stays silent.
    static PortalAnswer failed_answer(PortalOp op);

private:
    struct Pending { PortalOp op; double asked_ms; };

    Backend& m_backend;
    Handler m_handler;
    std::deque<Pending> m_pending;
    std::vector<PortalAnswer> m_incoming;
    double m_timeout_ms = 60000;
};

}  // namespace rt
