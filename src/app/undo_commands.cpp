#include "app/undo_commands.h"

#include "app/document_commands.h"
#include "app/drawing_key.h"
#include "app/workbench.h"
#include "editor/selection.h"
#include "model/circuit_file_apply.h"
#include "model/circuit_file_capture.h"
#include "model/circuit_file_check.h"
#include "model/circuit_file_writer.h"
#include "model/fault_carry.h"
#include "motor/motor_panel.h"

namespace veltro {

CircuitFileData Snapshot_Data(Workbench& w) {
    std::string no_stamp;
    FileContents f = w;
    const FileContents contents{f.c,          f.coil_names, f.rung_y_max,    f.motor_type,
                                f.panel_left, f.panel_top,  f.motor_k_label, no_stamp};
    CircuitFileData d;
    Capture_Circuit_Data(contents, d);
    return d;
}

std::string Snapshot_Text(Workbench& w) {
    return Write_Circuit_Data(Snapshot_Data(w));
}

bool Gesture_Open(const Workbench& w) {
    return w.running != 0 || w.ed.drawing != 0 || w.ed.placing_k != 0 || w.ed.buttons_held != 0;
}

namespace {

// A step when what the file holds changed. A state that differs only in
// which indices hold the drawing (a click with a jitter on a wired
// component adds stubs and hinges and merges them again) is none, and the
// steps ahead stay.
bool Checkpoint(Workbench& w) {
    CircuitFileData now = Snapshot_Data(w);
    const CircuitFileData& shown = w.history.shown();
    if (now == shown) return false;
    // The faults follow their parts into the indices that hold them now, or
    // go with them in this same step.
    const bool faults = !now.faults.empty() || !shown.faults.empty();
    if (faults) {
        now.faults = Carry_Faults(now.faults, shown, now);
        w.c.hidden_faults = now.faults;
    }
    if (Same_Drawing_Apart_From_Faults(now, shown) &&
        (!faults || Carry_Faults(shown.faults, shown, now) == now.faults)) {
        if (w.history.at_saved()) FileChanged(w, 0);
        // The next gesture's faults are told by the indices shown now.
        w.history.restate(std::move(now));
        return false;
    }
    return w.history.checkpoint(std::move(now));
}

} // namespace

bool Record_Gesture_End(Workbench& w) {
    if (Gesture_Open(w)) return false;
    return Checkpoint(w);
}

void Reset_History(Workbench& w) {
    w.history.clear(Snapshot_Data(w), w.doc.changed == 0);
}

void Note_Saved(Workbench& w) {
    if (Gesture_Open(w)) {
        // What was written is no state the history holds.
        w.history.forget_saved();
        return;
    }
    Checkpoint(w);
    w.history.mark_saved();
}

namespace {

void Restore(Workbench& w, const CircuitFileData& d) {
    // A state whose file would not open (damaged tables) is not put back.
    if (d.coil_names.size() > static_cast<std::size_t>(kMaxComponents) || Check_Circuit_Data(d))
        return;
    const bool panel_shown = w.motor.M_option.Visible;
    const std::string stamp = w.doc.save_stamp;
    Empty_Document(w);
    Apply_Circuit_Data(w, d);
    w.doc.save_stamp = stamp;
    if (w.motor.motor_type > 0 && panel_shown) Show_Motor(w, true);
    FileChanged(w, w.history.at_saved() ? 0 : -1);
}

} // namespace

void Edit_Undo(Workbench& w) {
    if (Gesture_Open(w)) return;
    Record_Gesture_End(w);
    if (const CircuitFileData* d = w.history.undo()) Restore(w, *d);
}

void Edit_Redo(Workbench& w) {
    if (Gesture_Open(w)) return;
    if (Record_Gesture_End(w)) return; // a new step drops the ones ahead
    if (const CircuitFileData* d = w.history.redo()) Restore(w, *d);
}

void Sync_Undo_Controls(Workbench& w) {
    const bool idle = !Gesture_Open(w);
    Menus& m = w.ui.menus;
    m.mnuEdit.Enabled = w.running == 0;
    m.mnuEditUndo.Enabled = w.ui.tbUndo.Enabled = idle && w.history.can_undo();
    m.mnuEditRedo.Enabled = w.ui.tbRedo.Enabled = idle && w.history.can_redo();
    // Copy, Cut and Duplicate take the marks; a paste waits for the gesture under way.
    const bool marks = idle && Selection_On(w);
    m.mnuEditCut.Enabled = m.mnuEditCopy.Enabled = m.mnuEditDuplicate.Enabled = marks;
    m.mnuEditPaste.Enabled = idle;
}

} // namespace veltro
