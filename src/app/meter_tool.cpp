/*
 * Runs the meter's two probes over the circuit, from a click to the texts on the display.
 * Meter_Click finds the nearest point, Meter_Point_Xy gives the spot where the probe is drawn, and
 * the second probe triggers Measure. All of it works on the workbench's MeterTool, where probes
 * counts those set down: red counts from 1 on, black only at 2. Follow_Run_Meter brings that state
 * back in line when the run has ended or a touched part is gone.
 */
#include "app/meter_tool.h"

#include <algorithm>
#include <cmath>

#include "app/meter_texts.h"
#include "app/workbench.h"
#include "editor/terminals.h"

namespace veltro {

namespace {

float Distance(float x1, float y1, float x2, float y2) {
    return std::hypot(x1 - x2, y1 - y2);
}

// The distance from (x, y) to a rail drawn from (X1, Y1) to (X2, Y2).
float To_Rail(const LineCtl& r, float x, float y) {
    // Rails are taken as vertical, so X1 alone gives their place. For a rail at x 2 from y 1 to
    // 10, the point (5, 12) is measured to (2, 10), about 3.6 away. The ends are sorted first
    // because clamp needs its lower bound first.
    const float top = std::min(r.Y1, r.Y2), bottom = std::max(r.Y1, r.Y2);
    const float cy = std::clamp(y, top, bottom);
    return Distance(x, y, r.X1, cy);
}

} // namespace

// For a rail, y is input as well as output: it must hold the wanted height on entry and comes back
// limited to the rail's length. For terminals and junction dots only the results matter.
bool Meter_Point_Xy(const Circuit& c, const MeterPoint& p, float& x, float& y) {
    if (!Point_Exists(c, p)) return false;
    switch (p.kind) {
    case MeterPoint::Terminal:
        return terminal_xy(c, p.index, p.slot == 3, x, y);
    case MeterPoint::Junction: {
        const ShapeCtl* dot = c.nd.find(p.index);
        if (!dot) return false;
        x = dot->Left + dot->Width / 2;
        y = dot->Top + dot->Height / 2;
        return true;
    }
    default:
        break;
    }
    const LineCtl* rail = c.r.find(p.kind == MeterPoint::LeftRail ? 0 : 1);
    if (!rail) return false;
    x = rail->X1;
    y = std::clamp(y, std::min(rail->Y1, rail->Y2), std::max(rail->Y1, rail->Y2));
    return true;
}

// best_d starts at reach, so nothing farther away can win, while a point exactly at reach counts.
// On equal distances the later candidate wins: a junction dot over a terminal, a rail over both.
std::optional<MeterPoint> Meter_Point_At(const Circuit& c, float x, float y, float reach) {
    std::optional<MeterPoint> best;
    float best_d = reach;
    auto consider = [&](const MeterPoint& p, float d) {
        if (d <= best_d) {
            best = p;
            best_d = d;
        }
    };
    for (int k = 1; k <= c.k_top(); ++k) {
        if (!c.k_in_use(k)) continue;
        for (int slot : {1, 3}) {
            float tx = 0, ty = 0;
            if (terminal_xy(c, k, slot == 3, tx, ty))
                consider({MeterPoint::Terminal, k, slot}, Distance(x, y, tx, ty));
        }
    }
    for (int n = 1; n <= c.nd_top(); ++n) {
        float jx = 0, jy = y;
        if (Meter_Point_Xy(c, {MeterPoint::Junction, n}, jx, jy))
            consider({MeterPoint::Junction, n}, Distance(x, y, jx, jy));
    }
    for (int r = 0; r <= 1; ++r)
        if (const LineCtl* rail = c.r.find(r))
            consider({r == 0 ? MeterPoint::LeftRail : MeterPoint::RightRail}, To_Rail(*rail, x, y));
    return best;
}

// Also serves to start afresh with a meter already in hand: both probes are lifted and the mode
// stays.
void Start_Meter(Workbench& w) {
    if (w.running == 0) return;
    MeterTool& m = w.meter;
    m.active = true;
    m.probes = 0;
    m.reading.reset();
    // Push-buttons take no clicks now: no hand over them until the next move finds a point.
    if (w.ui.MousePointer == Pointer::Hand) w.ui.MousePointer = Pointer::Default;
}

void End_Meter(Workbench& w) {
    MeterTool& m = w.meter;
    m.active = false;
    m.probes = 0;
    m.reading.reset();
    if (w.ui.MousePointer == Pointer::Cross) w.ui.MousePointer = Pointer::Default;
}

// Both outcomes set the pointer, so the cross goes away as soon as the mouse leaves a point.
void Meter_Hover(Workbench& w, float x, float y) {
    w.ui.MousePointer = Meter_Point_At(w.c, x, y) ? Pointer::Cross : Pointer::Default;
}

// Choosing the current mode again keeps the reading. Otherwise the old one is dropped, since it
// belongs to the other quantity.
void Set_Meter_Mode(Workbench& w, MeterMode mode) {
    MeterTool& m = w.meter;
    if (m.mode == mode) return;
    m.mode = mode;
    m.reading.reset();
    // Both probes still touch: the other quantity is read between them.
    if (m.active && m.probes == 2) m.reading = Measure(w, m.mode, m.red, m.black);
}

// The probe count runs 0, 1, 2 and then back to 1, so a third click starts a new pair with red. A
// click that finds no point changes nothing.
void Meter_Click(Workbench& w, float x, float y) {
    MeterTool& m = w.meter;
    if (!m.active || w.running == 0) return;
    // On a touch board a fingertip sets the probe down.
    const std::optional<MeterPoint> p =
        Meter_Point_At(w.c, x, y, kMeterReach + w.ed.widen(kMeterReach));
    if (!p) return;
    // py starts at the click's height because a rail point takes its height from it: the probe
    // sits on the rail level with the click.
    float px = x, py = y;
    Meter_Point_Xy(w.c, *p, px, py);
    if (m.probes != 1) {
        m.red = *p;
        m.red_x = px;
        m.red_y = py;
        m.probes = 1;
        m.reading.reset();
        return;
    }
    m.black = *p;
    m.black_x = px;
    m.black_y = py;
    m.probes = 2;
    m.reading = Measure(w, m.mode, m.red, m.black);
}

// The reading was taken under the other supply state, so it goes. The probes stay where they are.
void Toggle_Power(Workbench& w) {
    if (w.running == 0) return;
    Set_Power(w, !w.sim.session.power_off);
    w.meter.reading.reset();
}

void Follow_Run_Meter(Workbench& w) {
    MeterTool& m = w.meter;
    if (w.running == 0 && m.active) End_Meter(w);
    // A probe on a part that is gone touches nothing.
    if (m.probes >= 1 && !Point_Exists(w.c, m.red)) m.probes = 0;
    if (m.probes == 2 && !Point_Exists(w.c, m.black)) m.probes = 1;
}

// Dashes stand for no reading and also for the two kinds without a value, whose reason
// Meter_Hint_Text shows instead. Both functions must test for the same kinds.
std::string Meter_Reading_Text(const Workbench& w) {
    const MeterTool& m = w.meter;
    if (!m.reading || m.reading->kind == MeterReading::Refused ||
        m.reading->kind == MeterReading::NoPoint)
        return "- - -";
    return Reading_Text(*m.reading, w.cur_lang);
}

// A refusal's reason comes before any prompt. With no probe or with both set down the prompt asks
// for red, as that is what the next click places.
std::string Meter_Hint_Text(const Workbench& w) {
    const MeterTool& m = w.meter;
    const int lang = w.cur_lang;
    if (m.reading &&
        (m.reading->kind == MeterReading::Refused || m.reading->kind == MeterReading::NoPoint))
        return Reading_Text(*m.reading, lang);
    if (m.probes == 1) return Meter_Text(MeterText::HintBlack, lang);
    return Meter_Text(MeterText::HintRed, lang);
}

} // namespace veltro
