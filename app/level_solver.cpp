#include "app/level_solver.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "core/goal.h"
#include "core/player.h"
#include "core/player_death.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/keys.h"
#include "runtime/random.h"
#include "runtime/runtime.h"

namespace solver {

namespace {

constexpr int k_stuck_frames = 90;    // no new ground for this long (not waiting): stuck
constexpr int k_window = 120;         // fixes start this many frames before the failure at most
constexpr int k_window_step = 3;      // ... every this many frames
constexpr int k_key_gap = 2;          // frames between a key's release and its next press
constexpr double k_min_gain = 8;      // px further than the plan it fixes, to count as progress
constexpr double k_bucket = 24;       // px: outcomes this close count as equally far
constexpr int k_neighbourhood = 6;    // frames: the same fix this close counts towards robustness
constexpr int k_loose = 4;            // ... and this many of the five starts so close do as well: loose
constexpr int k_branches = 3;         // distinct fixes tried at a failure before giving up on it
constexpr int k_max_depth = 80;       // fixes on top of each other at most
constexpr int k_key_reach = 150;      // frames a key's timing matters for after its press

// The fixes tried at each start frame s (frames relative to s).
struct Fix {
    const char* name;
    std::vector<Press> presses;  // keys other than Right
    int pause = 0;               // Right released over [s, s + pause)
};
const std::vector<Fix>& fixes() {
    using namespace rt::key;
    static const std::vector<Fix> list{
        {"full jump", {{space, 0, 25}}},
        {"jump", {{space, 0, 12}}},
        {"hop", {{space, 0, 6}}},
        {"jump and air jump", {{space, 0, 6}, {space, 9, 34}}},
        {"jump and late air jump", {{space, 0, 14}, {space, 17, 42}}},
        {"shot", {{z, 0, 1}}},
        {"run", {{z, 0, 120}}},
        {"short wait", {}, 20},
        {"wait", {}, 45},
        {"long wait", {}, 90},
        {"longer wait", {}, 180},
        {"step back", {{left, 0, 12}}, 12},
        {"back off", {{left, 0, 30}}, 30},
    };
    return list;
}

// The whole game in one room, played frame by frame and watched.
class Game {
public:
    explicit Game(const Setup& setup) : m_setup(setup) {
        for (const std::string& dir : setup.asset_dirs) m_backend.add_asset_dir(dir);
        m_runtime = std::make_unique<rt::Runtime>(m_backend);
        setup.register_game(*m_runtime);
        rt::random_set_seed(setup.seed);
        m_started = m_runtime->start(setup.room);
        if (player* hero = rt::first<player>()) {
            m_hp = hero->hp;
            m_out.best_x = m_out.x = hero->x;
            m_out.y = hero->y;
        }
        m_lives = rt::lives();
        if (!m_started || !rt::first<player>()) {
            m_done = true;
            m_out.kind = Outcome::death;
        }
    }
    bool started() const { return m_started; }
    bool done() const { return m_done; }
    const Outcome& outcome() const { return m_out; }

    // Plays frames until `until` (not included) or until the outcome is known.
    void advance(const Plan& plan, const std::vector<rt::TimelineEvent>& events, int until) {
        auto next = std::lower_bound(events.begin(), events.end(), m_frame,
                                     [](const rt::TimelineEvent& e, int f) { return e.frame < f; });
        until = std::min(until, m_setup.max_frames);
        for (; m_frame < until && !m_done; ++m_frame) {
            for (; next != events.end() && next->frame == m_frame; ++next) rt::apply_timeline_event(m_backend, *next);
            m_runtime->step();
            m_runtime->draw();
            watch(plan);
        }
        if (!m_done && m_frame >= m_setup.max_frames) finish(Outcome::out_of_time, m_frame);
    }

private:
    void watch(const Plan& plan) {
        player* hero = rt::first<player>();
        if (goal* flag = rt::first<goal>(); flag && flag->activated == 1) return finish(Outcome::goal, m_frame);
        if (!hero || rt::exists<player_death>() || rt::lives() < m_lives) return finish(Outcome::death, m_frame);
        m_out.x = hero->x, m_out.y = hero->y;
        if (hero->hp < m_hp) return finish(Outcome::hurt, m_frame);
        m_hp = hero->hp;  // a candy makes a small hero big again
        if (hero->x > m_out.best_x + 0.5) {
            m_out.best_x = hero->x;
            m_best_frame = m_frame;
        }
        if (m_frame - std::max(m_best_frame, plan.waiting_until(m_frame)) > k_stuck_frames)
            finish(Outcome::stuck, m_best_frame);
    }
    void finish(Outcome::Kind kind, int frame) {
        m_done = true;
        m_out.kind = kind;
        m_out.frame = frame;
    }

