#pragma once
// How a fault that ends a compile or a run is told: its fixed text and
// title, and the parts of the drawing it concerns. The window outlines those
// parts and adds a plain sentence saying what is wrong and what to do.
// Subsystems below the window call this instead of showing the box
// themselves.

#include <string>
#include <vector>

namespace veltro {

struct FaultParts {
    std::vector<int> components;    // component indices
    std::vector<int> segments;      // wire segments, where no component is concerned
    std::vector<std::string> coils; // coils named by motor slots, found by the window
};

class FaultReport {
  public:
    virtual void Report_Fault(const std::string& text, const std::string& title,
                              const FaultParts& parts) = 0;

  protected:
    ~FaultReport() = default;
};

} // namespace veltro
