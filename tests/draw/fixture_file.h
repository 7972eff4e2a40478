// The text of a file in tests/draw/fixtures/ ("" when it is missing).
#pragma once

#include <string>

#include "tests/support/read_file.h"

namespace test {

inline std::string read_fixture(const char* name) {
    return read_file(std::string(BRIXO_SOURCE_DIR) + "/tests/draw/fixtures/" + name);
}

}  // namespace test
