/*
 * Runs the dialogs and menus around hidden faults, for the teacher who sets them and the student
 * who looks for them. The teacher's path goes from the password to the list, to a pick on the
 * drawing, to the choice of a kind and back to the list. The student's goes from the pick to the
 * choice, the judgement and, once the search is over, the report. A finished pick is noticed in
 * sync, which must therefore run after clicks. Several steps are put off with zero timers so that
 * a box opens after the current event has been handled.
 */
#include "app/faults_ui.h"
#include "model/qt_convert.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "app/diagnosis_commands.h"
#include "app/diagnosis_report_dialog.h"
#include "app/fault_lesson_texts.h"
#include "app/fault_pick.h"
#include "app/faults_dialog.h"
#include "app/teacher_faults.h"
#include "app/workbench.h"
#include "model/program_info.h"
#include "sim/run_session.h"

namespace veltro {

namespace {

// Holds back the window's input and clock while a box of ours is open.
struct ModalScope {
    // The hook gets +1 on entry and -1 on exit, and the destructor keeps the two paired on early
    // returns too. Only a reference is held, so the function must outlive the scope.
    explicit ModalScope(const std::function<void(int)>& hook) : hook_(hook) {
        if (hook_) hook_(+1);
    }
    ~ModalScope() {
        if (hook_) hook_(-1);
    }
    const std::function<void(int)>& hook_;
};

} // namespace

FaultsUi::FaultsUi(Workbench& w, Run run, std::function<void()> sync,
                   std::function<void(int)> modal, QMainWindow* window)
    : QObject(window), w_(w), run_(std::move(run)), sync_(std::move(sync)),
      modal_(std::move(modal)), window_(window) {
    faults_ = new QAction(this);
    name_ = new QAction(this);
    give_up_ = new QAction(this);
    connect(faults_, &QAction::triggered, this, [this] { run_([this] { openFaults(); }); });
    connect(name_, &QAction::triggered, this, [this] { run_([this] { Name_The_Fault(w_); }); });
    connect(give_up_, &QAction::triggered, this, [this] {
        run_([this] {
            Give_Up_Diagnosis(w_);
            // Lets the command finish first; the report is modal and would otherwise hold run_
            // open until it is closed.
            QTimer::singleShot(0, this, [this] { showReport(); });
        });
    });
    // Installed on the application, so Escape is seen whichever widget has the focus.
    qApp->installEventFilter(this);
}

// Must be called before the first sync, which sets the title of the menu created here.
void FaultsUi::addMenus(QAction* before, QMenu* run_menu) {
    tools_ = new QMenu(window_);
    window_->menuBar()->insertMenu(before, tools_);
    tools_->addAction(faults_);
    run_menu->addSeparator();
    run_menu->addAction(name_);
    run_menu->addAction(give_up_);
}

void FaultsUi::sync() {
    const int lang = w_.cur_lang;
    // Captions are rewritten only when the language changes; lang_ starts at -1, so the first sync
    // fills them in.
    if (lang != lang_) {
        lang_ = lang;
        tools_->setTitle(q(Fault_Text(FaultText::ToolsMenu, lang)));
        faults_->setText(q(Fault_Text(FaultText::FaultsItem, lang)));
        name_->setText(q(Fault_Text(FaultText::NameFault, lang)));
        give_up_->setText(q(Fault_Text(FaultText::GiveUp, lang)));
    }
    faults_->setEnabled(w_.running == 0 && w_.fault_pick.mode == PickFor::None);
    const bool open = Diagnosis_Open(w_) && w_.fault_pick.mode == PickFor::None;
    name_->setEnabled(open);
    give_up_->setEnabled(open);
    // The choice waits until the click that made it is over.
    if (w_.fault_pick.picked && !offering_) {
        // sync can run again before the timer fires, while picked is still set. The flag keeps a
        // second offer from being queued.
        offering_ = true;
        QTimer::singleShot(0, this, [this] { offerChoices(); });
    }
}

bool FaultsUi::eventFilter(QObject* obj, QEvent* e) {
    if (e->type() == QEvent::KeyPress && w_.fault_pick.mode != PickFor::None &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // Read before the cancel, which resets the mode.
        const bool teacher = w_.fault_pick.mode == PickFor::Teacher;
        run_([this] { Cancel_Fault_Pick(w_); });
        if (teacher && reopen_) QTimer::singleShot(0, this, [this] { showFaults(); });
        return true;
    }
    return QObject::eventFilter(obj, e);
}

void FaultsUi::message(const QString& text) {
    w_.desktop.message(text.toStdString(), kAppTitle);
}

// False means the box was cancelled, and out is then left as it was; an accepted empty text
// returns true. The prompt is a FaultText passed as an int.
bool FaultsUi::askPassword(int prompt, QString& out) {
    ModalScope scope(modal_);
    QInputDialog box(window_);
    box.setWindowTitle(q(Fault_Text(FaultText::FaultsTitle, w_.cur_lang)));
    box.setLabelText(q(Fault_Text(static_cast<FaultText>(prompt), w_.cur_lang)));
    box.setTextEchoMode(QLineEdit::Password);
    if (box.exec() != QDialog::Accepted) return false;
    out = box.textValue();
    return true;
}

// The first time for a file the teacher sets the password, typed twice;
// afterwards it is asked each time.
bool FaultsUi::unlock() {
    const int lang = w_.cur_lang;
    QString typed;
    // One try for each opening: a wrong password ends here and the teacher has to choose the menu
    // item again. Cancelling ends without a message.
    if (Has_Fault_Password(w_)) {
        if (!askPassword(static_cast<int>(FaultText::AskPassword), typed)) return false;
        if (Fault_Password_Opens(w_, typed.toStdString())) return true;
        message(q(Fault_Text(FaultText::WrongPassword, lang)));
        return false;
    }
    QString again;
    if (!askPassword(static_cast<int>(FaultText::NewPassword), typed)) return false;
    // Checked before the repeat is asked for, so an empty password is never stored.
    if (typed.isEmpty()) {
        message(q(Fault_Text(FaultText::PasswordEmpty, lang)));
        return false;
    }
    if (!askPassword(static_cast<int>(FaultText::RepeatPassword), again)) return false;
    if (again != typed) {
        message(q(Fault_Text(FaultText::PasswordsDiffer, lang)));
        return false;
    }
    Set_Fault_Password(w_, typed.toStdString());
    sync_();
    return true;
}

void FaultsUi::openFaults() {
    if (w_.running != 0) return;
    if (!unlock()) return;
    // The list opens once the menu's event is done.
    QTimer::singleShot(0, this, [this] { showFaults(); });
}

void FaultsUi::showFaults() {
    // Cleared on each opening; only Add sets it again, so a plain close does not bring the list
    // back.
    reopen_ = false;
    int result = 0;
    {
        // The inner block ends the scope before the pick starts, because the window has to receive
        // the click on the drawing.
        ModalScope scope(modal_);
        FaultsDialog dialog(w_, sync_, window_);
        result = dialog.exec();
    }
    if (result != FaultsDialog::AddChosen) return;
    reopen_ = true;
    Start_Fault_Pick(w_, PickFor::Teacher);
    sync_();
}

int FaultsUi::choose(const std::vector<HiddenFault>& choices) {
    QStringList captions;
    // A time relay's choice has no time yet, and Fault_Caption would show it as running out after
    // 0 s. It gets the part and the kind instead.
    for (const HiddenFault& f : choices)
        captions << q(f.kind == FaultKind::RelayTime
                          ? Fault_Part_Caption(w_.c, f, w_.cur_lang) + ": " +
                                Fault_Kind_Caption(f.kind, w_.cur_lang)
                          : Fault_Caption(w_.c, f, w_.cur_lang));
    ModalScope scope(modal_);
    if (chooser_) return chooser_(captions);
    QMenu menu(window_);
    QAction* title = menu.addAction(q(Fault_Text(FaultText::ChooseKind, w_.cur_lang)));
    title->setEnabled(false);
    menu.addSeparator();
    std::vector<QAction*> actions;
    for (const QString& c : captions)
        actions.push_back(menu.addAction(c));
    QAction* picked = menu.exec(QCursor::pos());
    // A dismissed menu returns null, which matches no action, so the result is -1. Captions follow
    // the order of choices, so the index fits both.
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (actions[i] == picked) return static_cast<int>(i);
    return -1;
}

void FaultsUi::offerChoices() {
    offering_ = false;
    // Taken before Take_Fault_Choices, which resets it.
    const PickFor by = w_.fault_pick.picked_for;
    const std::vector<HiddenFault> choices = Take_Fault_Choices(w_);
    const bool teacher = by == PickFor::Teacher;
    if (choices.empty()) {
        message(q(Fault_Text(FaultText::NoKindFits, w_.cur_lang)));
    } else if (const int n = choose(choices); n >= 0) {
        const HiddenFault f = choices[static_cast<std::size_t>(n)];
        if (teacher)
            teacherChose(f);
        else
            studentChose(f);
        // Both handlers sync for themselves. An empty list or a dismissed menu goes on below: the
        // teacher returns to the list, and for the student nothing is judged.
        return;
    }
    sync_();
    if (teacher && reopen_) showFaults();
}

void FaultsUi::teacherChose(HiddenFault f) {
    if (f.kind == FaultKind::RelayTime) {
        bool ok = false;
        {
            ModalScope scope(modal_);
            const std::string name = Fault_Part_Caption(w_.c, f, w_.cur_lang);
            // Starts at 1 second and accepts 0 to 32767 with one decimal.
            f.seconds = QInputDialog::getDouble(
                window_, q(Fault_Text(FaultText::FaultsTitle, w_.cur_lang)),
                q(Fault_Text(FaultText::RelaySeconds, w_.cur_lang, name)), 1, 0, 32767, 1, &ok);
        }
        if (!ok) {
            showFaults();
            return;
        }
    }
    // A refusal is explained in a message, and the list opens again either way.
    if (auto refusal = Add_Hidden_Fault(w_, f)) message(q(*refusal));
    sync_();
    showFaults();
}

void FaultsUi::studentChose(const HiddenFault& f) {
    // True once the search is over; until then the student can start another pick from the Run
    // menu.
    const bool over = Judge_Named_Fault(w_, f);
    sync_();
    if (over) showReport();
}

void FaultsUi::showReport() {
    QStringList lines;
    // The lines are collected before the modal scope opens, and the dialog gets them as finished
    // text.
    for (const std::string& l : Diagnosis_Report(w_))
        lines << q(l);
    ModalScope scope(modal_);
    DiagnosisReportDialog report(lines, w_.cur_lang, window_);
    report.exec();
}

} // namespace veltro