    const Setup& m_setup;
    rt::HeadlessBackend m_backend;
    std::unique_ptr<rt::Runtime> m_runtime;
    bool m_started = false, m_done = false;
    int m_frame = 0, m_best_frame = 0, m_hp = 1;
    double m_lives = 0;
    Outcome m_out;
};

// Plays every candidate, each from the same game stopped at `branch` (where
// their timelines part), in forked children, `setup.parallel` at a time.
std::vector<Outcome> play_all(const Setup& setup, const std::vector<Plan>& candidates, int branch) {
    std::vector<Outcome> out(candidates.size());
    if (candidates.empty()) return out;
    Game game(setup);
    game.advance(candidates[0], candidates[0].events(), branch);
    if (game.done()) {
        std::fill(out.begin(), out.end(), game.outcome());
        return out;
    }
    struct Child { pid_t pid; int fd; size_t index; };
    std::vector<Child> running;
    size_t next = 0;
    std::cout.flush();
    std::cerr.flush();
    while (next < candidates.size() || !running.empty()) {
        while (running.size() < static_cast<size_t>(std::max(1, setup.parallel)) && next < candidates.size()) {
            size_t i = next++;
            int fds[2];
            pid_t pid = pipe(fds) == 0 ? fork() : -1;
            if (pid == 0) {
                close(fds[0]);
                game.advance(candidates[i], candidates[i].events(), INT_MAX);
                Outcome o = game.outcome();
                ssize_t n = write(fds[1], &o, sizeof o);
                _exit(n == static_cast<ssize_t>(sizeof o) ? 0 : 1);
            }
            if (pid < 0) {  // no fork: play it whole here
                out[i] = play(setup, candidates[i]);
                continue;
            }
            close(fds[1]);
            running.push_back({pid, fds[0], i});
        }
        if (running.empty()) continue;
        int status = 0;
        pid_t pid = waitpid(-1, &status, 0);
        auto it = std::find_if(running.begin(), running.end(), [&](const Child& c) { return c.pid == pid; });
        if (it == running.end()) continue;
        Outcome o;
        if (read(it->fd, &o, sizeof o) != static_cast<ssize_t>(sizeof o)) {
            o = game.outcome();  // a child that crashed counts as a death where the plans part
            o.kind = Outcome::death;
            o.frame = branch;
        }
        out[it->index] = o;
        close(it->fd);
        running.erase(it);
    }
    return out;
}

bool is_goal(const Outcome& o) { return o.kind == Outcome::goal; }
int bucket(const Outcome& o) { return static_cast<int>(std::floor(o.best_x / k_bucket)); }

struct Candidate {
    Plan plan;
    Outcome out;
    int fix = 0, start = 0;
    int robust = 0;  // the same fix a few frames earlier or later does as well
};

// A fix that works as well a little earlier and later: no frame-perfect press.
bool loose(const Candidate& c) { return c.robust >= k_loose; }

// Best first: the goal, then a loose fix, then further (to the goal: the more robust, then sooner),
// then a more robust fix.
bool better(const Candidate& a, const Candidate& b) {
    if (is_goal(a.out) != is_goal(b.out)) return is_goal(a.out);
    if (loose(a) != loose(b)) return loose(a);
    if (is_goal(a.out)) {
        if (a.robust != b.robust) return a.robust > b.robust;
        return a.out.frame < b.out.frame;
    }
    if (bucket(a.out) != bucket(b.out)) return bucket(a.out) > bucket(b.out);
    if (a.robust != b.robust) return a.robust > b.robust;
    if (a.out.best_x != b.out.best_x) return a.out.best_x > b.out.best_x;
    return a.out.frame > b.out.frame;
}

// A press at p.from leaves a player's gap after every press of its key in the plan (they all
// start before it).
bool free_for(const Plan& plan, const Press& p) {
    if (p.key == rt::key::right) {
        for (const Press& q : plan.pauses)
            if (q.to + k_key_gap > p.from) return false;
        return true;
    }
    for (const Press& q : plan.presses)
        if (q.key == p.key && q.to + k_key_gap > p.from) return false;
    return true;
}

// No press of the key (or pause) overlaps p or comes closer to it than a player's gap.
bool clear_of(const Plan& plan, const Press& p) {
    const std::vector<Press>& list = p.key == rt::key::right ? plan.pauses : plan.presses;
    for (const Press& q : list)
        if (q.key == p.key && q.from < p.to + k_key_gap && p.from < q.to + k_key_gap) return false;
    return true;
}

// The plan's keys after its failure: a timeline being repaired may still fit there.
Plan tail_after(const Plan& plan, int frame) {
    Plan tail;
    for (const Press& q : plan.presses)
        if (q.from > frame) tail.presses.push_back(q);
    for (const Press& q : plan.pauses)
        if (q.from > frame) tail.pauses.push_back(q);
    return tail;
}

// Every fix in the window before the plan's failure, each also followed by the plan's old
// keys after the failure where it has some.
std::vector<Candidate> fixes_for(const Plan& plan, const Outcome& failed) {
    std::vector<Candidate> out;
    const Plan tail = tail_after(plan, failed.frame);
    const bool has_tail = !tail.presses.empty() || !tail.pauses.empty();
    const int kinds = static_cast<int>(fixes().size());
    int last = failed.frame - 1;
    for (int s = std::max(1, failed.frame - k_window); s <= last; s += k_window_step) {
        Plan base = plan.before(s);
        for (int f = 0; f < kinds; ++f) {
            const Fix& fix = fixes()[f];
            Plan p = base;
            bool ok = true;
            for (const Press& q : fix.presses) {
                Press at{q.key, s + q.from, s + q.to};
                ok = ok && free_for(p, at);
                p.presses.push_back(at);
            }
            if (fix.pause > 0) {
                Press at{rt::key::right, s, s + fix.pause};
                ok = ok && free_for(p, at);
                p.pauses.push_back(at);
            }
            if (!ok) continue;
            p.why = std::string(fix.name) + " at " + std::to_string(s);
            if (has_tail) {
                Plan kept = p;  // the old keys are checked against the fix only: they played before
                bool fits = true;
                for (const Press& q : tail.presses) {
                    fits = fits && free_for(p, q);
                    kept.presses.push_back(q);
                }
                for (const Press& q : tail.pauses) {
                    fits = fits && free_for(p, q);
                    kept.pauses.push_back(q);
                }
                kept.why += ", then the old keys";
                if (fits) out.push_back({std::move(kept), {}, kinds + f, s});
            }
            out.push_back({std::move(p), {}, f, s});
        }
    }
    return out;
}

void rate_robustness(std::vector<Candidate>& all) {
    for (Candidate& c : all)
        for (const Candidate& d : all)
            if (d.fix == c.fix && std::abs(d.start - c.start) <= k_neighbourhood &&
                (is_goal(c.out) ? is_goal(d.out) : is_goal(d.out) || d.out.best_x >= c.out.best_x - k_bucket))
                ++c.robust;
}

struct Node {
    Plan plan;
    Outcome out;
    std::vector<Candidate> children;  // the distinct fixes that got further, best first
    size_t next = 0;
    bool expanded = false;
};

std::string describe(const Outcome& o) {
    std::ostringstream s;
    s << kind_name(o.kind) << " at frame " << o.frame << ", x " << std::lround(o.x) << " y " << std::lround(o.y)
      << " (furthest " << std::lround(o.best_x) << ")";
    return s.str();
}

}  // namespace

const char* kind_name(Outcome::Kind kind) {
    switch (kind) {
        case Outcome::goal: return "goal";
        case Outcome::death: return "death";
        case Outcome::hurt: return "hurt";
        case Outcome::stuck: return "stuck";
        case Outcome::out_of_time: return "out of time";
    }
    return "?";
}

Plan Plan::before(int frame) const {
    Plan p;
    for (const Press& q : presses)
        if (q.from < frame) p.presses.push_back(q);
    for (const Press& q : pauses)
        if (q.from < frame) p.pauses.push_back(q);
    return p;
}

int Plan::waiting_until(int frame) const {
    int until = 0;
    for (const Press& q : pauses)
        if (q.from <= frame) until = std::max(until, q.to);
    return until;
}

std::vector<rt::TimelineEvent> Plan::events() const {
    struct Key { int frame; int order; int key; bool down; };
    std::vector<Key> keys;
    std::vector<Press> gaps = pauses;
    std::sort(gaps.begin(), gaps.end(), [](const Press& a, const Press& b) { return a.from < b.from; });
    int held_from = 0;  // Right: down from 0 and between the pauses
    for (const Press& g : gaps) {
        if (g.from > held_from) {
            keys.push_back({held_from, 1, rt::key::right, true});
            keys.push_back({g.from, 0, rt::key::right, false});
        }
        held_from = std::max(held_from, g.to);
    }
    keys.push_back({held_from, 1, rt::key::right, true});
    for (const Press& q : presses) {
        keys.push_back({q.from, 1, q.key, true});
        keys.push_back({q.to, 0, q.key, false});
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.frame != b.frame ? a.frame < b.frame : a.order < b.order; });
    std::vector<rt::TimelineEvent> out;
    for (const Key& k : keys) out.push_back({k.frame, {k.down ? "key_down" : "key_up", std::to_string(k.key)}, 0});
    return out;
}

