/*
 * Paints a recorded look of the run over the live drawing and later puts the live picture back.
 * The first Show_Recorded copies what the controls show into the session's RunReplay. Later calls
 * paint another look over the same controls without copying again, until Show_Present writes the
 * copy back and clears `shown`. Only pictures, captions, lines and the motor look change here; the
 * states in k_info stay those of the present.
 */
#include "sim/run_replay.h"

#include "sim/run_session.h"
#include "sim/sim_env.h"

namespace veltro {

namespace {

// Each list is one longer than the highest index, so a component or line number indexes it
// directly and slot 0 stays unused. A control that does not exist leaves its default value here.
void Keep_Present(const Circuit& c, RunReplay& r) {
    const auto n = static_cast<std::size_t>(c.k_top()) + 1;
    r.picture.assign(n, 0);
    r.lamp_lit.assign(n, 0);
    r.caption.assign(n, {});
    for (int i = 1; i <= c.k_top(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (const ImageCtl* img = c.k.find(i)) r.picture[at] = img->Picture;
        if (const ShapeCtl* disc = c.lamp.find(i)) r.lamp_lit[at] = disc->Visible ? 1 : 0;
        if (const LabelCtl* value = c.label2.find(i)) r.caption[at] = value->Caption;
    }
    r.line.assign(static_cast<std::size_t>(c.line_top()) + 1, {});
    for (int s = 1; s <= c.line_top(); ++s)
        if (const LineCtl* line = c.l.find(s))
            r.line[static_cast<std::size_t>(s)] = {line->BorderColor, line->BorderWidth};
}

void Paint_Line(Circuit& c, int s, Rgb colour, int width) {
    if (LineCtl* line = c.l.find(s)) {
        line->BorderColor = colour;
        line->BorderWidth = width;
    }
}

} // namespace

bool Show_Recorded(const SimEnv& w, long tick) {
    RunSession& session = w.sim.session;
    const RunRecord& record = session.record;
    const RunTrace& film = record.trace();
    const std::size_t look = film.at_tick(tick);
    if (!record.started() || look == RunTrace::npos) {
        Show_Present(w);
        return false;
    }
    RunReplay& r = session.replay;
    Circuit& c = w.c;
    // Saved only on the way out of the present. Saving again while a look is shown would keep that
    // look as the present, and the real one would be lost.
    if (!r.shown) {
        Keep_Present(c, r);
        Read_Motor_Look(w.motor, r.motor);
    }
    r.shown = true;
    r.tick = tick;
    RunStates s;
    film.read(look, s);
    for (int i = 1; i <= c.k_top(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!c.k_in_use(i)) continue;
        // A state of -1 means operated. A component beyond the recorded list counts as not
        // operated.
        const bool on = at < s.state.size() && s.state[at] == -1;
        const int type = c.k_info[at].k_type;
        // The operated picture is the type number plus 10. A lamp keeps its plain picture, because
        // its light is the separate disc set below.
        if (ImageCtl* img = c.k.find(i)) img->Picture = type + (on && type != kLamp ? 10 : 0);
        if (type == kLamp) {
            if (ShapeCtl* disc = c.lamp.find(i)) disc->Visible = on;
        }
        if (at < s.countdown.size() && !s.countdown[at].empty()) {
            if (LabelCtl* value = c.label2.find(i)) value->Caption = s.countdown[at];
        }
    }
    // Back to plain black first, as the look shown before may have left other segments magenta. It
    // has to finish before any way is painted, since ways may share segments.
    for (int n = 1; n <= c.line_top(); ++n)
        if (c.line_in_use(n)) Paint_Line(c, n, colors::kBlack, 1);
    const auto& ways = record.way_lines();
    // The film and the kept segments are separate lists, so the loop stops at the shorter one.
    for (std::size_t way = 1; way < s.way.size() && way < ways.size(); ++way) {
        if (s.way[way] == 0) continue;
        for (int n : ways[way])
            Paint_Line(c, n, colors::kMagenta, 2);
    }
    // Only over the picture kept: that is the one the present brings back.
    if (!r.motor.still.empty() && !s.motor.still.empty() && s.motor.still[0] == r.motor.still[0])
        Show_Motor_Look(w.motor, s.motor);
    return true;
}

void Show_Present(const SimEnv& w) {
    RunReplay& r = w.sim.session.replay;
    // Callers may ask for the present at any time; when it already shows, nothing is written.
    if (!r.shown) return;
    r.shown = false;
    Circuit& c = w.c;
    for (int i = 1; i <= c.k_top(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Components numbered above those kept have no saved look and are left as they are.
        if (at >= r.picture.size()) break;
        if (ImageCtl* img = c.k.find(i)) img->Picture = r.picture[at];
        if (ShapeCtl* disc = c.lamp.find(i)) disc->Visible = r.lamp_lit[at] != 0;
        if (LabelCtl* value = c.label2.find(i)) value->Caption = r.caption[at];
    }
    for (int s = 1; s <= c.line_top() && static_cast<std::size_t>(s) < r.line.size(); ++s)
        Paint_Line(c, s, r.line[static_cast<std::size_t>(s)].first,
                   r.line[static_cast<std::size_t>(s)].second);
    Show_Motor_Look(w.motor, r.motor);
}

} // namespace veltro
