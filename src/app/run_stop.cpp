#include "app/run_stop.h"

#include "app/workbench.h"
#include "compiler/net_numbering.h"
#include "compiler/way_search.h"
#include "editor/editor_commands.h"
#include "editor/editor_texts.h"
#include "model/coil_links.h"
#include "motor/motor_animation.h"
#include "motor/motor_panel.h"
#include "sim/sim_common.h"

namespace veltro {

namespace {

void Lock_Editor(Workbench& w, bool run) {
    // Run stays as the Stop button; after a run Delete waits for a new selection.
    for (int pos = 1; pos <= kToolbarButtons; ++pos)
        w.ui.button(pos).Enabled = !run;
    if (run)
        w.ui.button(kTbRun).Enabled = true;
    else
        w.ui.button(kTbDelete).Enabled = false;
    Menus& m = w.ui.menus;
    m.mnuFile.Enabled = m.mnuHelp.Enabled = m.mnuView.Enabled = !run;
    ToolButton& b = w.ui.button(kTbRun);
    b.Picture = run ? kPicStop : kPicRun;
    b.ToolTipText = w.str(run ? 32 : 30);
    w.motor.M_option.Label8.Enabled = !run;
}

// A run starts with no coil held by hand, and with every contact and motor
// slot of a time relay armed at the relay's full time (a file may hold any
// countdown in a contact's label).
void Prepare_Run_State(Workbench& w) {
    Circuit& c = w.c;
    Rest_Countdowns(c);
    for (int i = 1; i <= c.k_top(); ++i)
        if (c.k_in_use(i) && c.k_info[static_cast<std::size_t>(i)].k_type == kContactor)
            c.k_info[static_cast<std::size_t>(i)].forced = 0;
    const CoilLinks links(c);
    for (std::size_t m = 0; m < 3; ++m) {
        const std::string& slot = w.motor.motor_k_label[m];
        if (const int relay = slot.empty() ? 0 : links.relay_named(slot))
            w.motor.relay_x[m] = sim::Slot_Time(sim::Value_Text(c, relay));
    }
}

void Start(Workbench& w) {
    w.running = -1;
    w.c.outline.clear();
    Prepare_Run_State(w);
    w.comp.halted = false;
    w.ui.Timer1.Enabled = false;
    Deselect(w);
    Lock_Editor(w, true);
    Min_m_option(w);
    Compile1(w);
    if (w.running == -1) Compile2(w);
    if (w.running == -1 && Compile3(w)) w.ui.Timer2.Enabled = w.ui.Timer3.Enabled = true;
}

void Stop(Workbench& w) {
    w.running = 0;
    Stop_Compile(w);
    Lock_Editor(w, false);
    w.ui.Timer1.Enabled = true;
}

void Reset_Components(Circuit& c) {
    for (int i = 1; i <= c.k_top(); ++i) {
        if (!c.k_in_use(i)) continue;
        KInfo& k = c.k_info[static_cast<std::size_t>(i)];
        k.net_a = k.net_b = k.state = k.was_on = 0;
        if (ImageCtl* img = c.k.find(i)) img->Picture = k.k_type;
        if (k.k_type == kLamp) {
            if (ShapeCtl* disc = c.lamp.find(i)) disc->Visible = false;
        }
    }
    Rest_Countdowns(c);
}

} // namespace

void Rest_Countdowns(Circuit& c) {
    // Every contact bearing a time relay's name counts down from the relay's
    // full time again.
    const CoilLinks links(c);
    for (const CoilLinks::Coil& coil : links.coils()) {
        if (!Is_Relay(c.k_info[static_cast<std::size_t>(coil.coil)].k_type) ||
            !c.label2.exists(coil.coil))
            continue;
        for (int j : coil.contacts)
            if (LabelCtl* count = c.label2.find(j)) count->Caption = c.label2[coil.coil].Caption;
    }
}

void Button_Run(Workbench& w) {
    // A wire being drawn is no part of the circuit yet: say so rather than
    // ignore the press.
    if (w.ed.drawing) {
        w.desktop.message(Editor_Text(EditorText::RunWithOpenWire, w.cur_lang), kAppTitle);
        return;
    }
    if (w.running == 0)
        Start(w);
    else
        Stop(w);
    w.motor.motor_step = 40;
}

void Stop_Compile(Workbench& w) {
    CompilerState& cs = w.comp;
    // Every list, not only those below net_count: a short circuit ends the
    // numbering while the net it was filling is not yet counted.
    for (NetList& net : cs.net_k)
        net.comp_count = 0;
    cs.net_count = 0;
    w.ui.Timer2.Enabled = w.ui.Timer3.Enabled = false;
    Circuit& c = w.c;
    for (int s = 1; s <= c.line_top(); ++s) {
        if (!c.line_in_use(s)) continue;
        if (LineCtl* line = c.l.find(s)) {
            line->BorderColor = colors::kBlack;
            line->BorderWidth = 1;
        }
        cs.line_net[static_cast<std::size_t>(s)] = 0;
    }
    Reset_Components(c);
    for (int wi = 0; wi <= cs.way_count && wi <= kLastWaySlot; ++wi) {
        cs.way[static_cast<std::size_t>(wi)].comp_count = 0;
        cs.way[static_cast<std::size_t>(wi)].line_count = 0;
    }
    cs.way_count = 0;
    cs.free_way.clear();
    w.motor.motor_k_state.fill(0);
    Update_Motor(w);
}

} // namespace veltro