Outcome play(const Setup& setup, const Plan& plan) {
    Game game(setup);
    game.advance(plan, plan.events(), INT_MAX);
    return game.outcome();
}

Result solve(const Setup& setup, const Plan& start) {
    const auto t0 = std::chrono::steady_clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); };
    Result result;
    {
        Game probe(setup);
        if (!probe.started()) {
            result.outcome.kind = Outcome::death;
            return result;
        }
    }
    std::vector<Node> path;
    path.push_back({start, play(setup, start)});
    result.tried = 1;
    result.plan = path.back().plan;
    result.outcome = path.back().out;
    if (setup.verbose) std::cerr << "start: " << describe(path.back().out) << "\n";

    while (!path.empty() && seconds() < setup.max_seconds) {
        Node& node = path.back();
        if (is_goal(node.out)) {
            result.solved = true;
            result.plan = node.plan;
            result.outcome = node.out;
            break;
        }
        if (node.out.best_x > result.outcome.best_x) {
            result.plan = node.plan;  // the furthest try, for a report on failure
            result.outcome = node.out;
        }
        if (!node.expanded) {
            node.expanded = true;
            std::vector<Candidate> all = fixes_for(node.plan, node.out);
            int branch = INT_MAX;
            for (const Candidate& c : all) branch = std::min(branch, c.start);
            std::vector<Plan> plans;
            for (const Candidate& c : all) plans.push_back(c.plan);
            std::vector<Outcome> outs = play_all(setup, plans, branch);
            result.tried += static_cast<int>(all.size());
            for (size_t i = 0; i < all.size(); ++i) all[i].out = outs[i];
            rate_robustness(all);
            std::stable_sort(all.begin(), all.end(), better);
            for (Candidate& c : all) {
                if (!is_goal(c.out) && c.out.best_x < node.out.best_x + k_min_gain) continue;
                bool same = false;  // one of a kind: the same end at the same place is tried once
                for (const Candidate& d : node.children)
                    same = same || (d.out.kind == c.out.kind && bucket(d.out) == bucket(c.out) &&
                                    std::abs(d.out.frame - c.out.frame) < 30);
                if (same) continue;
                node.children.push_back(std::move(c));
                if (node.children.size() >= static_cast<size_t>(k_branches)) break;
            }
            if (setup.verbose)
                std::cerr << "depth " << path.size() << ", " << describe(node.out) << ": " << all.size()
                          << " fixes, " << node.children.size() << " get further ("
                          << static_cast<int>(seconds()) << " s)\n";
        }
        if (node.next < node.children.size() && path.size() < static_cast<size_t>(k_max_depth)) {
            Candidate& c = node.children[node.next++];
            if (setup.verbose) std::cerr << "  try " << c.plan.why << ": " << describe(c.out) << "\n";
            Node child{c.plan, c.out};
            path.push_back(std::move(child));
        } else {
            if (setup.verbose) std::cerr << "  dead end, back\n";
            path.pop_back();
        }
    }
    result.seconds = seconds();
    return result;
}

