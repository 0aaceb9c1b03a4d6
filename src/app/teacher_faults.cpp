#include "app/teacher_faults.h"

#include <algorithm>

#include "app/fault_lesson_texts.h"
#include "app/fault_pick.h"
#include "app/undo_commands.h"
#include "app/workbench.h"
#include "model/fault_lock.h"
#include "sim/diagnosis.h"

namespace veltro {

namespace {

// A change the history keeps as a step of its own.
void Changed(Workbench& w) {
    w.Mark_Changed();
    Record_Gesture_End(w);
}

bool Fits(const Workbench& w, const HiddenFault& f) {
    switch (f.kind) {
    case FaultKind::WireBroken:
        return w.c.line_in_use(f.part);
    case FaultKind::PhaseLost:
        return f.part >= 1 && f.part <= 3;
    default: {
        const auto fitting = Faults_Fitting_Component(w, f.part);
        return std::any_of(fitting.begin(), fitting.end(),
                           [&](const HiddenFault& g) { return g.kind == f.kind; });
    }
    }
}

} // namespace

bool Has_Fault_Password(const Workbench& w) {
    return !w.c.fault_lock.empty();
}

bool Set_Fault_Password(Workbench& w, std::string_view password) {
    if (password.empty()) return false;
    w.c.fault_lock = Make_Fault_Lock(password, New_Lock_Salt());
    Changed(w);
    return true;
}

bool Fault_Password_Opens(const Workbench& w, std::string_view password) {
    return Fault_Lock_Opens(w.c.fault_lock, password);
}

std::optional<std::string> Add_Hidden_Fault(Workbench& w, const HiddenFault& f) {
    // The part was picked on the drawing as it stands; an edit not yet
    // recorded must not carry the new fault along as if it were older.
    Record_Gesture_End(w);
    HiddenFaults& faults = w.c.hidden_faults;
    if (!Fits(w, f) || (f.kind == FaultKind::RelayTime && !(f.seconds >= 0 && f.seconds <= 32767)))
        return Fault_Text(FaultText::NoKindFits, w.cur_lang);
    // A guess names a wire by any of its segments and a button by either of
    // its contacts, so one such fault already hidden there is this one too.
    if (Fault_Named(w.c, f) >= 0) return Fault_Text(FaultText::AlreadyHidden, w.cur_lang);
    if (faults.size() >= kMostHiddenFaults)
        return Fault_Text(FaultText::FaultsFull, w.cur_lang, std::to_string(kMostHiddenFaults));
    faults.push_back(f);
    Changed(w);
    return std::nullopt;
}

bool Remove_Hidden_Fault(Workbench& w, std::size_t index) {
    HiddenFaults& faults = w.c.hidden_faults;
    if (index >= faults.size()) return false;
    faults.erase(faults.begin() + static_cast<std::ptrdiff_t>(index));
    Changed(w);
    return true;
}

} // namespace veltro
