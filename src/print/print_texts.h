#pragma once
// Numbers of the print dialog's texts in the string table.

namespace veltro {

enum PrintText : int {
    kTextPreviewCaption = 34, // "Print Preview"
    kTextControlTitle = 35,   // "Comman Circuit"
    kTextMotorTitle = 36,     // "Motor Circuit"
    kTextPrint = 37,
    kTextSaveBmp = 38,
    kTextClose = 39,
    kTextLandscape = 40,
    kTextPortrait = 41,
    // Our own, beyond the old table.
    kTextCannotPrint = 100, // "Cannot print: %1"
    kTextCannotSave = 101,  // "Cannot save "%1": %2."
    kTextNoPrinter = 102,   // offers the PDF file instead
    kTextPrintChoose = 103, // the button that opens the system's print dialog
    kTextPrintChooseTip = 104,
    kTextExport = 105, // the button with the other formats
    kTextExportTip = 106,
    kTextExportPdf = 107,
    kTextExportPng = 108, // "%1" is the resolution in dots per inch
    kTextExportSvg = 109,
    kTextPrinterRefused = 110, // "%1" is the printer's name
    kTextNoPrinterSetUp = 111, // a reason: no printer at all
    kTextIsFolder = 112,       // a reason: the name is a folder's
};

} // namespace veltro
