// make_lessons DIR [STAGES]: writes the lesson circuits of examples/ into DIR
// (and the tutorial's stages, for its pictures, into STAGES), each drawn
// with the mouse and the keyboard through the editor. The files are data
// and are checked in; run this after changing a drawing in lessons.cpp,
// then look at the result in the program before committing it.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>

#include "lessons.h"

namespace {

void write_all(std::span<const veltro::test::Lesson> lessons, const std::filesystem::path& dir) {
    for (const veltro::test::Lesson& lesson : lessons) {
        std::filesystem::path out = dir / lesson.file;
        std::ofstream(out, std::ios::binary) << veltro::test::Lesson_Text(lesson);
        std::cout << out.string() << "\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: make_lessons LESSON_DIR [TUTORIAL_STAGE_DIR]\n";
        return 2;
    }
    try {
        write_all(veltro::test::Lessons(), argv[1]);
        if (argc == 3) write_all(veltro::test::Tutorial_Stages(), argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "make_lessons: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
