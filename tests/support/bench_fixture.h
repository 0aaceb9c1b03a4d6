#pragma once
// A started main window's core state on a fake desktop.

#include "app/workbench.h"
#include "fake_desktop.h"

namespace veltro::test {

struct Started {
    FakeDesktop desk;
    Workbench w{desk};
    Started() { w.Form_Load(); }
    explicit Started(const std::string& stored_lang) {
        desk.settings["Veltro/Lang/Lang"] = stored_lang;
        w.Form_Load();
    }
};

} // namespace veltro::test
