// Seeded random sequences of editing gestures, undo and redo among them.
// After every gesture the
// tables pass the strict check, the circuit saves and reopens to the same
// text and to the drawing shown, object by object, and compiling it ends
// with a run or a message. A failure names the
// seed and the gestures; VELTRO_GESTURE_SEED=n replays one seed,
// VELTRO_GESTURE_SEEDS=first-last plays a range instead of the usual ones
// (scripts/gesture_seeds.sh spreads thousands over the cores), and
// VELTRO_GESTURE_TRACE=1 adds the tables after every gesture and move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <vector>

#include "app/document_commands.h"
#include "app/fault_pick.h"
#include "app/run_stop.h"
#include "app/teacher_faults.h"
#include "app/undo_commands.h"
#include "editor/properties.h"
#include "gesture_helpers.h"
#include "model/circuit_file_apply.h"
#include "model/circuit_file_reader.h"
#include "support/capture_check.h"
#include "support/circuit_builder.h"
#include "support/table_check.h"

namespace veltro::test {
namespace {

// Which gestures a sequence mixes in, each mix all those before it too
// (a sequence of its own for each seed): the plain editing gestures;
// placements by press-and-drag, editors left open across Run and marked
// junctions; marking by frames and Select All; copies, cuts, pastes and
// duplicates; faults hidden on components and wires; the rails' foot
// dragged with its handle.
enum class Mix { Plain, More, Frames, Clipboard, Faults, Rails };

class RandomEditor {
  public:
    explicit RandomEditor(unsigned seed, Mix mix = Mix::Plain)
        : rng_(seed), more_(mix >= Mix::More), frames_(mix >= Mix::Frames),
          clipboard_(mix >= Mix::Clipboard), hidden_(mix >= Mix::Faults),
          rails_(mix >= Mix::Rails) {
        reopened_.Form_Load();
        texts_.insert(Snapshot_Text(d_.w));
    }

    // One gesture; returns the faults found after it (empty when sound).
    std::string step() {
        switch (pick(0, rails_       ? 26
                        : hidden_    ? 24
                        : clipboard_ ? 22
                        : frames_    ? 18
                        : more_      ? 16
                                     : 13)) {
        case 0:
        case 1:
            place();
            break;
        case 2:
            name();
            break;
        case 3:
            if (pick(0, 1) != 0)
                wire();
            else
                draw();
            break;
        case 4:
            junction();
            break;
        case 5:
            select_component();
            break;
        case 6:
            select_at();
            break;
        case 7:
            deselect();
            break;
        case 8:
            remove();
            break;
        case 9:
        case 10:
            drag_component();
            break;
        case 11:
            drag_segment();
            break;
        case 12:
            undo(true);
            break;
        case 14:
            place_by_drag();
            break;
        case 15:
            run_with_an_editor_open();
            break;
        case 16:
            mark_junction();
            break;
        case 17:
            frame();
            break;
        case 18:
            note("select all");
            Menu_Click(d_.w, MenuCommand::EditSelectAll);
            break;
        case 19:
            note("copy");
            Menu_Click(d_.w, MenuCommand::EditCopy);
            break;
        case 20:
            note("cut");
            Menu_Click(d_.w, MenuCommand::EditCut);
            break;
        case 21:
        case 22:
            paste(pick(0, 1) != 0);
            break;
        case 23:
        case 24:
            hide_fault();
            break;
        case 25:
        case 26:
            drag_rail_foot();
            break;
        default:
            undo(false);
            break;
        }
        // A press in the terminal marker starts a wire, Ctrl held or not: a
        // click meant to mark something leaves one open, which the student
        // then lets go.
        if (d_.w.ed.drawing != 0) {
            check_within("a wire a click started");
            note("  escape");
            Form_KeyDown(d_.w, kKeyEscape);
        }
        // The window records a step once an event has ended a gesture.
        Record_Gesture_End(d_.w);
        texts_.insert(Snapshot_Text(d_.w));
        trace();
        if (!faults_.empty()) return faults_;
        if (std::string f = Faults_Text(d_.w); !f.empty()) return f + Dump_Tables(d_.w.c);
        if (std::string f = stray_faults(); !f.empty()) return f + Dump_Tables(d_.w.c);
        return save_reopen_compile();
    }
    std::string log() const { return log_.str(); }

