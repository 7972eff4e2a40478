/*
 * Registers named JavaScript functions with the page bridge, runs the one-off set-up scripts, and
 * wraps the named calls as plain C++ functions. The first script makes `window.brixo_page`, whose
 * resize flag and orientation its listeners keep up to date; "resized" and "orientation" only read
 * from there and answer 0 while the object does not exist. A wrapper works only once
 * define_page_functions has registered its name.
 */
#include "shell/page_functions.h"

#include "runtime/runtime.h"

// The page scripts are written here and nowhere else: only these texts ever
// reach the page (rt::PageText takes string literals only). The canvas is the
// element "canvas" and its holder "game_holder" (web/index.html). "set_size"
// runs every step on desktop, so it writes the style only when it changes.

void define_page_functions() {
    rt::PageBridge& page = rt::page();
    // The height is cut to whole pixels: 600.7 gives 728px. The scroll happens even when the
    // holder element is absent.
    page.define("hide_adrbar", {"height"},
                "var holder = document.getElementById('game_holder');\n"
                "if (holder) holder.style.height = Math.floor(height + 128) + 'px';\n"
                "window.scrollTo(0, 1);");
    page.define("orientation", {}, "return window.brixo_page ? window.brixo_page.orientation : 0;");
    // Either sign of a home-screen start is enough: the standalone display mode, or
    // `navigator.standalone`, which Safari on iOS sets.
    page.define("installed", {},
                "var app = window.matchMedia && window.matchMedia('(display-mode: standalone)').matches;\n"
                "return app || window.navigator.standalone === true ? 1 : 0;");
    // `| 0` keeps the low 32 bits as signed, so 2147483647 is followed by -2147483648; a plain
    // difference taken across that point is wrong.
    page.define("timer", {}, "return Date.now() | 0;");
    // Reading clears the flag, so only one caller learns of a resize, and several resizes between
    // two calls count as one.
    page.define("resized", {},
                "var p = window.brixo_page;\n"
                "if (!p) return 0;\n"
                "var was = p.resized;\n"
                "p.resized = 0;\n"
                "return was;");
    page.define("width", {}, "return window.screen ? window.screen.width : window.innerWidth;");
    page.define("height", {}, "return window.screen ? window.screen.height : window.innerHeight;");
    page.define("dpi_scale", {}, "return window.devicePixelRatio || 1;");
    page.define("set_size", {"w", "h"},
                "var c = document.getElementById('canvas');\n"
                "if (!c) return;\n"
                "var cw = w + 'px', ch = h + 'px';\n"
                "if (c.style.width !== cw) c.style.width = cw;\n"
                "if (c.style.height !== ch) c.style.height = ch;");
}

void run_page_scripts() {
    rt::PageBridge& page = rt::page();
    // Run this once: a second run would add the listeners again. The flag starts at 1, so the
    // first "resized" call reports a resize and the display gets fitted without waiting for an
    // event. The two angle sources differ in sign, as `window.orientation` can be -90 where
    // `screen.orientation.angle` gives 270.
    page.run("document.body.style.overflow = 'hidden';\n"
             "var holder = document.getElementById('game_holder');\n"
             "if (holder) {\n"
             "  holder.style.paddingTop = '20px';\n"
             "  holder.style.position = 'absolute';\n"
             "  holder.style.height = '2048px';\n"
             "}\n"
             "var angle = function () {\n"
             "  if (typeof window.orientation === 'number') return window.orientation;\n"
             "  return window.screen && window.screen.orientation ? window.screen.orientation.angle : 0;\n"
             "};\n"
             "window.brixo_page = { resized: 1, orientation: angle() || 0 };\n"
             "window.addEventListener('orientationchange', function () {\n"
             "  window.brixo_page.orientation = angle() || 0;\n"
             "  window.brixo_page.resized = 1;\n"
             "});\n"
             "window.addEventListener('resize', function () { window.brixo_page.resized = 1; });");
    page.run("['debug_console', 'loading_screen'].forEach(function (id) {\n"
             "  var e = document.getElementById(id);\n"
             "  if (e) e.style.display = 'none';\n"
             "});");
    // An analytics object already on the page is kept; otherwise empty functions let calls to it
    // pass without an error.
    page.run("if (!window.FlurryAgent)\n"
             "  window.FlurryAgent = { startSession: function () {}, logEvent: function () {} };");
}

double fm_timer() { return rt::page().call("timer"); }
bool fm_was_resized() { return rt::truthy(rt::page().call("resized")); }
double fm_installed() { return rt::page().call("installed"); }
double fm_orientation() { return rt::page().call("orientation"); }
double fm_screen_width() { return rt::page().call("width"); }
double fm_screen_height() { return rt::page().call("height"); }

double page_dpi_scale() { return rt::page().call("dpi_scale"); }
void page_hide_adrbar(double height) { rt::page().call("hide_adrbar", {height}); }
void page_set_size(double width, double height) { rt::page().call("set_size", {width, height}); }
