#pragma once
// The parts list as a printed picture: a table of the devices in the
// interface language, laid out in grid units like the circuit pictures.

#include <string>
#include <vector>

#include "model/texts.h"
#include "print/parts_list.h"

namespace veltro {

struct PartsPicture {
    float width = 0, height = 0;                // grid units
    std::vector<float> columns;                 // each column's left edge, then the table's right
    std::vector<std::vector<std::string>> rows; // the header first
    float row_height = 1.0f;
    float text_size = 0.75f; // a little smaller than the labels: the table fits a portrait page
    std::string title;
};

PartsPicture Draw_Parts_Picture(const std::vector<PartsRow>& rows, const Texts& t);

} // namespace veltro
