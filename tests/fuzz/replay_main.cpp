// The fuzz targets without a fuzzing engine: runs LLVMFuzzerTestOneInput once
// on every file named on the command line and every file below every folder
// named there (in name order, so a failure always shows at the same input).
// A failing input stops the program the way it stops the fuzzer; the name of
// the input being run is printed first so the log says which one it was.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/read_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg = argv[i];
        std::error_code error;
        if (fs::is_directory(arg, error)) {
            for (const auto& entry : fs::recursive_directory_iterator(arg))
                if (entry.is_regular_file()) inputs.push_back(entry.path());
        } else if (fs::is_regular_file(arg, error)) {
            inputs.push_back(arg);
        } else {
            std::fprintf(stderr, "replay: no file or folder %s\n", argv[i]);
            return 2;
        }
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& path : inputs) {
        std::fprintf(stderr, "replay: %s\n", path.c_str());
        const std::string bytes = test::read_file(path);
        // A copy of exactly its size, so reading past the end is caught under ASan; like the
        // fuzzer, an empty input still comes with a valid pointer.
        std::vector<uint8_t> data(bytes.begin(), bytes.end());
        static const uint8_t nothing = 0;
        LLVMFuzzerTestOneInput(data.empty() ? &nothing : data.data(), data.size());
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    return inputs.empty() ? 1 : 0;
}
