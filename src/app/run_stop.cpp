#include "app/run_stop.h"

#include "app/workbench.h"
#include "compiler/net_numbering.h"
#include "compiler/way_search.h"
#include "editor/editor_commands.h"
#include "editor/editor_texts.h"
#include "editor/paste.h"
#include "motor/motor_panel.h"
#include "sim/run_session.h"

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

void Start(Workbench& w) {
    Close_Property_Editors(w);
    w.running = -1;
    w.run_drawing = w.history.shown_id();
    w.c.outline.clear();
    Prepare_Run(w);
    w.comp.halted = false;
    w.ui.Timer1.Enabled = false;
    Deselect(w);
    Lock_Editor(w, true);
    Min_m_option(w);
    Compile1(w);
    if (w.running == -1) Compile2(w);
    if (w.running == -1 && Compile3(w)) {
        w.ui.Timer2.Enabled = w.ui.Timer3.Enabled = true;
        Begin_Run(w);
    }
}

void Stop(Workbench& w) {
    Hide_Why(w);
    End_Meter(w);
    w.running = 0;
    Stop_Compile(w);
    Lock_Editor(w, false);
    w.ui.Timer1.Enabled = true;
}

} // namespace

void Button_Run(Workbench& w) {
    // A wire being drawn is no part of the circuit yet: say so rather than
    // ignore the press.
    if (w.ed.drawing) {
        w.desktop.message(Editor_Text(EditorText::RunWithOpenWire, w.cur_lang), kAppTitle);
        return;
    }
    // A pasted group still following the pointer is not set down by a run.
    Paste_Abandon(w);
    w.c.focus_ring = 0; // the keyboard starts each run from the first component
    if (w.running == 0)
        Start(w);
    else
        Stop(w);
    w.motor.motor_step = 40;
}

void Stop_Compile(Workbench& w) {
    // No tick may see a half-reset circuit.
    w.ui.Timer2.Enabled = w.ui.Timer3.Enabled = false;
    End_Run(w);
}

} // namespace veltro
