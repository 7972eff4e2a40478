// Tween runner: drops finished tweens and tweens of vanished instances first,
// then advances the rest one step each, in creation order, so of two tweens on
// one property the later one wins.
#include "shell/ctrl_tween.h"

#include <algorithm>
#include <cmath>

namespace {

// The runner's own user event: it sets up the Back caches at the runner's precision.
constexpr int k_cache_setup_event = 0;

std::optional<rt::Event> end_event(int number) {
    if (number >= k_tween_event_user_first && number < k_tween_event_user_first + rt::k_user_event_count)
        return rt::user_event(number - k_tween_event_user_first);
    if (number == k_tween_event_room_start) return rt::Event::room_start;
    if (number == k_tween_event_room_end) return rt::Event::room_end;
    if (number == k_tween_event_animation_end) return rt::Event::animation_end;
    return std::nullopt;
}

uint32_t mix_colour(uint32_t from, uint32_t to, double f) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        double a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
        double channel = std::clamp(std::round(a + (b - a) * f), 0.0, 255.0);
        out |= static_cast<uint32_t>(channel) << shift;
    }
    return out;
}

void apply(TweenRecord& r, rt::Instance& inst, double t) {
    // A zero-length tween (duration <= 0) is at its end value: no easing divides by it.
    bool instant = !(r.duration > 0);
    double b = r.old_value, c = r.new_value - r.old_value, d = r.duration;
    double v = instant ? r.new_value : r.easing(b, c, t, d);
    switch (r.type) {
    case tween_x: inst.x = v; break;
    case tween_y: inst.y = v; break;
    case tween_xscale: inst.image_xscale = v; break;
    case tween_yscale: inst.image_yscale = v; break;
    case tween_angle: inst.image_angle = v; break;
    case tween_monitor_only:
        if (r.monitor) r.monitor(v, r.monitor_data, r);
        break;
    case tween_blend: {
        double f = instant ? 1 : r.easing(0, 1, t, d);
        inst.image_blend = mix_colour(static_cast<uint32_t>(r.old_value), static_cast<uint32_t>(r.new_value), f);
        break;
    }
    case tween_alpha: inst.image_alpha = v; break;
    case tween_scale: inst.image_xscale = inst.image_yscale = v; break;
    default: break;
    }
    rt::world().touch(inst);
}

Ctrl_tween* runner() { return rt::first<Ctrl_tween>(); }

}  // namespace

void Ctrl_tween::on_create() {
    tween_list.clear();
    tween_id = 0;
    // One runner keeps every tween: screens create one whenever they appear.
    if (rt::count<Ctrl_tween>() > 1) destroy();
}

void Ctrl_tween::on_destroy() { free_all(); }

void Ctrl_tween::on_room_end() { tween_id = 0; }

void Ctrl_tween::on_user(int n) {
    if (n != k_cache_setup_event) return;
    size_t entries = static_cast<size_t>(std::max(precision, 0)) + 1;
    caches.precision = precision;
    caches.back_in.assign(entries, -1);
    caches.back_out.assign(entries, -1);
    caches.back_in_out.assign(entries, -1);
}

void Ctrl_tween::free_all() {
    tween_list.clear();
    m_slots.clear();
}

TweenRecord* Ctrl_tween::live(int slot) {
    if (slot < 0 || slot >= static_cast<int>(m_slots.size()) || !m_slots[static_cast<size_t>(slot)]) return nullptr;
    return &*m_slots[static_cast<size_t>(slot)];
}

TweenRecord* Ctrl_tween::record(TweenHandle handle) {
    if (handle.slot < 0 || handle.slot >= static_cast<int>(m_slots.size())) return nullptr;
    std::optional<TweenRecord>& slot = m_slots[static_cast<size_t>(handle.slot)];
    if (!slot || slot->id != handle.serial) return nullptr;
    return &*slot;
}

TweenHandle Ctrl_tween::add(TweenRecord rec) {
    auto free_slot = std::find_if(m_slots.begin(), m_slots.end(), [](const auto& s) { return !s; });
    int slot = static_cast<int>(free_slot - m_slots.begin());
    if (free_slot == m_slots.end()) m_slots.emplace_back();
    TweenHandle handle{slot, rec.id};
    m_slots[static_cast<size_t>(slot)] = std::move(rec);
    tween_list.push_back(slot);
    return handle;
}

