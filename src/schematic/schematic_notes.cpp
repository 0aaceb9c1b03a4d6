#include "schematic/schematic_notes.h"

#include <algorithm>

#include "model/coil_links.h"
#include "model/partner.h"
#include "schematic/note_room.h"
#include "schematic/terminal_marks.h"
#include "schematic/xref_table.h"

namespace veltro {

namespace {

constexpr float kRungSize = 0.8f;
// The mirror's digits as large as the rung numbers, to be read at the first zoom.
constexpr float kMirrorSize = 0.8f;
constexpr float kMirrorRow = 0.9f;
constexpr float kGlyph = 0.9f;
constexpr float kRefSize = 0.7f;
constexpr float kMarkSize = 0.65f; // 7 px at the first zoom, the smallest a digit reads at
// Where Arial is missing, its stand-in sets digits up to this much wider,
// past the text's box on the side away from its alignment. Board mode, read
// from across a room, keeps that room too.
constexpr float kWiderFont = 0.15f;

struct Layout {
    const Circuit& c;
    const RungTable& rungs;
    const XrefTable& xref;
    bool live;
    std::vector<Note>& out;
    NoteRoom& room;
    float scale; // the texts' size against the labels' usual one
    bool board() const { return scale > 1; }
};

// Whether a text's box is clear of the drawing; in board mode as wide as
// the stand-in font sets it.
bool Text_Free(const Layout& l, NoteBox b, NoteAlign align) {
    if (l.board()) {
        const float more = b.w * kWiderFont;
        if (align == NoteAlign::Right) b.x -= more;
        b.w += more;
    }
    return l.room.free(b);
}

const ImageCtl* Shown(const Circuit& c, int i) {
    const ImageCtl* img = c.k.find(i);
    return c.k_in_use(i) && img && img->Visible ? img : nullptr;
}

bool Closed_Now(const Circuit& c, int j) {
    const KInfo& k = c.k_info[static_cast<std::size_t>(j)];
    return k.k_type == kOpenSwitch ? k.state == -1 : k.state == 0;
}

void Rung_Numbers(const Circuit& c, const RungTable& rungs, float scale, std::vector<Note>& out) {
    const LineCtl* rail = c.r.find(0);
    if (!rail) return;
    constexpr float kWidth = 2.4f;
    const float right = std::min(rail->X1, rail->X2) - 0.35f;
    for (std::size_t n = 0; n < rungs.rows().size(); ++n) {
        Note note;
        note.kind = NoteKind::RungNumber;
        note.x = right - kWidth, note.y = rungs.rows()[n] - 0.5f, note.w = kWidth, note.h = 1;
        note.text = std::to_string(n + 1);
        note.size = kRungSize * scale;
        note.align = NoteAlign::Right;
        out.push_back(note);
    }
}

// One half of a mirror from x on, in a row at y 0: its contact symbol, then
// the rungs of its contacts (a dash when it has none). Returns where it ends.
float Mirror_Half(const Layout& l, NoteKind glyph, const std::vector<int>& contacts, float x) {
    const float size = kMirrorSize * l.scale, row = kMirrorRow * l.scale;
    l.out.push_back({glyph, x, 0, kGlyph * l.scale, row, {}, 0, NoteAlign::Left, 0, false});
    x += (kGlyph + 0.15f) * l.scale;
    if (contacts.empty()) {
        const float w = Note_Text_Width("-", size);
        l.out.push_back(
            {NoteKind::MirrorEmpty, x, 0, w, row, "-", size, NoteAlign::Left, 0, false});
        return x + w;
    }
    for (std::size_t n = 0; n < contacts.size(); ++n) {
        const int j = contacts[n];
        const std::string text = std::to_string(l.rungs.of(j));
        const float w = Note_Text_Width(text, size);
        if (n) x += 0.3f * l.scale;
        l.out.push_back({NoteKind::MirrorEntry, x, 0, w, row, text, size, NoteAlign::Left, j,
                         l.live && Closed_Now(l.c, j)});
        x += w;
    }
    return x;
}

// Centred under the coil's labels, kept between the rails; where the next
// rung's names leave no room there (a time relay's value takes it on a
// close ladder), beside the coil under its wire, left and then right.
NoteBox Mirror_Place(const Layout& l, int coil, float width) {
    const ImageCtl& img = l.c.k[coil];
    const LabelCtl* value = l.c.label2.find(coil);
    const bool valued = value && value->Visible && !value->Caption.empty();
    const float centre = img.Left + img.Width / 2;
    // A pixel's room under the value's digits, whose ink ends 0.85 of the
    // labels' size down.
    const float row = kMirrorRow * l.scale;
    NoteBox under{centre - width / 2,
                  valued ? value->Top + 0.15f + 0.85f * l.scale : img.Top + img.Height + 0.1f,
                  width, row};
    const LineCtl* rail0 = l.c.r.find(0);
    const LineCtl* rail1 = l.c.r.find(1);
    // Board mode's rails are twice as thick and its texts may run wider.
    const float off_rail = l.board() ? 0.45f + width * kWiderFont : 0.3f;
    if (rail1 && centre < rail1->X1) under.x = std::min(under.x, rail1->X1 - off_rail - width);
    if (rail0 && centre > rail0->X1) under.x = std::max(under.x, rail0->X1 + 0.3f);
    const float below_wire = img.Top + img.Height / 2 + 0.3f;
    const NoteBox left{img.Left - 0.1f - width, below_wire, width, row};
    const NoteBox right{img.Left + img.Width + 0.1f, below_wire, width, row};
    for (const NoteBox& b : {under, left, right})
        if (l.room.free(b)) return b;
    return under;
}

// Its make contacts, a bar, its break contacts.
void Mirror(const Layout& l, const CoilXref& x) {
    const ImageCtl* img = Shown(l.c, x.coil);
    if (!img) return;
    const std::size_t first = l.out.size();
    const float gap = 0.3f * l.scale;
    float end = Mirror_Half(l, NoteKind::MirrorMake, x.no, 0) + gap;
    l.out.push_back(
        {NoteKind::MirrorBar, end, 0, 0, kMirrorRow * l.scale, {}, 0, NoteAlign::Left, 0, false});
    end = Mirror_Half(l, NoteKind::MirrorBreak, x.nc, end + gap);
    const NoteBox at = Mirror_Place(l, x.coil, end);
    l.room.take(at);
    for (std::size_t n = first; n < l.out.size(); ++n) {
        l.out[n].x += at.x;
        l.out[n].y += at.y;
    }
}

// Whether what of a contact's reference reaches past the symbol's side is
// clear of a wire turning there; the rest stands over the symbol, after
// the name, by design.
bool Ref_Free(const Layout& l, const ImageCtl& img, const Note& n) {
    const float side = img.Left + img.Width + 0.06f;
    const float right = n.x + n.w * (1 + kWiderFont);
    if (right <= side) return true;
    return Text_Free(l, {side, n.y, (right - side) / (1 + kWiderFont), n.h}, NoteAlign::Left);
}

// After the contact's name, the rung of its coil, as a location reference;
// in board mode at the usual size where the larger one would reach a wire.
void Contact_Ref(const Layout& l, int j) {
    const int coil = l.xref.coil_of(j);
    const LabelCtl* name = l.c.Label1.find(j);
    const ImageCtl* img = Shown(l.c, j);
    if (!coil || !img || !name || !name->Visible) return;
    const std::string text = "/" + std::to_string(l.rungs.of(coil));
    const float caption = Note_Text_Width(name->Caption, 0.9f * l.scale);
    Note note;
    note.kind = NoteKind::ContactRef;
    note.x = name->Left + name->Width / 2 + caption / 2 + 0.1f;
    note.y = name->Top + 0.05f;
    note.text = text;
    for (float scale : {l.scale, 1.0f}) {
        note.w = Note_Text_Width(text, kRefSize * scale);
        note.h = 0.8f * scale;
        note.size = kRefSize * scale;
        if (!l.board() || Ref_Free(l, *img, note)) break;
    }
    l.out.push_back(note);
}

// A terminal's mark on the first side of its wire, else on the second.
// Where a wire turning beside the terminal crowds both (board mode's thick
// wires take more room), slid towards the symbol: a partner's lower row has
// room under the symbol.
NoteBox Mark_Place(const Layout& l, NoteBox box, float second, NoteAlign align) {
    const float first = box.y, toward = align == NoteAlign::Right ? 1.0f : -1.0f;
    const int slides = l.board() ? 8 : 0;
    for (int n = 0; n <= slides; ++n)
        for (const float y : {first, second}) {
            const NoteBox b{box.x + toward * 0.05f * static_cast<float>(n), y, box.w, box.h};
            if (Text_Free(l, b, align)) return b;
        }
    box.y = first;
    return box;
}

// Just outside each terminal: clear of the symbol, and of any wire, since
// wires bend and meet only at whole grid units.
void Terminal_Marks(const Layout& l, int i) {
    const TerminalMark mark = Terminal_Mark(l.c, l.xref, i);
    if (mark.left.empty()) return;
    constexpr float kHigh = 0.6f;
    const ImageCtl* img = Shown(l.c, i);
    float row = 0;
    bool lower = false;
    if (img) {
        row = img->Top + img->Height / 2;
    } else if ((img = Shown(l.c, Partner_Of(l.c, i)))) {
        row = img->Top + img->Height / 2 + 1; // the partner's terminals, a row lower
        lower = true;
    } else {
        return;
    }
    // Over the wire, high enough to clear a junction dot on it (and board
    // mode's thick wire); a partner's marks under its wire, away from the
    // upper row's.
    const float off = l.board() ? 0.3f : 0.25f;
    const float over = row - off - kHigh, under = row + off;
    const float first = lower ? under : over, second = lower ? over : under;
    auto place = [&](const std::string& text, float x, NoteAlign align) {
        const NoteBox box =
            Mark_Place(l, {x, first, Note_Text_Width(text, kMarkSize), kHigh}, second, align);
        l.room.take(box);
        l.out.push_back(
            {NoteKind::TerminalMark, box.x, box.y, box.w, kHigh, text, kMarkSize, align, 0, false});
    };
    place(mark.left, img->Left - 0.06f - Note_Text_Width(mark.left, kMarkSize), NoteAlign::Right);
    place(mark.right, img->Left + img->Width + 0.06f, NoteAlign::Left);
}

void Highlight(const Circuit& c, int j, std::vector<Note>& out) {
    const ImageCtl* img = Shown(c, j);
    if (!img || !Is_Contact(c.k_info[static_cast<std::size_t>(j)].k_type)) return;
    Note note;
    note.kind = NoteKind::Highlight;
    note.x = img->Left - 0.2f, note.y = img->Top - 0.2f;
    note.w = img->Width + 0.4f, note.h = img->Height + 0.4f;
    note.contact = j;
    out.push_back(note);
}

} // namespace

float Note_Text_Width(const std::string& text, float size) {
    float em = 0;
    for (unsigned char ch : text) {
        if (ch >= '0' && ch <= '9')
            em += 0.556f;
        else if (ch == '/' || ch == ' ' || ch == '.' || ch == 'I')
            em += 0.278f;
        else if (ch == '-')
            em += 0.333f;
        else if (ch >= 'A' && ch <= 'Z')
            em += 0.667f;
        else
            em += 0.556f;
    }
    return em * size;
}

std::vector<Note> Schematic_Notes(const Circuit& c, const ViewLayers& layers, bool live,
                                  float text_scale) {
    std::vector<Note> out;
    if (!layers.rung_numbers && !layers.cross_references && !layers.terminal_markings &&
        layers.highlight_k == 0)
        return out;
    const RungTable rungs(c);
    if (layers.rung_numbers) Rung_Numbers(c, rungs, text_scale, out);
    const XrefTable xref(c, CoilLinks(c), rungs);
    NoteRoom room(c, text_scale);
    const Layout l{c, rungs, xref, live, out, room, text_scale};
    if (layers.cross_references) {
        for (const CoilXref& x : xref.coils())
            Mirror(l, x);
        for (int j = 1; j <= c.k_top(); ++j)
            if (c.k_in_use(j) && Is_Contact(c.k_info[static_cast<std::size_t>(j)].k_type))
                Contact_Ref(l, j);
    }
    if (layers.terminal_markings)
        for (int i = 1; i <= c.k_top(); ++i)
            Terminal_Marks(l, i);
    if (layers.highlight_k) Highlight(c, layers.highlight_k, out);
    return out;
}

int Mirror_Entry_At(const std::vector<Note>& notes, float x, float y) {
    for (const Note& n : notes) {
        if (n.kind != NoteKind::MirrorEntry) continue;
        // A little wider than the digits, so that one digit is easy to hit.
        if (x > n.x - 0.15f && x < n.x + n.w + 0.15f && y > n.y && y < n.y + n.h) return n.contact;
    }
    return 0;
}

} // namespace veltro
