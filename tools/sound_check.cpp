// brixo_sound_check SOUNDS.json OUT.json [--lengths]
// Checks the sound definitions before they ship: every entry has a unique name,
// synthesises, and states the "duration" it really lasts (within one frame at
// 60 fps, since the headless runtime ends one-shots by it). Copies the file on
// success. --lengths prints each sound's real length, for writing new entries.
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/synth.h"
#include "tools/tool_support.h"

namespace {

constexpr double k_tolerance = 1.0 / 60.0;
constexpr int k_check_rate = 22050;

// Returns 1, the process's failure status, so main can print a message and stop in a single return
// statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "brixo_sound_check: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return fail("usage: brixo_sound_check SOUNDS.json OUT.json [--lengths]");
    // The flag is recognised only as the third argument; any other text there is ignored.
    const bool print = argc > 3 && std::string(argv[3]) == "--lengths";
    std::string text;
    if (!tools::read_file(argv[1], text)) return fail(std::string("cannot read ") + argv[1]);
    // The final false turns parse exceptions off, so malformed JSON comes back as a discarded
    // value that the next test catches.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sounds") || !doc["sounds"].is_array())
        return fail("not {\"sounds\":[...]}");

    std::set<std::string> names;
    int errors = 0;
    for (const auto& entry : doc["sounds"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            ++errors;
            std::fprintf(stderr, "brixo_sound_check: an entry has no name\n");
            continue;
        }
        const std::string name = entry["name"].get<std::string>();
        // Counts and prints a problem but does not leave the loop, so one entry can add several;
        // callers continue themselves when the later checks can't run.
        auto report = [&](const std::string& what) {
            ++errors;
            std::fprintf(stderr, "brixo_sound_check: %s: %s\n", name.c_str(), what.c_str());
        };
        if (!names.insert(name).second) report("name used twice");
        std::string error;
        const std::string definition = entry.dump();
        auto length = rt::synth_length(definition, &error);
        if (!length) {
            report(error);
            continue;
        }
        // Printed before the "duration" check, so an entry that doesn't state one yet still shows
        // its length.
        if (print) std::printf("%-20s %.4f\n", name.c_str(), *length);
        if (!entry.contains("duration") || !entry["duration"].is_number()) {
            report("no \"duration\"");
            continue;
        }
        const double duration = entry["duration"].get<double>();
        // One frame is about 0.0167 s: for a sound lasting 0.5 s, a stated 0.51 passes and 0.52 is
        // reported.
        if (std::abs(duration - *length) > k_tolerance)
            report("\"duration\" " + std::to_string(duration) + " but it lasts " + std::to_string(*length) + " s");
        auto samples = rt::synthesise(definition, k_check_rate, &error);
        if (!samples) {
            report(error);
            continue;
        }
        // Peak of the absolute value, so negative swings count too; an empty buffer would stay at
        // 0 and be reported as silent.
        float peak = 0;
        for (float s : *samples) peak = std::max(peak, std::abs(s));
        if (peak < 0.01f) report("is silent");
    }
    if (errors) return fail(std::to_string(errors) + " problem(s) in " + argv[1]);
    // Reached only with no errors; writes the text as it was read, not a re-serialised document,
    // so formatting survives.
    if (!tools::write_file(argv[2], text)) return fail(std::string("cannot write ") + argv[2]);
    std::printf("sounds: %zu checked\n", names.size());
    return 0;
}
