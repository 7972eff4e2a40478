#include "runtime/portal.h"

#include <algorithm>

#include "runtime/backend.h"

namespace rt {

bool Portal::is_break(PortalOp op) {
    return op != PortalOp::gameplay_start && op != PortalOp::gameplay_stop;
}

PortalAnswer Portal::failed_answer(PortalOp op) {
    PortalAnswer a;
    a.op = op;
    a.watched = false;
    if (op != PortalOp::commercial_break) a.kind = "RewardedBreak";
    return a;
}

void Portal::commercial_break() { call(PortalOp::commercial_break); }
void Portal::rewarded_break_coins() { call(PortalOp::rewarded_break_coins); }
void Portal::rewarded_break_double_coins() { call(PortalOp::rewarded_break_double_coins); }
void Portal::rewarded_break_revive() { call(PortalOp::rewarded_break_revive); }
void Portal::gameplay_start() { call(PortalOp::gameplay_start); }
void Portal::gameplay_stop() { call(PortalOp::gameplay_stop); }

void Portal::call(PortalOp op) {
    if (is_break(op)) m_pending.push_back({op, m_backend.now_ms()});
    m_backend.portal_call(op);
}

void Portal::dispatch() {
    // Collect first, deliver after: a handler that asks for another break
    // gets its answer at a later dispatch, never in this one.
    m_incoming.clear();
    m_backend.poll_portal(m_incoming);
    std::vector<PortalAnswer> deliver;
    for (const PortalAnswer& answer : m_incoming) {
        auto it = std::find_if(m_pending.begin(), m_pending.end(),
                               [&](const Pending& p) { return p.op == answer.op; });
        if (it == m_pending.end()) continue;  // a second answer, or one nobody asked for
        m_pending.erase(it);
        deliver.push_back(answer);
    }
    double now = m_backend.now_ms();
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        // A clock that jumped back restarts the wait rather than firing at once.
        if (now < it->asked_ms) it->asked_ms = now;
        if (now - it->asked_ms >= m_timeout_ms) {
            deliver.push_back(failed_answer(it->op));
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    // A copy: the handler may replace itself while it runs.
    Handler handler = m_handler;
    if (!handler) return;
    for (const PortalAnswer& answer : deliver) handler(answer);
}

}  // namespace rt
