#pragma once
// A circuit as read from a circuit file, before it replaces the document.
// Every entry keeps the line it came from, for the messages of the checks.

#include <array>
#include <string>
#include <vector>

#include "model/hidden_faults.h"

namespace veltro {

// Where a refused file went wrong. line 0 = the file as a whole.
struct FileError {
    int line = 0;
    std::string text;
    // "line 14: segment 7 refers to record 40, which is not in use.", in
    // language `lang` (0 English, 1 Turkish).
    std::string describe(int lang = 0) const;
};

struct FileRef {
    int index = 0;
    int kind = 0;

    friend bool operator==(const FileRef&, const FileRef&) = default;
};

struct FileRecord {
    int line = 0;
    int index = 0;
    FileRef slot1, slot2, slot3;

    friend bool operator==(const FileRecord&, const FileRecord&) = default;
};

struct FileSegment {
    int line = 0;
    int index = 0;
    int record = 0;
    float X1 = 0, X2 = 0;
    int Y1 = 0, Y2 = 0;

    friend bool operator==(const FileSegment&, const FileSegment&) = default;
};

struct FileComponent {
    int line = 0;
    int index = 0;
    int record = 0;
    int coil_pos = 0;
    int k_type = 0;
    int left = 0, top = 0;
    int value_shown = 0; // 1 = the value label is shown
    std::string name, value;
    bool shown = false; // the image is shown ("1"); a hidden partner otherwise
    int colour = 0;     // lamps: the palette position

    friend bool operator==(const FileComponent&, const FileComponent&) = default;
};

struct FileJunction {
    int line = 0;
    int index = 0;
    int count = 0;
    float left = 0, top = 0;

    friend bool operator==(const FileJunction&, const FileJunction&) = default;
};

struct FileListEntry {
    int line = 0;
    int junction = 0;
    int position = 0;
    int segment = 0;

    friend bool operator==(const FileListEntry&, const FileListEntry&) = default;
};

struct FileRailEntry {
    int line = 0;
    int position = 0;
    int segment = 0;

    friend bool operator==(const FileRailEntry&, const FileRailEntry&) = default;
};

// One entry of a free stack; a stack of depth d has d + 1 entries.
struct FileStackEntry {
    int line = 0;
    int value = 0;

    friend bool operator==(const FileStackEntry&, const FileStackEntry&) = default;
};

struct CircuitFileData {
    bool stamped = false; // the current layout, with the stamp line
    std::string save_stamp;

    int header_line = 0;
    int eleman_top = 0;
    int free_eleman_count = 0;
    int free_k_count = 0;
    int free_line_count = 0;
    int free_nd_count = 0;
    int rung_y_max = 0;

    std::vector<FileRecord> records;
    std::vector<FileStackEntry> free_eleman;
    std::vector<FileSegment> segments;
    std::vector<FileStackEntry> free_line;
    std::vector<FileComponent> components;
    std::vector<FileStackEntry> free_k;
    std::vector<FileJunction> junctions;
    std::vector<FileStackEntry> free_nd;
    std::vector<FileListEntry> junction_lists;
    std::vector<FileRailEntry> r0_lines, r1_lines;

    float r0_bottom = 0, r1_x = 0, r1_bottom = 0;

    int motor_line = 0;
    int motor_type = 0;
    float panel_left = 0, panel_top = 0;
    std::array<std::string, 3> motor_k_label;

    std::vector<std::string> coil_names; // UTF-8

    // The optional last section; absent when both are empty.
    HiddenFaults faults;
    std::string fault_lock;

    friend bool operator==(const CircuitFileData&, const CircuitFileData&) = default;
};

} // namespace veltro