// A key moved a little still plays the part of the level it is for: the run reaches the goal or
// goes wrong only well after it (later keys, left where they were, then no longer fit; a player
// would move them too).
bool holds_near(const Outcome& o, int key_frame) { return is_goal(o) || o.frame > key_frame + k_key_reach; }

std::vector<int> tight_spots(const Setup& setup, const Plan& plan, int shift) {
    std::vector<Plan> moved;
    std::vector<int> at;
    auto try_shift = [&](std::vector<Press> Plan::*list, size_t i) {
        for (int d : {-shift, shift}) {
            Plan p = plan;
            Press& q = (p.*list)[i];
            if (q.from + d < 0) continue;
            q.from += d, q.to += d;
            moved.push_back(std::move(p));
            at.push_back(q.from - d);
        }
    };
    for (size_t i = 0; i < plan.presses.size(); ++i) try_shift(&Plan::presses, i);
    for (size_t i = 0; i < plan.pauses.size(); ++i) try_shift(&Plan::pauses, i);
    if (moved.empty()) return {};
    int branch = INT_MAX;
    for (int f : at) branch = std::min(branch, f - shift);
    std::vector<Outcome> outs = play_all(setup, moved, std::max(0, branch));
    std::vector<int> tight;
    for (size_t i = 0; i < outs.size(); ++i)
        if (!holds_near(outs[i], at[i]) && std::find(tight.begin(), tight.end(), at[i]) == tight.end())
            tight.push_back(at[i]);
    std::sort(tight.begin(), tight.end());
    return tight;
}