  private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float pickf(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    template <class... A> void note(const A&... parts) {
        (log_ << ... << parts);
        log_ << "\n";
    }
    void trace() {
        if (std::getenv("VELTRO_GESTURE_TRACE")) log_ << Dump_Tables(d_.w.c);
    }
    // While a wire is drawn its end is open; a press in the terminal marker
    // starts one, also the press of a drag.
    void check_within(const char* what) {
        trace();
        if (std::string f = Faults_Text(d_.w, CheckOptions{d_.w.ed.drawing != 0});
            !f.empty() && faults_.empty())
            faults_ = std::string(what) + ": " + f + Dump_Tables(d_.w.c);
    }

    std::vector<int> shown() const {
        std::vector<int> out;
        for (int i = 1; i <= d_.w.c.k_top(); ++i)
            if (d_.w.c.k_in_use(i) && d_.w.c.k[i].Visible) out.push_back(i);
        return out;
    }
    std::vector<End> free_terminals() const {
        std::vector<End> out;
        const Circuit& c = d_.w.c;
        for (int i = 1; i <= c.k_top(); ++i) {
            if (!c.k_in_use(i)) continue;
            for (int side : {1, 3})
                if (c.k_rec(i).slot(side).index == 0) out.push_back(End{kKindComponent, i, side});
        }
        return out;
    }
    std::vector<int> segments(float min_length) const {
        std::vector<int> out;
        const Circuit& c = d_.w.c;
        for (int s = 1; s <= c.line_top(); ++s) {
            if (!c.line_in_use(s)) continue;
            const LineCtl& l = c.l[s];
            if (std::abs(l.X2 - l.X1) + std::abs(l.Y2 - l.Y1) >= min_length) out.push_back(s);
        }
        return out;
    }
    template <class T> T any(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(pick(0, static_cast<int>(v.size()) - 1))];
    }

