/*
 * Turns the parts rows into text cells and measures the columns, so that the painter only has to
 * rule lines and write. The left edges are running sums of the column widths, and the final sum is
 * both the table's right edge and the picture's width.
 */
#include "print/parts_picture.h"

#include <algorithm>

#include "print/parts_texts.h"
#include "schematic/schematic_notes.h"

namespace veltro {

namespace {

constexpr float kPad = 0.5f;

std::string Count(int n) {
    return n < 0 ? std::string() : std::to_string(n);
}

} // namespace

PartsPicture Draw_Parts_Picture(const std::vector<PartsRow>& rows, const Texts& t) {
    PartsPicture pic;
    const float kTextSize = pic.text_size;
    constexpr PartsText kHeaders[] = {
        PartsText::Designation,   PartsText::Kind,      PartsText::Rung, PartsText::MakeContacts,
        PartsText::BreakContacts, PartsText::MainPoles, PartsText::Time, PartsText::Colour};
    std::vector<std::string> header;
    for (PartsText h : kHeaders)
        header.push_back(Parts_Text(h, t.lang));
    // Every row needs as many cells as the header, in the same order, because the measuring below
    // indexes row[col] unchecked.
    pic.rows.push_back(header);
    for (const PartsRow& r : rows)
        pic.rows.push_back({r.designation, r.kind, r.rung ? std::to_string(r.rung) : std::string(),
                            Count(r.make), Count(r.brk),
                            r.poles ? std::to_string(r.poles) : std::string(), r.time, r.colour});
    // Each column as wide as its widest text.
    float x = 0;
    for (std::size_t col = 0; col < header.size(); ++col) {
        pic.columns.push_back(x);
        // The header is bold, and fonts run wider than the labels' measure.
        float widest = Note_Text_Width(header[col], kTextSize) * 1.25f;
        for (const auto& row : pic.rows)
            widest = std::max(widest, Note_Text_Width(row[col], kTextSize));
        // Padding goes on both sides: a widest text of 4 units makes a column of 5.
        x += widest + 2 * kPad;
    }
    pic.columns.push_back(x);
    pic.width = x;
    pic.title = Parts_Text(PartsText::Title, t.lang);
    // The header counts as a row: nine devices make ten rows and a height of 12, the last two for
    // the title.
    pic.height = pic.row_height * static_cast<float>(pic.rows.size()) + 2;
    return pic;
}

} // namespace veltro