Plan loosen(const Setup& setup, const Plan& plan, int shift) {
    constexpr int k_reach = 24;  // frames around a tight key where its replacement may start
    Plan out = plan;
    for (int spot : tight_spots(setup, plan, shift)) {
        Plan rest = out;  // without the tight key
        auto drop = [&](std::vector<Press>& list) {
            auto it = std::find_if(list.begin(), list.end(), [&](const Press& q) { return q.from == spot; });
            if (it == list.end()) return false;
            list.erase(it);
            return true;
        };
        if (!drop(rest.presses) && !drop(rest.pauses)) continue;
        std::vector<Candidate> all;
        const int kinds = static_cast<int>(fixes().size());
        for (int s = std::max(1, spot - k_reach); s <= spot + k_reach; ++s)
            for (int f = 0; f < kinds; ++f) {
                Plan p = rest;
                bool ok = true;
                for (const Press& q : fixes()[f].presses) {
                    Press at{q.key, s + q.from, s + q.to};
                    ok = ok && clear_of(p, at);
                    p.presses.push_back(at);
                }
                if (int w = fixes()[f].pause; w > 0) {
                    Press at{rt::key::right, s, s + w};
                    ok = ok && clear_of(p, at);
                    p.pauses.push_back(at);
                }
                if (ok) all.push_back({std::move(p), {}, f, s});
            }
        std::vector<Plan> plans;
        for (const Candidate& c : all) plans.push_back(c.plan);
        std::vector<Outcome> outs = play_all(setup, plans, std::max(0, spot - k_reach - 1));
        std::map<std::pair<int, int>, bool> holds;  // (fix, start) -> no failure soon after
        for (size_t i = 0; i < all.size(); ++i) {
            all[i].out = outs[i];
            holds[{all[i].fix, all[i].start}] = holds_near(outs[i], all[i].start);
        }
        const Candidate* pick = nullptr;
        for (const Candidate& c : all) {
            bool loose = is_goal(c.out);
            for (int d = -shift; d <= shift; ++d) loose = loose && holds[{c.fix, c.start + d}];
            if (loose && (!pick || std::abs(c.start - spot) < std::abs(pick->start - spot))) pick = &c;
        }
        if (pick) out = pick->plan;
    }
    return out;
}