    void place() {
        if (shown().size() >= 30) return;
        const int type = pick(1, 10), left = pick(4, 26), top = pick(2, 26);
        note("place ", type, " at ", left, ",", top);
        d_.place(type, left, top);
        set_down_elsewhere();
    }
    // Refused over another component, a wire or a rail, a component being
    // placed follows the pointer on; the student tries other places, far out
    // at last.
    void set_down_elsewhere() {
        for (int n = 0; d_.w.ed.placing_k != 0 && n < 40; ++n) {
            const float x = n < 20 ? static_cast<float>(pick(4, 26)) : static_cast<float>(40 + n);
            const float y = static_cast<float>(pick(2, 26)) + 0.5f;
            note("  set down at ", x, ",", y);
            d_.move(x + 0.5f, y);
            d_.click(x + 0.5f, y);
        }
    }
    void name() {
        const auto ks = shown();
        if (ks.empty()) return;
        const int i = any(ks);
        const int t = d_.w.c.k_info[i].k_type;
        if (t == kClosedSwitch || t == kOpenSwitch) {
            const int items = static_cast<int>(d_.w.ed.Combo1.items.size());
            if (items == 0) return;
            const int item = pick(0, items - 1);
            note("link ", i, " to item ", item);
            d_.link(i, item);
        } else {
            const std::string n = "N" + std::to_string(++names_);
            note("name ", i, " ", n);
            d_.name(i, n);
        }
    }
    End any_end(const End& not_this) {
        std::vector<End> ends = free_terminals();
        std::erase_if(ends, [&](const End& e) {
            return e.index == not_this.index && e.side == not_this.side;
        });
        ends.push_back(b_.leftRail());
        ends.push_back(b_.rightRail());
        return any(ends);
    }
    // The table writer's wires and junctions stand for wires drawn by hand,
    // and no wire can be drawn while a component follows the pointer.
    bool placing() const { return d_.w.ed.placing_k != 0; }
    static bool is_rail(const End& e) {
        return e.kind == kKindLeftRail || e.kind == kKindRightRail;
    }
    // A wire drawn at height y ends on a rail only strictly between its top
    // and one unit above its foot (both rails share them).
    bool reaches_rail(int rail, float y) const {
        const LineCtl& r = d_.w.c.r[rail];
        return r.Y1 < y && y < r.Y2 - 1;
    }
    void wire() {
        if (placing()) return;
        const auto from = free_terminals();
        if (from.empty()) return;
        const End a = any(from), z = any_end(a);
        if (is_rail(z) && !reaches_rail(z.index, b_.point(a).y)) return;
        note("wire ", a.index, ":", a.side, " to ", z.kind, ":", z.index, ":", z.side);
        b_.connect(a, z);
    }
    // The pointer comes to rest, as a student's does before a press or a
    // release: hover ticks let go of what it left and find what it is on.
    void rest(Pt p, int buttons = 0) {
        d_.move(p.x, p.y, buttons);
        for (int n = 0; n < 3; ++n)
            d_.tick();
        d_.move(p.x, p.y, buttons);
    }
    // Just beside a free terminal, where the terminal marker shows.
    Pt beside(const End& t) const {
        Pt p = b_.point(t);
        p.x += t.side == 1 ? -0.15f : 0.15f;
        return p;
    }
    // Where a drawn wire may be released: a free terminal, a rail, a
    // segment, a junction, or nowhere in particular.
    Pt target() {
        const Circuit& c = d_.w.c;
        switch (pick(0, 4)) {
        case 0:
            if (const auto ts = free_terminals(); !ts.empty()) return beside(any(ts));
            break;
        case 1: {
            const int rail = pick(0, 1);
            const float x = c.r[rail].X1 + (rail == 0 ? 0.2f : -0.2f);
            return Pt{x, pickf(c.r[0].Y1 + 1, c.r[0].Y2 - 1)};
        }
        case 2:
            if (const auto segs = segments(1); !segs.empty()) {
                const LineCtl& l = c.l[any(segs)];
                return Pt{(l.X1 + l.X2) / 2, (l.Y1 + l.Y2) / 2};
            }
            break;
        case 3:
            for (int n = c.nd_top(); n >= 1; --n)
                if (const ShapeCtl* dot = c.nd.find(n); dot && c.nd_in_use(n))
                    return Pt{dot->Left + dot->Width / 2, dot->Top + dot->Height / 2};
            break;
        default:
            break;
        }
        return Pt{pickf(1, 35), pickf(1, 30)};
    }
    // A press there reaches a component image or a label, not the surface,
    // or lies outside the surface, where no pointer can press.
    bool off_surface(Pt p) const {
        const Circuit& c = d_.w.c;
        if (!(0 < p.x && p.x < d_.w.ui.plane_width && 0 < p.y && p.y < d_.w.ui.plane_height))
            return true;
        auto inside = [&](float l, float t, float wd, float h) {
            return p.x >= l && p.x < l + wd && p.y >= t && p.y < t + h;
        };
        for (int i = 1; i <= c.k_top(); ++i) {
            if (!c.k_in_use(i)) continue;
            const ImageCtl& k = c.k[i];
            const LabelCtl &n = c.Label1[i], &v = c.label2[i];
            if ((k.Visible && inside(k.Left, k.Top, k.Width, k.Height)) ||
                (n.Visible && n.Enabled && inside(n.Left, n.Top, n.Width, n.Height)) ||
                (v.Visible && v.Enabled && inside(v.Left, v.Top, v.Width, v.Height)))
                return true;
        }
        return false;
    }
    void stroke(Pt from, Pt to) {
        note("  stroke ", from.x, ",", from.y, " to ", to.x, ",", to.y);
        rest(from);
        d_.press(from.x, from.y);
        rest(to, kMouseLeft);
        d_.release(to.x, to.y);
        if (std::string f = Faults_Text(d_.w, CheckOptions{d_.w.ed.drawing != 0});
            !f.empty() && faults_.empty())
            faults_ = "after the stroke: " + f + Dump_Tables(d_.w.c);
    }
    // A wire drawn with the mouse from a free terminal, elbow by elbow; one
    // left open is abandoned with Escape after a Delete that must do nothing.
    void draw() {
        const auto ts = free_terminals();
        if (ts.empty()) return;
        note("draw");
        Pt at = beside(any(ts));
        if (off_surface(at)) return;
        // The next stroke of an open wire starts where the last one ended;
        // a press there on a label or an image would not reach the surface
        // (and the moves that follow it would still stretch the wire).
        for (int n = pick(1, 3); n > 0 && (n == 3 || (d_.w.ed.drawing != 0 && !off_surface(at)));
             --n) {
            Pt to = target();
            // A release outside leaves where the wire ends unknown to the
            // next press; a student's pointer stays on the drawing.
            if (to.x <= 0 || to.y <= 0) to = Pt{pickf(1, 35), pickf(1, 30)};
            stroke(at, to);
            at = to;
        }
        if (d_.w.ed.drawing == 0) return;
        const std::string open = Snapshot_Text(d_.w);
        Press_Delete(d_);
        if (Snapshot_Text(d_.w) != open && faults_.empty())
            faults_ = "Delete changed the drawing while a wire was open\n";
        note("  escape");
        Form_KeyDown(d_.w, kKeyEscape);
    }
    void junction() {
        if (placing()) return;
        auto ends = free_terminals();
        if (ends.size() < 2) return;
        const float x = static_cast<float>(pick(5, 28)), y = static_cast<float>(pick(2, 28));
        if (!reaches_rail(0, y)) return; // its wire to a rail could not be drawn
        note("junction at ", x, ",", y);
        const int n = b_.junctionAt(x, y);
        for (int w = 0; w < 2; ++w) {
            const std::size_t at =
                static_cast<std::size_t>(pick(0, static_cast<int>(ends.size()) - 1));
            b_.connect(ends[at], b_.junction(n));
            ends.erase(ends.begin() + static_cast<std::ptrdiff_t>(at));
        }
        b_.wire(b_.junction(n), {}, pick(0, 1) ? b_.leftRail() : b_.rightRail());
    }
    // From the tool bar, pressed and dragged to its place: the moves pass
    // wires, the rails' foot and other images on the way.
    void place_by_drag() {
        if (shown().size() >= 30) return;
        const int type = pick(1, 10);
        note("place ", type, " by dragging");
        d_.toolbar(kTbFirstComponent + type - 1);
        if (d_.w.ed.placing_k == 0) return;
        const ImageCtl& img = d_.w.c.k[d_.w.ed.placed_k];
        float x = img.Left + 1, y = img.Top + 1;
        d_.press(x, y);
        for (int m = pick(1, 4); m > 0; --m) {
            const bool to_foot = pick(0, 3) == 0;
            x = to_foot ? d_.w.c.r[1].X1 - 0.4f : pickf(4, 28);
            y = to_foot ? d_.w.c.r[1].Y2 - 0.4f : pickf(2, 28);
            note("  to ", x, ",", y);
            d_.move(x, y, kMouseLeft);
            check_within("while it follows");
        }
        d_.release(x, y);
        set_down_elsewhere();
    }
    // A name or time typed and left in its box (or a coil picked), then Run.
    void run_with_an_editor_open() {
        const auto ks = shown();
        if (ks.empty()) return;
        const int i = any(ks);
        const int t = d_.w.c.k_info[i].k_type;
        note("editor open on ", i, ", then run");
        if (Is_Relay(t) && pick(0, 1) != 0) {
            d_.clickValue(i);
            d_.type(std::to_string(pick(0, 9)));
        } else {
            d_.clickName(i);
            if (d_.w.ed.Combo1.Visible && !d_.w.ed.Combo1.items.empty())
                Combo1_Click(d_.w, pick(0, static_cast<int>(d_.w.ed.Combo1.items.size()) - 1));
            else
                d_.type(pick(0, 3) == 0 ? "" : "R" + std::to_string(++names_));
        }
        d_.toolbar(kTbRun);
        if (d_.w.ed.Text1.Visible || d_.w.ed.Text2.Visible || d_.w.ed.Combo1.Visible)
            if (faults_.empty()) faults_ = "an editor stayed open across Run\n";
        if (d_.w.running != 0) {
            d_.click(pickf(1, 35), pickf(1, 30));
            d_.toolbar(kTbRun);
        }
    }
    // The pointer rests on a junction (enlarging its dot), then a Ctrl-click
    // marks it.
    void mark_junction() {
        const Circuit& c = d_.w.c;
        std::vector<int> ns;
        for (int n = 1; n <= c.nd_top(); ++n)
            if (c.nd_in_use(n) && c.nd.exists(n)) ns.push_back(n);
        if (ns.empty()) return;
        const ShapeCtl& dot = c.nd[any(ns)];
        const float x = dot.Left + dot.Width / 2 + 0.05f, y = dot.Top + dot.Height / 2;
        note("mark junction at ", x, ",", y);
        Ctrl_Click_At(d_, x, y);
        if (pick(0, 1) != 0) rest(Pt{x, y});
    }
    void select_component() {
        const auto ks = shown();
        if (ks.empty()) return;
        const int i = any(ks);
        note("ctrl-click component ", i);
        Ctrl_Click_Component(d_, i);
    }
    void select_at() {
        const auto segs = segments(1);
        float x = pickf(1, 35), y = pickf(1, 30);
        if (!segs.empty() && pick(0, 3) != 0) {
            const LineCtl& l = d_.w.c.l[any(segs)];
            x = (l.X1 + l.X2) / 2, y = (l.Y1 + l.Y2) / 2;
        } else if (pick(0, 1) != 0) {
            for (int n = 1; n <= d_.w.c.nd_top(); ++n)
                if (const ShapeCtl* dot = d_.w.c.nd.find(n); dot && d_.w.c.nd_in_use(n))
                    x = dot->Left + dot->Width / 2, y = dot->Top + dot->Height / 2;
        }
        note("ctrl-click at ", x, ",", y);
        Ctrl_Click_At(d_, x, y);
        // Beside a free terminal the marker shows, and a press there starts a
        // wire, Ctrl or not.
        if (d_.w.ed.drawing != 0) {
            note("  escape");
            Form_KeyDown(d_.w, kKeyEscape);
        }
    }
    // A press anywhere (on the free surface it starts a frame), a drag in a
    // few steps and a release; Ctrl held or not.
    void frame() {
        float x = pickf(1, 35), y = pickf(1, 30);
        const int shift = pick(0, 1) != 0 ? kCtrlKey : 0;
        note("frame from ", x, ",", y, shift != 0 ? " with ctrl" : "");
        rest(Pt{x, y});
        d_.press(x, y, kMouseLeft, shift);
        for (int m = pick(1, 4); m > 0; --m) {
            x += pickf(-8, 8), y += pickf(-8, 8);
            note("  to ", x, ",", y);
            d_.move(x, y, kMouseLeft, shift);
            check_within("during the frame");
        }
        d_.release(x, y, kMouseLeft, shift);
    }
    // Paste (the clipboard's copy) or Duplicate (the marks) at the pointer;
    // the group follows it and is clicked down, refused over what it would
    // look joined to, or taken out with Escape.
    void paste(bool duplicate) {
        if (shown().size() >= 40) return;
        const float x0 = pickf(1, 35), y0 = pickf(1, 30);
        note(duplicate ? "duplicate" : "paste", " at ", x0, ",", y0);
        d_.move(x0, y0);
        const std::string before = Snapshot_Text(d_.w);
        Menu_Click(d_.w, duplicate ? MenuCommand::EditDuplicate : MenuCommand::EditPaste);
        if (!d_.w.ed.paste.on) return;
        check_within("as the paste began");
        for (int n = pick(0, 12); d_.w.ed.paste.on && n > 0; --n) {
            const float x = static_cast<float>(pick(1, 30)) + 0.5f;
            const float y = static_cast<float>(pick(1, 30)) + 0.5f;
            note("  set down at ", x, ",", y);
            d_.move(x, y);
            check_within("while the paste follows");
            d_.click(x, y);
        }
        if (!d_.w.ed.paste.on) return;
        note("  escape");
        Form_KeyDown(d_.w, kKeyEscape);
        if ((d_.w.ed.paste.on || Snapshot_Text(d_.w) != before) && faults_.empty())
            faults_ = "Escape did not take the paste out as it came\n";
    }
    // The teacher hides a fault on a component or a wire (a refusal, such as
    // one already there, changes nothing).
    void hide_fault() {
        if (placing()) return;
        const Circuit& c = d_.w.c;
        std::vector<HiddenFault> offered;
        if (pick(0, 1) != 0) {
            for (int s : segments(0))
                offered.push_back({FaultKind::WireBroken, s, 0});
        } else {
            for (int k = 1; k <= c.k_top(); ++k)
                if (c.k_in_use(k))
                    for (HiddenFault f : Faults_Fitting_Component(d_.w, k)) {
                        if (f.kind == FaultKind::MainContactBurnt) continue; // no motor circuit
                        f.seconds = 1;
                        offered.push_back(f);
                    }
        }
        if (offered.empty()) return;
        const HiddenFault f = any(offered);
        note("hide ", Fault_Kind_Word(f.kind), " ", f.part);
        Add_Hidden_Fault(d_.w, f);
    }
    // Every hidden fault's part is there and of a kind the fault fits.
    std::string stray_faults() const {
        const Circuit& c = d_.w.c;
        for (const HiddenFault& f : c.hidden_faults) {
            const bool there =
                f.kind == FaultKind::WireBroken
                    ? c.line_in_use(f.part)
                    : c.k_in_use(f.part) && Fault_Fits(f.kind, c.k_info[f.part].k_type);
            if (!there)
                return std::string("a fault ") + Fault_Kind_Word(f.kind) + " " +
                       std::to_string(f.part) + " names no part it fits\n";
        }
        return "";
    }
    void deselect() {
        const float x = pickf(1, 35), y = pickf(1, 30);
        note("right click at ", x, ",", y);
        d_.click(x, y, kMouseRight);
    }
    // Undo and redo return to a state the document had.
    void undo(bool back) {
        note(back ? "undo" : "redo");
        if (back)
            Edit_Undo(d_.w);
        else
            Edit_Redo(d_.w);
        if (!texts_.count(Snapshot_Text(d_.w)) && faults_.empty())
            faults_ = "the text after the step back or ahead is no earlier one\n";
    }
    void remove() {
        note("delete");
        Press_Delete(d_);
    }
    void drag_component() {
        const auto ks = shown();
        if (ks.empty()) return;
        const int i = any(ks);
        const ImageCtl& img = d_.w.c.k[i];
        float x = img.Left + pickf(0.1f, 1.9f), y = img.Top + pickf(0.1f, 1.9f);
        note("drag component ", i, " from ", x, ",", y);
        d_.press(x, y);
        for (int m = pick(1, 3); m > 0; --m) {
            x += pickf(-4, 4), y += pickf(-4, 4);
            note("  to ", x, ",", y);
            d_.move(x, y, kMouseLeft);
            check_within("during the drag");
        }
        d_.release(x, y);
    }
    // The right rail's foot, pressed at its handle and dragged up, down and
    // sideways towards a few places, in moves short enough for the handle
    // to keep up with the hand; the rails may refuse to follow.
    void drag_rail_foot() {
        const LineCtl& rail = d_.w.c.r[1];
        float x = rail.X1, y = rail.Y2;
        note("drag the rail's foot from ", x, ",", y);
        rest(Pt{x, y});
        d_.press(x, y);
        for (int m = pick(1, 3); m > 0; --m) {
            const float tx = pickf(8, 36), ty = pickf(5, 36);
            note("  to ", tx, ",", ty);
            const float fx = x, fy = y;
            const int steps =
                static_cast<int>(std::max(std::abs(tx - fx), std::abs(ty - fy)) / 0.5f) + 1;
            for (int i = 1; i <= steps; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(steps);
                x = fx + (tx - fx) * t, y = fy + (ty - fy) * t;
                d_.move(x, y, kMouseLeft);
                check_within("while the foot follows");
            }
        }
        d_.release(x, y);
    }
    void drag_segment() {
        const auto segs = segments(1);
        if (segs.empty()) return;
        const LineCtl& l = d_.w.c.l[any(segs)];
        float x = (l.X1 + l.X2) / 2, y = (l.Y1 + l.Y2) / 2;
        const bool vertical = l.X1 == l.X2;
        note("drag segment at ", x, ",", y);
        Hover_At(d_, x, y);
        d_.press(x, y);
        for (int m = pick(1, 3); m > 0; --m) {
            (vertical ? x : y) += pickf(-3, 3);
            note("  to ", x, ",", y);
            d_.move(x, y, kMouseLeft);
            check_within("during the drag");
        }
        d_.release(x, y);
    }

