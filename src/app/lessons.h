#pragma once
// File > Examples: the lessons shipped in the examples folder, graded from the
// first seal-in circuit to star-delta starting, then the faulty circuits and
// the fault-finding lessons. A lesson opens as an untitled copy, so a
// student's Save never overwrites it.

#include <array>
#include <span>

namespace veltro {

class Workbench;

struct Lesson {
    const char* file;
    std::array<const char*, 2> title; // English, Turkish
};

inline constexpr const char* kLessonFolder = "examples";

// What a lesson is there for, told by its file's name: a working circuit, a
// drawing error that Run reports ("*-error.trv"), or a sound drawing with
// faults hidden in its file for the student to find ("fault-*.trv").
enum class LessonKind { Working, ErrorMessage, FaultFinding };
LessonKind Lesson_Kind(const Lesson& lesson);

std::span<const Lesson> Lessons();

// The Examples submenu and its items in language `lang`.
void Set_Lesson_Captions(Workbench& w, int lang);
// Asks about unsaved changes, then opens lesson `index` as an untitled copy.
// A missing or unreadable lesson gets a message and changes nothing.
void Open_Lesson(Workbench& w, int index);

} // namespace veltro
