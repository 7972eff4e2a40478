// The browser functions of runtime/web/web_library.js, as C++ sees them.
// Strings returned as char* are malloc'd by the browser side; the caller frees them.
#pragma once

#include <cstdint>

extern "C" {
// Set-up: the canvas by CSS selector; starts listening for input.
void web_init(const char* canvas_selector);

// Platform
double web_now_ms();  // wall clock, ms since the Unix epoch
int web_os_kind();
char* web_language();
void web_open_url(const char* url);
void web_show_message(const char* text);
int web_display_width();   // the window's inner size: a page shows only in its window
int web_display_height();
int web_window_width();
int web_window_height();
double web_device_pixel_ratio();

// Canvas: the game's own sizing (which ends the page's automatic fit), the fit, the buffer size.
void web_set_canvas_size(int w, int h);
void web_set_canvas_position(double left, double top);
void web_fit_canvas(int game_w, int game_h);
// Drawing-buffer width, height (device px) and left, top (CSS px) in the frame that
// set_canvas_position places it in (the padding edge of the element holding it).
void web_canvas_rect(double* out);
int web_canvas_width();
int web_canvas_height();

// Storage (localStorage with an in-memory copy)
char* web_storage_load(const char* name);
int web_storage_save(const char* name, const char* data, int size);
int web_storage_remove(const char* name);

// Input: up to max events of 4 doubles (kind, index, x, y); pads: 4 x 21 doubles.
int web_input_take(double* out, int max);
void web_pads_poll(double* out);

// Audio: mono float PCM per sound; voices by id.
// A sound's samples in parts: `count` of them from `offset` of `total`; playable once all are in.
void web_audio_register(int sound, const float* pcm, int count, int offset, int total, int rate);
// Fills Web Audio buffers of made sounds, up to `samples` of them; 1 while some remain.
int web_audio_prepare(int samples);
void web_audio_start(int voice, int sound, int loop, double rate);
void web_audio_stop(int voice);
void web_audio_voice_rate(int voice, double rate);
void web_audio_sound_gain(int sound, double gain);
void web_audio_master(double gain);
int web_audio_running();

// Page bridge: parameter names joined by '\n'.
void web_page_define(const char* name, const char* params, const char* body);
double web_page_call(const char* name, const double* args, int count);
void web_page_run(const char* script);
void web_page_set_value(const char* name, double value);

// Portal: answers as a JSON array [{op, watched, kind}], or null when none arrived.
void web_portal_call(int op);
char* web_portal_take();

// Images: a pack entry's PNG or WebP into the top-left of a GL texture (decoded by the
// page ahead of time when it could, else from these bytes); state 0 busy, 1 done, -1 failed.
void web_image_upload(unsigned texture, const char* name, const uint8_t* data, int size);
int web_image_state(unsigned texture);

// The first frame is drawn.
void web_first_frame();
}
