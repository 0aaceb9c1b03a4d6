/*
 * Sets up the state of the main window and answers the calls that the compiler, the editor and the
 * motor panel make back to it. The constructor prepares the toolbar and scroll bars; Form_Load
 * then loads texts and stored settings and brings the document, drawing, editor, motor panel and
 * history to their starting state. Report_Fault turns a fault's parts into an outline on the
 * circuit and a box on the desktop. The motor slot methods keep the panel's choices in step with
 * the coil list.
 */
#include "app/workbench.h"
#include "app/view_layers.h"

#include <algorithm>

#include "app/document_commands.h"
#include "app/fault_explanations.h"
#include "app/language.h"
#include "app/recent_files.h"
#include "app/run_stop.h"
#include "app/undo_commands.h"
#include "motor/motor_panel.h"
#include "sim/run_session.h"

namespace veltro {

namespace {

void Build_Toolbar(UiState& ui) {
    for (int pos : {1, 6, 17, 19, 21})
        ui.button(pos).Separator = true;
    ui.button(kTbNew).Picture = kPicNew;
    ui.button(kTbOpen).Picture = kPicOpen;
    ui.button(kTbSave).Picture = kPicSave;
    ui.button(kTbPrint).Picture = kPicPrint;
    // Buttons and pictures are both counted from t - 1, so the ten component pictures must follow
    // each other in the order of their buttons.
    for (int t = 1; t <= 10; ++t)
        ui.button(kTbFirstComponent + t - 1).Picture = kPicFirstComponent + t - 1;
    ui.button(kTbDelete).Picture = kPicDelete;
    ui.button(kTbRun).Picture = kPicRun;
    ui.button(kTbMotor).Picture = kPicMotor;
    ui.tbUndo.Picture = kPicUndo;
    ui.tbRedo.Picture = kPicRedo;
    ui.tbUndo.Enabled = ui.tbRedo.Enabled = false;
}

} // namespace

Workbench::Workbench(Desktop& d) : desktop(d) {
    Build_Toolbar(ui);
    ui.HScroll1.SmallChange = ui.VScroll1.SmallChange = 1;
    ui.HScroll1.LargeChange = ui.VScroll1.LargeChange = 5;
    ui.menus.mnuHelpLangSel[0].Checked = true;
}

void Workbench::Form_Load() {
    // The title and caption set below depend on the current language, so the texts are filled and
    // the stored language is applied first.
    strings.Fill();
    pChangeLang(*this, Read_Stored_Lang(*this));
    Read_View_Layers(*this);
    Read_Recent_Files(*this);
    doc.file_path.clear();
    doc.file_title = str(15);
    ui.Caption = untitled_caption;
    print.pr_layout_Visible = false;
    print.pic_Visible = false;
    ui.plane_left = ui.plane_top = 0;
    ui.plane_width = ui.plane_height = 100;

    // Entry 0 of the component, junction and segment tables is set up hidden here; the drawing's
    // own components are counted from 1.
    ImageCtl& k0 = c.k[0];
    k0.Left = k0.Top = 0;
    k0.Width = k0.Height = 2;
    k0.Visible = false;
    ed.hit_tol = 0.35f;
    c.dot = ShapeCtl{};
    c.dot.Width = c.dot.Height = 0.7f;
    c.dot.Visible = false;
    ShapeCtl& marker = c.nd[0];
    marker.Left = marker.Top = 0;
    marker.Width = marker.Height = 0.6f;
    marker.Visible = false;
    c.l[0].Visible = false;
    ed.drawing = 0;
    ed.placing_k = 0;
    ui.Timer1.Enabled = true;
    c.Place_Rails();
    c.Shape1.Visible = false;
    ed.rung_y_max = 10;
    ed.Text1.Visible = ed.Text2.Visible = ed.Combo1.Visible = false;
    c.lamp[0].Visible = false;
    ui.button(kTbDelete).Enabled = false;
    c.eleman_top = 0;
    ui.Timer2.Enabled = ui.Timer3.Enabled = false;
    motor.M_option.Visible = false;
    motor.motor_type = 0;
    ed.Color_panel.Visible = false;
    // The undo controls are brought in line after the history has been reset, since they depend on
    // it.
    Reset_History(*this);
    Sync_Undo_Controls(*this);
}

void Workbench::Leave_Run() {
    // Button_Run also starts a run, so outside run mode this must do nothing.
    if (running == -1) Button_Run(*this);
}

// Compile_Fault calls this before Leave_Run, so for a fault inside a run running is still -1 here
// and the fault gets into the run's record. Parts that are not in use are dropped, and the box is
// shown even if none remain.
void Workbench::Report_Fault(const std::string& text, const std::string& title,
                             const FaultParts& parts) {
    FaultOutline& o = c.outline;
    why = {}; // the fault's parts replace what the note outlined
    o.clear();
    FaultContext about;
    // A damaged file's way may name an index that holds no component.
    for (int i : parts.components) {
        if (!c.k_in_use(i)) continue;
        o.components.push_back(i);
        about.subjects.push_back(Fault_Subject(c, i, cur_lang));
    }
    for (int s : parts.segments)
        if (c.line_in_use(s)) o.segments.push_back(s);
    // A motor slot names its coil; the box names the slot's choice even
    // when no coil bears it.
    for (const std::string& name : parts.coils) {
        about.subjects.push_back(name);
        // Only the first coil with the name is outlined, and an empty name matches none.
        for (int i = 1; i <= c.k_top(); ++i)
            if (c.k_in_use(i) && Is_Coil(c.k_info[static_cast<std::size_t>(i)].k_type) &&
                !name.empty() && c.Label1.exists(i) && c.Label1[i].Caption == name) {
                // The coil may already be among the fault's components and must not be listed
                // twice.
                if (std::find(o.components.begin(), o.components.end(), i) == o.components.end())
                    o.components.push_back(i);
                break;
            }
    }
    // The fault counts as one on a wire only if segments are outlined and no component is.
    about.on_wire = o.components.empty() && !o.segments.empty();
    if (!o.components.empty()) {
        // The first outlined component alone decides this: it counts as unwired when both its nets
        // are 0.
        const KInfo& k = c.k_info[static_cast<std::size_t>(o.components.front())];
        about.unwired = k.net_a == 0 && k.net_b == 0;
    }
    // Goes up with every report, even when the same parts are outlined again or none are.
    ++o.shown;
    // Inside a run, the fault is the last thing the run's record tells.
    if (running == -1) Note_Fault(*this, text);
    desktop.fault({text, title, Fault_Explanation(text, about, cur_lang), o.components});
}

void Workbench::Mark_Changed() {
    FileChanged(*this, -1);
}

void Workbench::Rename_Motor_Slots(const std::string& old_name, const std::string& new_name) {
    // Several slots may hold the same coil, so the loop does not stop at the first match.
    for (std::string& slot : motor.motor_k_label)
        if (slot == old_name) slot = new_name;
}

void Workbench::Motor_Slots_Follow_Coil_List() {
    // Slot list 0 is shown whenever the panel shows a circuit.
    if (motor.M_option.Combo2[0].Visible) Set_Motor_Combo(*this);
}

void Workbench::Motor_Slots_Drop_Coil(int position) {
    if (!motor.M_option.Visible) return;
    for (ListCtl& list : motor.M_option.Combo2) {
        // The lists may differ in length, so the position is checked against each one.
        if (position < 0 || position >= static_cast<int>(list.items.size())) continue;
        // Later entries move up by one, so a choice behind the removed entry moves with them: with
        // position 1 removed, ListIndex 3 becomes 2 and still means the same name.
        list.items.erase(list.items.begin() + position);
        // The choice stays on its name; the removed name is no choice.
        if (list.ListIndex == position)
            list.ListIndex = -1;
        else if (list.ListIndex > position)
            --list.ListIndex;
    }
    // Runs once after all lists are adjusted, and is the same step that Motor_Ok takes.
    Command1_Click(*this);
}

void Workbench::Motor_Ok() {
    Command1_Click(*this);
}

} // namespace veltro
