// The text of a file in tests/draw/fixtures/ ("" when it is missing).
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace test {

inline std::string read_fixture(const char* name) {
    std::ifstream in(std::string(BRIXO_SOURCE_DIR) + "/tests/draw/fixtures/" + name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace test
