#pragma once
// Sends the page to a printer or writes it as BMP, PNG, PDF or SVG.

#include <functional>

#include "model/texts.h"
#include "print/page_output.h"

class QPrinter;
class QWidget;

namespace veltro {

class QtPageOutput : public PageOutput {
  public:
    // modal_hook: told +1 and -1 around the system's print dialog, as around
    // the core's message boxes.
    QtPageOutput(Texts texts, QWidget* parent, std::function<void(int)> modal_hook = {})
        : texts_(texts), parent_(parent), modal_hook_(std::move(modal_hook)) {}

    bool printerAvailable() override;
    OutputResult print(const PrintState& page, bool choose) override;
    OutputResult save(const PrintState& page, PageFormat format, int dpi,
                      const std::string& path) override;

    // Prints on a printer already set up (tests give one that writes a PDF),
    // in the layout's orientation.
    static OutputResult printOn(QPrinter& printer, const PrintState& page, const Texts& texts);
    // Shows `printer` to `choose` (the system's print dialog) in the layout's
    // orientation, then prints as it was left there; Cancelled when refused.
    static OutputResult printChosen(QPrinter& printer, const PrintState& page, const Texts& texts,
                                    const std::function<bool(QPrinter&)>& choose);

  private:
    static OutputResult paintOn(QPrinter& printer, const PrintState& page, const Texts& texts);
    Texts texts_;
    QWidget* parent_;
    std::function<void(int)> modal_hook_;
};

} // namespace veltro