    std::string save_reopen_compile() {
        // The undo history keeps what the file holds without writing it.
        if (std::string diff = Capture_Differs(d_.w); !diff.empty())
            return "the undo snapshot is not what the file reads back as: " + diff;
        const std::string text = Snapshot_Text(d_.w);
        CircuitFileData data;
        if (Read_Circuit_Text(text, data)) return "the saved text does not open:\n" + text;
        Empty_Document(reopened_);
        Apply_Circuit_Data(reopened_, data);
        if (Snapshot_Text(reopened_) != text) return "reopened, the text differs:\n" + text;
        if (std::string diff = Shown_Reopened_Differences(d_.w.c, reopened_.c); !diff.empty())
            return "reopened, the drawing differs from the one shown:\n" + diff + text;
        if (std::string f = Faults_Text(reopened_); !f.empty()) return "reopened: " + f;
        desk_.messages.clear();
        Button_Run(reopened_);
        const bool ran = reopened_.running == -1;
        if (ran) Button_Run(reopened_);
        if (!ran && desk_.messages.empty()) return "the compile ended without a run or a message";
        return "";
    }

    std::mt19937 rng_;
    EditorDriver d_;
    CircuitBuilder b_{d_.w, Drawn::InTables};
    FakeDesktop desk_;
    Workbench reopened_{desk_};
    std::ostringstream log_;
    std::set<std::string> texts_;
    std::string faults_;
    int names_ = 0;
    bool more_ = false;
    bool frames_ = false;
    bool clipboard_ = false;
    bool hidden_ = false;
    bool rails_ = false;
};

// Seeds of longer runs that once found a fault, kept beside the usual ones;
// each list for the sequences it was found in.
constexpr unsigned kFoundSeeds[] = {573,  1112, 1554, 1875, 2103, 2473, 2889,
                                    3179, 3603, 4828, 5159, 5503, 6481, 6866};
constexpr unsigned kFoundMoreSeeds[] = {8268};

// `first` to `last`, with the found seeds where asked, unless the
// environment names the seeds.
std::vector<unsigned> Seeds(unsigned first, unsigned last, std::span<const unsigned> found = {}) {
    if (const char* one = std::getenv("VELTRO_GESTURE_SEED"))
        return {static_cast<unsigned>(std::strtoul(one, nullptr, 10))};
    if (const char* range = std::getenv("VELTRO_GESTURE_SEEDS")) {
        char* dash = nullptr;
        first = static_cast<unsigned>(std::strtoul(range, &dash, 10));
        last = *dash == '-' ? static_cast<unsigned>(std::strtoul(dash + 1, nullptr, 10)) : first;
        found = {};
    }
    std::vector<unsigned> seeds;
    for (unsigned s = first; s <= last; ++s)
        seeds.push_back(s);
    seeds.insert(seeds.end(), found.begin(), found.end());
    return seeds;
}

void Play(const std::vector<unsigned>& seeds, int gestures, Mix mix) {
    // Every failing seed is reported, not only the first.
    for (unsigned seed : seeds) {
        RandomEditor r(seed, mix);
        for (int g = 0; g < gestures; ++g) {
            const std::string faults = r.step();
            if (faults.empty()) continue;
            ADD_FAILURE() << "seed " << seed << ", gesture " << g << ":\n"
                          << faults << "\ngestures:\n"
                          << r.log();
            break;
        }
    }
}

TEST(RandomGestures, EveryGestureLeavesTablesThatAreSoundSaveReopenAndCompile) {
    Play(Seeds(1, 40, kFoundSeeds), 150, Mix::Plain);
}

TEST(RandomGestures, PlacementsByDragEditorsOpenAcrossRunAndMarkedJunctionsToo) {
    Play(Seeds(1, 20, kFoundMoreSeeds), 120, Mix::More);
}

TEST(RandomGestures, FramesAndSelectAllMarkWhatDeleteThenTakes) {
    Play(Seeds(1, 20), 120, Mix::Frames);
}

TEST(RandomGestures, CopiesCutsPastesAndDuplicatesKeepTheTablesSound) {
    Play(Seeds(1, 20), 120, Mix::Clipboard);
}

TEST(RandomGestures, HiddenFaultsStayOnPartsTheyFit) {
    Play(Seeds(1, 20), 120, Mix::Faults);
}

TEST(RandomGestures, TheRailsFootDraggedKeepsEveryWireOnTheRails) {
    Play(Seeds(1, 20), 120, Mix::Rails);
}

} // namespace
} // namespace veltro::test
