// The room table (registered by the game: number, name, order; the runtime
// knows no game rooms), room requests, persistent rooms and room layers.
// Requests made during a frame are carried out at its end; the last one wins.
//
// Entering a room: its placed instances are registered (so queries see them),
// then each runs create and right after it gets its room-data fields, in file
// order; then the room's creation code; then room start on every instance,
// persistent ones too.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct RoomDef {
    int number = -1;     // -1: never addressed by number (a boot room)
    std::string name;
    std::string file;    // asset path; "" means "rooms/<name>.tmj"
};

// ---- Table (the game registers it once) ----
// Appends a room to the room order; a name or number already in the table stops the program.
void room_add(int number, std::string name, std::string file = "");
// Room creation code, run after the room's placed instances were created.
void room_set_code(std::string_view room, std::function<void()> code);

// ---- Current room ----
int room();                        // number of the current room (-1 for an unnumbered one)
const std::string& room_name();
double room_width();
double room_height();
double room_speed();               // steps a second (60 unless the room says otherwise)
void room_set_speed(double speed);
// Number of a room by name, -1 unknown.
int room_number(std::string_view name);
// True when a room with that number is registered.
bool room_exists(int number);

// ---- Requests (carried out at the end of the frame; the last one wins) ----
void room_goto(int number);
void room_goto(std::string_view name);
void room_goto_next();
// Rebuilds the current room from its initial state.
void room_restart();
// A persistent room keeps its instances when left and resumes in that state.
void room_set_persistent(bool persistent);
bool room_persistent();

// ---- Layers of the current room (named in the room file) ----
bool layer_exists(std::string_view name);
bool layer_visible(std::string_view name);
// Shows or hides a tile layer's tiles or an object layer's instances (they still run).
void layer_set_visible(std::string_view name, bool visible);

}  // namespace rt