void Ctrl_tween::on_step() {
    // Clean-up: finished or cancelled tweens, and those whose instance is gone
    // (deactivated counts as gone: its tweens are dropped, not paused).
    std::erase_if(tween_list, [this](int slot) {
        TweenRecord& r = *m_slots[static_cast<size_t>(slot)];
        if (!r.dead && rt::find(r.object)) return false;
        m_slots[static_cast<size_t>(slot)].reset();
        return true;
    });

    // Advance. Records created by an end action are appended and advanced in this pass too.
    set_back_ease_caches(precision > 0 ? &caches : nullptr);
    for (size_t i = 0; i < tween_list.size(); ++i) {
        int slot = tween_list[i];
        TweenRecord* current = live(slot);
        rt::Instance* inst = current ? rt::find(current->object) : nullptr;
        if (!inst) continue;
        TweenRecord* r = current;
        r->timer += 1;
        apply(*r, *inst, std::min(r->timer, r->duration));
        // A monitor may have created tweens (the store moved) or freed the runner's tweens.
        r = live(slot);
        if (!r || !(r->timer >= r->duration)) continue;
        if (r->reverse) {
            r->timer -= r->duration;
            std::swap(r->old_value, r->new_value);
            std::swap(r->easing, *r->reverse);
        } else if (r->repeat) {
            r->timer -= r->duration;
        } else {
            r->dead = true;
            // End actions may create or free tweens: work from copies.
            std::optional<rt::Event> event = end_event(r->end_event);
            std::optional<rt::Id> event_instance = r->event_instance;
            std::optional<rt::KindId> event_kind = r->event_kind;
            TweenCallback callback = r->callback;
            double data = r->callback_data;
            if (event && event_instance) {
                if (rt::Instance* target = rt::find(*event_instance)) rt::perform(*target, *event);
            } else if (event && event_kind) {
                rt::world().each(*event_kind, [&](rt::Instance& target) { rt::perform(target, *event); });
            }
            if (callback) callback(data);
        }
        if (i >= tween_list.size()) break;
    }
    set_back_ease_caches(nullptr);
}

TweenHandle tween_create(rt::Instance& instance, TweenType type, double old_value, double new_value,
                         double milliseconds, Easing easing) {
    Ctrl_tween* ctrl = runner();
    if (!ctrl) return k_no_tween;
    TweenRecord rec;
    rec.id = ctrl->tween_id;
    rec.object = instance.id();
    rec.type = type;
    rec.old_value = old_value;
    rec.new_value = new_value;
    rec.duration = milliseconds / 1000 * rt::room_speed();
    rec.easing = easing ? easing : EaseLinear;
    TweenHandle handle = ctrl->add(std::move(rec));
    ctrl->tween_id += 1;
    // A zero or negative length has no steps to take: the end value holds at once
    // (the runner still ends the record next step, with its end actions).
    if (TweenRecord* r = ctrl->record(handle); r && !(r->duration > 0)) apply(*r, instance, 0);
    return handle;
}

namespace {
TweenRecord* named(TweenHandle handle) {
    Ctrl_tween* ctrl = runner();
    return ctrl ? ctrl->record(handle) : nullptr;
}
}  // namespace

void tween_cancel(TweenHandle handle) {
    if (TweenRecord* r = named(handle)) r->dead = true;
}

bool tween_exists(TweenHandle handle) { return named(handle) != nullptr; }

void tween_set_progress(TweenHandle handle, double fraction) {
    if (TweenRecord* r = named(handle)) r->timer = r->duration * fraction;
}

std::optional<double> tween_get_progress(TweenHandle handle) {
    TweenRecord* r = named(handle);
    if (!r) return std::nullopt;
    if (!(r->duration > 0)) return 1.0;
    return r->timer / r->duration;
}

void tween_add_reverse(TweenHandle handle, Easing easing) {
    if (TweenRecord* r = named(handle)) r->reverse = easing ? easing : EaseLinear;
}

void tween_add_repeat(TweenHandle handle) {
    if (TweenRecord* r = named(handle)) r->repeat = true;
}

void tween_add_callback(TweenHandle handle, TweenCallback callback, double data) {
    if (TweenRecord* r = named(handle)) {
        r->callback = std::move(callback);
        r->callback_data = data;
    }
}

void tween_add_userevent(TweenHandle handle, rt::Id instance, int event_number) {
    if (TweenRecord* r = named(handle)) {
        r->event_instance = instance;
        r->event_kind.reset();
        r->end_event = event_number;
    }
}

void tween_add_userevent_kind(TweenHandle handle, rt::KindId kind, int event_number) {
    if (TweenRecord* r = named(handle)) {
        r->event_kind = kind;
        r->event_instance.reset();
        r->end_event = event_number;
    }
}

void tween_monitor(TweenHandle handle, TweenMonitor monitor, double data) {
    if (TweenRecord* r = named(handle)) {
        r->monitor = std::move(monitor);
        r->monitor_data = data;
    }
}

void tween_init(int precision) {
    if (rt::exists<Ctrl_tween>()) return;
    Ctrl_tween* ctrl = rt::create<Ctrl_tween>(0, 0);
    if (!ctrl) return;
    ctrl->precision = precision;
    rt::perform(*ctrl, rt::user_event(k_cache_setup_event));
}

void tween_free() {
    if (Ctrl_tween* ctrl = runner()) ctrl->destroy();
}
