#pragma once
// A started window's core on a fake desktop, driven by a student's mouse
// and keyboard (see StudentInput).

#include <string>

#include "support/bench_fixture.h"
#include "support/student_input.h"

namespace veltro::test {

class EditorDriver : public Started, public StudentInput {
  public:
    EditorDriver() : StudentInput(Started::w) {}

    operator EditorEnv() { return w; }

    int messages() const { return static_cast<int>(desk.messages.size()); }
    std::string lastMessage() const {
        return desk.messages.empty() ? std::string() : desk.messages.back().text;
    }
};

} // namespace veltro::test
