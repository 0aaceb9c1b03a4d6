/*
 * Picks the one message the status line shows, the first that applies: a fault being picked, a
 * wire left open in edit mode, a replayed moment, then the run's own status.
 */
#include "app/status_line.h"

#include "app/app_texts.h"
#include "app/fault_lesson_texts.h"
#include "app/run_panel.h"
#include "app/workbench.h"
#include "editor/editor_texts.h"
#include "sim/run_texts.h"

namespace veltro {

std::string Status_Line(const Workbench& w) {
    if (w.fault_pick.mode != PickFor::None)
        return Fault_Text(w.fault_pick.mode == PickFor::Teacher ? FaultText::PickTeacher
                                                                : FaultText::PickStudent,
                          w.cur_lang);
    // An open wire looks finished but joins nothing at its far end.
    if (w.running == 0 && w.ed.drawing != 0 && w.ed.wire_open)
        return Editor_Text(EditorText::WireOpen, w.cur_lang);
    const RunReplay& replay = w.sim.session.replay;
    if (replay.shown)
        return App_Text(AppText::ReplayStatus, w.cur_lang, Run_Time_Text(replay.tick, w.cur_lang));
    // Outside a live run this is an empty string, so the line goes blank.
    return Run_Status(w);
}

} // namespace veltro