bool plan_from_timeline(const std::vector<rt::TimelineEvent>& timeline, Plan& plan, std::string& error) {
    plan = Plan();
    std::map<int, int> down_since;  // key -> frame it went down
    bool right = false;
    int right_up = 0;  // where the current Right pause began
    std::vector<rt::TimelineEvent> sorted = timeline;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const rt::TimelineEvent& a, const rt::TimelineEvent& b) { return a.frame < b.frame; });
    for (const rt::TimelineEvent& e : sorted) {
        const std::string& action = e.words.empty() ? std::string() : e.words[0];
        int key = e.words.size() > 1 ? std::atoi(e.words[1].c_str()) : 0;
        bool known = key == rt::key::right || key == rt::key::left || key == rt::key::space || key == rt::key::z;
        if ((action != "key_down" && action != "key_up") || !known) {
            error = "line " + std::to_string(e.line) + ": only Right, Left, Space and Z keys are played";
            return false;
        }
        bool down = action == "key_down";
        if (key == rt::key::right) {
            if (down && !right && e.frame > right_up) plan.pauses.push_back({key, right_up, e.frame});
            if (!down && right) right_up = e.frame;
            right = down;
        } else if (down) {
            down_since.emplace(key, e.frame);
        } else if (auto it = down_since.find(key); it != down_since.end()) {
            plan.presses.push_back({key, it->second, std::max(e.frame, it->second + 1)});
            down_since.erase(it);
        }
    }
    int end = sorted.empty() ? 0 : sorted.back().frame;
    for (auto [key, from] : down_since) plan.presses.push_back({key, from, end + 1});
    // A Right released for good at the end is the run's end, not a wait.
    return true;
}

std::string timeline_text(const Plan& plan, const std::vector<std::string>& header, int last) {
    std::ostringstream out;
    for (const std::string& line : header) out << "# " << line << "\n";
    out << "# frame action key\n";
    std::vector<rt::TimelineEvent> events = plan.events();
    std::vector<bool> used(events.size());
    bool right = false;
    for (size_t i = 0; i < events.size(); ++i) {
        const rt::TimelineEvent& e = events[i];
        if (used[i] || e.frame > last) continue;
        const std::string& key = e.words[1];
        if (key == std::to_string(rt::key::right)) right = e.words[0] == "key_down";
        // A press of one frame is a tap.
        size_t up = i + 1;
        while (up < events.size() && !(events[up].words[1] == key && events[up].words[0] == "key_up")) ++up;
        char line[64];
        if (e.words[0] == "key_down" && up < events.size() && events[up].frame == e.frame + 1) {
            used[up] = true;
            std::snprintf(line, sizeof line, "%-5d key_tap  %s\n", e.frame, key.c_str());
        } else {
            std::snprintf(line, sizeof line, "%-5d %-8s %s\n", e.frame, e.words[0].c_str(), key.c_str());
        }
        out << line;
    }
    if (right) {
        char line[64];
        std::snprintf(line, sizeof line, "%-5d key_up   %d\n", last, rt::key::right);
        out << line;
    }
    return out.str();
}

}  // namespace solver
