#pragma once
// Marks the open document as holding unsaved changes, for the subsystems
// that change what the circuit file stores but do not own the document.

namespace veltro {

class ChangeMark {
  public:
    virtual void Mark_Changed() = 0;

  protected:
    ~ChangeMark() = default;
};

} // namespace veltro
