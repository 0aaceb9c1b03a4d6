#pragma once
// A started main window's core state on a fake desktop.

#include <string>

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

// The first component in use with this name and kind; 0 for none.
inline int Named(const Workbench& w, const std::string& name, int type) {
    for (int i = 1; i <= w.c.k_top(); ++i)
        if (w.c.k_in_use(i) && w.c.Label1[i].Caption == name &&
            w.c.k_info[static_cast<std::size_t>(i)].k_type == type)
            return i;
    return 0;
}

} // namespace veltro::test
