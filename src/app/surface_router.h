#pragma once
// Delivers the drawing's mouse events to the subsystem whose mode the window
// is in: the operator's presses in run mode, the editor's gestures otherwise.

#include "editor/surface_handlers.h"

namespace veltro {

class Workbench;

class SurfaceRouter final : public SurfaceHandlers {
  public:
    explicit SurfaceRouter(Workbench& w) : w_(w) {}

    void k_MouseDown(int Index, int Button, int Shift, float X, float Y) override;
    void k_MouseMove(int Index, int Button, int Shift, float X, float Y) override;
    void k_MouseUp(int Index, int Button, int Shift, float X, float Y) override;
    void k_Click(int Index) override;
    void Label1_Click(int Index) override;
    void label2_Click(int Index) override;
    void plane_MouseDown(int Button, int Shift, float X, float Y) override;
    void plane_MouseMove(int Button, int Shift, float X, float Y) override;
    void plane_MouseUp(int Button, int Shift, float X, float Y) override;
    void Label10_MouseMove(int Index) override;
    void Color_panel_MouseMove() override;
    void Label10_MouseDown(int Index, int Button) override;
    void xref_Click(int j) override;

  private:
    Workbench& w_;
};

// The context menu's Lamp Colour: the colour panel of the lamp the menu's
// right press was on, as a right click on an unmarked lamp opens it, but
// under the pointer where the entry was chosen: the panel closes as soon as
// the pointer moves over the drawing outside it.
void Context_Lamp_Colour(Workbench& w);

} // namespace veltro
