/*
 * Keeps the unsaved-changes flag and the caption's trailing asterisk in step: both change
 * together, and a call that names the present state does nothing, so repeated calls add no second
 * star.
 */
#include "model/document.h"

#include "app/workbench.h"

namespace veltro {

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

int SaveAndContinue(Workbench&) { return kAnswerNo; }
void Button_New(Workbench&) {}
void Button_New_Continue(Workbench&) {}
void Button_Save(Workbench&) {}
void Button_Open(Workbench&) {}
void Unload_App(Workbench& w) { w.desktop.quit(); }

} // namespace veltro
