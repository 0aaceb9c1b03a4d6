#pragma once
// The handlers of the drawing surface, the component images and their
// labels, as the view delivers mouse events to them. Positions on the surface
// are grid units; positions inside a component image are twips from its
// top-left corner. The window decides what each event does in edit and in
// run mode.

namespace veltro {

class SurfaceHandlers {
  public:
    virtual void k_MouseDown(int Index, int Button, int Shift, float X, float Y) = 0;
    virtual void k_MouseMove(int Index, int Button, int Shift, float X, float Y) = 0;
    virtual void k_MouseUp(int Index, int Button, int Shift, float X, float Y) = 0;
    virtual void k_Click(int Index) = 0;
    virtual void Label1_Click(int Index) = 0;
    virtual void label2_Click(int Index) = 0;
    virtual void plane_MouseDown(int Button, int Shift, float X, float Y) = 0;
    virtual void plane_MouseMove(int Button, int Shift, float X, float Y) = 0;
    virtual void plane_MouseUp(int Button, int Shift, float X, float Y) = 0;
    // The lamp colour panel: over row Index, over the panel outside the
    // rows, and a press on row Index.
    virtual void Label10_MouseMove(int Index) = 0;
    virtual void Color_panel_MouseMove() = 0;
    virtual void Label10_MouseDown(int Index, int Button) = 0;
    // A click on contact j's entry in a coil's cross-reference.
    virtual void xref_Click(int j) = 0;

  protected:
    ~SurfaceHandlers() = default;
};

} // namespace veltro
