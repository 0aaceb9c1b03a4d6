/*
 * Keeps three display flags in step with the stored settings and the menu's check marks, and
 * scrolls a picked contact into view. One table ties each layer to its settings key, flag and menu
 * item, so reading, toggling and checking share the same loop or lookup.
 */
#include "app/view_layers.h"

#include <algorithm>
#include <cmath>

#include "app/commands.h"
#include "app/workbench.h"

namespace veltro {

namespace {

constexpr const char* kSettingsApp = "Veltro";
constexpr const char* kSettingsSection = "View";

struct Layer {
    const char* key;
    bool ViewLayers::*flag;
    MenuItem Menus::*item;
};

const Layer& Layer_Of(ViewLayer l) {
    // Indexed by the enum's value, so the rows must keep the order of ViewLayer; a new layer also
    // needs an entry in kAll.
    static const Layer kLayers[] = {
        {"RungNumbers", &ViewLayers::rung_numbers, &Menus::mnuViewRungNumbers},
        {"CrossReferences", &ViewLayers::cross_references, &Menus::mnuViewCrossReferences},
        {"TerminalMarkings", &ViewLayers::terminal_markings, &Menus::mnuViewTerminalMarkings},
    };
    return kLayers[static_cast<int>(l)];
}

constexpr ViewLayer kAll[] = {ViewLayer::RungNumbers, ViewLayer::CrossReferences,
                              ViewLayer::TerminalMarkings};

void Show_Checks(Workbench& w) {
    for (ViewLayer l : kAll)
        (w.ui.menus.*Layer_Of(l).item).Checked = w.ui.layers.*Layer_Of(l).flag;
}

// Scrolls the least that brings the box into view, with a unit to spare.
void Scroll_To(Workbench& w, float left, float top, float width, float height) {
    // With 10 units in view from 0, a box from 12 to 14 scrolls to 5, so that 15 is the far edge.
    // The near edge is tested first and wins when the box does not fit.
    auto first = [](float from, float size, float view, int value) {
        if (view <= 0) return value;
        if (from - 1 < static_cast<float>(value)) return static_cast<int>(std::floor(from - 1));
        if (from + size + 1 > static_cast<float>(value) + view)
            return static_cast<int>(std::ceil(from + size + 1 - view));
        return value;
    };
    HScroll1_Change(w, first(left, width, w.ui.view_width, w.ui.HScroll1.Value));
    VScroll1_Change(w, first(top, height, w.ui.view_height, w.ui.VScroll1.Value));
}

} // namespace

void Read_View_Layers(Workbench& w) {
    for (ViewLayer l : kAll) {
        const std::string v =
            w.desktop.readSetting(kSettingsApp, kSettingsSection, Layer_Of(l).key);
        // Any other text, including an absent value, leaves the flag at its default.
        if (v == "1" || v == "0") w.ui.layers.*Layer_Of(l).flag = v == "1";
    }
    Show_Checks(w);
}

void Toggle_View_Layer(Workbench& w, ViewLayer layer) {
    bool& on = w.ui.layers.*Layer_Of(layer).flag;
    on = !on;
    w.desktop.writeSetting(kSettingsApp, kSettingsSection, Layer_Of(layer).key, on ? "1" : "0");
    Show_Checks(w);
}

void Pick_Contact(Workbench& w, int j) {
    w.ui.layers.highlight_k = j;
    const ImageCtl* img = w.c.k.find(j);
    // The highlight is set even when no image is found; then only the scrolling is skipped.
    if (j && img) Scroll_To(w, img->Left, img->Top, img->Width, img->Height);
}

} // namespace veltro
