#include "schematic/note_room.h"

#include <algorithm>
#include <cmath>

#include "schematic/schematic_notes.h"

namespace veltro {

namespace {

constexpr float kLabelSize = 0.9f; // the labels' font height in units

bool near(const NoteBox& a, const NoteBox& b) {
    const float g = kNoteClearance;
    return a.x < b.x + b.w + g && b.x < a.x + a.w + g && a.y < b.y + b.h + g && b.y < a.y + a.h + g;
}

void add_line(std::vector<NoteBox>& out, const LineCtl& l, float half) {
    out.push_back({std::min(l.X1, l.X2) - half, std::min(l.Y1, l.Y2) - half,
                   std::abs(l.X2 - l.X1) + 2 * half, std::abs(l.Y2 - l.Y1) + 2 * half});
}

// A label's caption is centred across its box and set at its top; the box
// is the capitals' and digits' ink.
void add_label(std::vector<NoteBox>& out, const LabelCtl* l, float scale) {
    if (!l || !l->Visible || l->Caption.empty()) return;
    const float w = Note_Text_Width(l->Caption, kLabelSize * scale);
    out.push_back({l->Left + l->Width / 2 - w / 2, l->Top + 0.15f * scale, w, 0.7f * scale});
}

} // namespace

NoteRoom::NoteRoom(const Circuit& c, float text_scale) {
    // Half a stroke at the widest zoom; board mode's larger texts come with
    // strokes twice as thick, its rails as thick again.
    const bool board = text_scale > 1;
    const float half = board ? 0.12f : 0.05f, rail_half = board ? 0.22f : 0.05f;
    for (int i = 1; i <= c.k_top(); ++i) {
        const ImageCtl* img = c.k.find(i);
        if (!c.k_in_use(i) || !img || !img->Visible) continue;
        // The leads reach the image's edges only at the terminals, where the
        // wires' boxes take over.
        ink_.push_back({img->Left + 0.1f, img->Top + 0.1f, img->Width - 0.2f, img->Height - 0.2f});
        add_label(ink_, c.Label1.find(i), text_scale);
        add_label(ink_, c.label2.find(i), text_scale);
    }
    for (int i = 0; i <= 1; ++i)
        if (const LineCtl* r = c.r.find(i)) add_line(ink_, *r, rail_half);
    for (int i = 1; i <= c.line_top(); ++i)
        if (c.line_in_use(i)) add_line(ink_, c.l[i], half);
    for (int n = 1; n <= c.nd_top(); ++n)
        if (const ShapeCtl* dot = c.nd.find(n); dot && dot->Visible && c.nd_in_use(n))
            ink_.push_back({dot->Left, dot->Top, dot->Width, dot->Height});
}

bool NoteRoom::free(const NoteBox& b) const {
    const auto hit = [&](const NoteBox& o) { return near(b, o); };
    return std::none_of(ink_.begin(), ink_.end(), hit) &&
           std::none_of(taken_.begin(), taken_.end(), hit);
}

} // namespace veltro
