#pragma once
// How a fault found inside a run ends it: the window leaves run mode exactly
// as the Stop button would. Subsystems below the window call this instead of
// reaching up for the Run button themselves.

namespace veltro {

class RunExit {
  public:
    virtual void Leave_Run() = 0;

  protected:
    ~RunExit() = default;
};

} // namespace veltro
