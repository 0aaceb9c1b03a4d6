#pragma once
// The lesson circuits of examples/, drawn as a student draws them: every
// component placed, named and wired with the mouse and the keyboard, each
// junction made by releasing a wire on another.

#include <functional>
#include <span>
#include <string>

#include "circuit_builder.h"

namespace veltro::test {

struct Lesson {
    const char* file;
    std::function<void(CircuitBuilder&)> draw;
    // A fault-finding lesson's hidden faults, as veltro-check --fault reads
    // them, separated by "; " (nullptr for none).
    const char* faults = nullptr;
};

// The shipped lessons, by file name.
std::span<const Lesson> Lessons();
// The first circuit of the tutorial in the stages its pictures show.
std::span<const Lesson> Tutorial_Stages();

// The file text of a lesson drawn in a new document, with the fixed save
// stamp the shipped files carry.
std::string Lesson_Text(const Lesson& lesson);

} // namespace veltro::test
