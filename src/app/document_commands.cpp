#include "app/document_commands.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/app_texts.h"
#include "app/recent_files.h"
#include "app/run_stop.h"
#include "app/save_over.h"
#include "app/undo_commands.h"
#include "app/workbench.h"
#include "model/circuit_file_apply.h"
#include "model/circuit_file_io.h"
#include "model/circuit_file_reader.h"
#include "model/circuit_file_writer.h"
#include "model/file_reasons.h"
#include "motor/motor_panel.h"
#include "print/print_texts.h"
#include "sim/run_session.h"

namespace veltro {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFilter = "*.trv";
constexpr const char* kExtension = ".trv";

std::string name_of(const std::string& path) {
    return fs::path(path).filename().string();
}

std::string absolute_of(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    return ec ? path : p.string();
}

// The file holds the circuit as edited. A save during a run (closing the
// window) must not keep a contact's countdown under way, so it writes what
// Stop would leave and the run goes on as it was.
std::optional<std::string> Bytes_To_Save(Workbench& w, std::string& bytes) {
    if (w.running == 0) return Write_Circuit_File(w, bytes);
    Circuit& c = w.c;
    std::vector<std::pair<int, std::string>> counting;
    for (int i = 1; i <= c.k_top(); ++i)
        if (c.k_in_use(i) && c.label2.exists(i)) counting.emplace_back(i, c.label2[i].Caption);
    Rest_Countdowns(c);
    auto reason = Write_Circuit_File(w, bytes);
    for (auto& [i, caption] : counting)
        c.label2[i].Caption = std::move(caption);
    return reason;
}

bool Save_To(Workbench& w, const std::string& path) {
    w.doc.save_stamp = Save_Stamp(w.desktop.nowShortDateTime());
    std::string bytes;
    auto reason = Bytes_To_Save(w, bytes);
    if (!reason) reason = Replace_File(path, bytes);
    if (reason) {
        w.desktop.message(
            StringTable::Arg(w.str(kTextCannotSave), {path, Reason_In(*reason, w.cur_lang)}),
            kAppTitle);
        return false;
    }
    Note_On_Disk(w, path, bytes);
    w.doc.working_folder = fs::path(path).parent_path().string();
    w.desktop.setWorkingFolder(w.doc.working_folder);
    // Only a complete file clears the mark.
    FileChanged(w, 0);
    Note_Saved(w);
    return true;
}

bool Save_With_Dialog(Workbench& w) {
    auto chosen = w.desktop.saveFileName(kFilter, w.doc.last_dialog_name, "trv");
    if (!chosen || chosen->empty()) return false;
    // The Open dialog shows *.trv files only.
    if (fs::path(*chosen).extension().empty()) *chosen += kExtension;
    w.doc.last_dialog_name = *chosen;
    if (!Save_To(w, *chosen)) return false;
    w.doc.file_path = *chosen;
    w.doc.file_title = name_of(*chosen);
    w.ui.Caption = kCaptionPrefix + w.doc.file_title;
    Remember_Recent_File(w, absolute_of(*chosen));
    return true;
}

// The slot name labels of the motor diagrams show their placeholders.
void Slot_Labels_To_Placeholders(MotorState& motor) {
    for (std::size_t m = 0; m < motor.slot_labels.size(); ++m) {
        auto& labels = motor.slot_labels[m];
        for (int i = 0; i <= labels.highest(); ++i)
            if (MotorLabel* label = labels.find(i))
                label->Caption = "Empty " + std::to_string(m + 1);
    }
}

// Opened files go to the recent files; a refused one gets its message.
void Show_Open_Result(Workbench& w, const std::optional<std::string>& error) {
    if (error)
        w.desktop.message(*error, kAppTitle);
    else
        Remember_Recent_File(w, w.doc.file_path);
}

} // namespace

// They go on after No, and after Yes only when the save succeeded, so that
// unsaved work is never lost without the user's No.
bool Prompt_Allows(Workbench& w) {
    int a = SaveAndContinue(w);
    if (a == kAnswerCancel) return false;
    if (a == kAnswerYes) return Button_Save(w);
    return true;
}

void FileChanged(Workbench& w, int b) {
    if (b == w.doc.changed) return;
    if (w.doc.changed != 0) {
        w.doc.changed = 0;
        if (!w.ui.Caption.empty() && w.ui.Caption.back() == '*') w.ui.Caption.pop_back();
    } else {
        w.doc.changed = -1;
        w.ui.Caption += "*";
    }
}

int SaveAndContinue(Workbench& w) {
    if (w.doc.changed != -1) return kAnswerNo;
    return w.desktop.askYesNoCancel("Do you want to save changes to \"" + w.doc.file_title + "\"",
                                    kAppTitle);
}

void Button_New(Workbench& w) {
    if (!Prompt_Allows(w)) return;
    Button_New_Continue(w);
}

void Empty_Document(Workbench& w) {
    Circuit& c = w.c;
    // Records that no object owns are cleared too: a reused record must not
    // bring old links with it.
    for (int e = 1; e <= std::min(c.eleman_top, kMaxIndex); ++e)
        c.eleman[static_cast<std::size_t>(e)] = Eleman{};
    c.Reset();
    w.ed.reset();
    w.ed.rung_y_max = 10;
    // A component that followed the cursor had its buttons disabled.
    for (int t = 0; t < 10; ++t)
        w.ui.button(kTbFirstComponent + t).Enabled = true;
    w.ui.button(kTbDelete).Enabled = false;

    w.ed.Combo1.items.clear();
    for (ListCtl& slot : w.motor.M_option.Combo2) {
        slot.items.clear();
        slot.ListIndex = -1;
    }
    Slot_Labels_To_Placeholders(w.motor);
    w.motor.motor_type = 0;
    w.motor.motor_k_label = {"", "", ""};
    Command2_Click(w);
}

void Button_New_Continue(Workbench& w) {
    FileChanged(w, 0);
    w.ui.task_panel.Visible = false; // a lesson's task goes with its drawing
    w.ui.Caption = w.untitled_caption;
    Empty_Document(w);
    w.doc.file_path.clear();
    w.doc.on_disk = {};
    w.doc.file_title = w.str(15);
    Reset_History(w);
}

bool Button_Save(Workbench& w) {
    if (w.doc.file_path.empty()) return Save_With_Dialog(w);
    switch (Ask_Save_Over(w)) {
    case SaveOver::Write:
        return Save_To(w, w.doc.file_path);
    case SaveOver::SaveAs:
        return Save_With_Dialog(w);
    case SaveOver::Cancel:
        break;
    }
    return false;
}

bool Button_Save_As(Workbench& w) {
    return Save_With_Dialog(w);
}

void Button_Open(Workbench& w) {
    if (!Prompt_Allows(w)) return;
    auto chosen = w.desktop.openFileName(kFilter);
    if (!chosen || chosen->empty()) return;
    w.doc.last_dialog_name = *chosen;
    Show_Open_Result(w, Load_Circuit_File(w, *chosen));
}

void Unload_App(Workbench& w) {
    if (!Prompt_Allows(w)) return;
    w.print.Visible = false;
    w.desktop.quit();
}

std::optional<std::string> Load_Circuit_File(Workbench& w, const std::string& path) {
    std::string reason;
    auto bytes = Read_Whole_File(path, reason);
    if (!bytes)
        return App_Text(AppText::CannotOpen, w.cur_lang, path, Reason_In(reason, w.cur_lang) + ".");
    auto error = Load_Circuit_Bytes(w, *bytes, path);
    if (!error) Note_On_Disk(w, w.doc.file_path, *bytes);
    return error;
}

std::optional<std::string> Load_Circuit_Bytes(Workbench& w, std::string_view bytes,
                                              const std::string& path) {
    CircuitFileData d;
    if (auto error = Read_Circuit_Text(bytes, d))
        return App_Text(AppText::CannotOpen, w.cur_lang, path, error->describe(w.cur_lang));
    Button_New_Continue(w);
    w.doc.file_path = absolute_of(path);
    w.doc.file_title = name_of(path);
    w.ui.Caption = kCaptionPrefix + w.doc.file_title;
    Apply_Circuit_Data(w, d);
    if (w.motor.motor_type > 0) Show_Motor(w, true);
    Reset_History(w);
    return std::nullopt;
}

void Open_File_Path(Workbench& w, const std::string& path) {
    if (w.running != 0) return;
    if (!Prompt_Allows(w)) return;
    Show_Open_Result(w, Load_Circuit_File(w, path));
}

} // namespace veltro
