/*
 * Writes the drawing's parts list as CSV to a file the user picks, and returns false on a
 * cancelled dialog or a failed write.
 */
#include "app/parts_export.h"

#include <filesystem>

#include "app/workbench.h"
#include "model/circuit_file_io.h"
#include "model/file_reasons.h"
#include "print/parts_list.h"
#include "print/print_texts.h"

namespace veltro {

namespace fs = std::filesystem;

bool Export_Parts_List(Workbench& w) {
    // "motor.trv" offers "motor-parts.csv" beside it; an untitled drawing "parts.csv".
    std::string initial = "parts.csv";
    if (!w.doc.file_path.empty()) {
        const fs::path circuit(w.doc.file_path);
        initial = (circuit.parent_path() / (circuit.stem().string() + "-parts.csv")).string();
    }
    auto chosen = w.desktop.saveFileName("*.csv", initial, "csv");
    // A cancelled dialog and an empty name both end here, without a message and before the list is
    // built.
    if (!chosen || chosen->empty()) return false;
    const std::string text = Parts_List_Csv(Parts_List(w.c, w.motor, w.texts()));
    // Replace_File() returns a reason only on failure; an empty result means the file was written.
    if (auto reason = Replace_File(*chosen, text)) {
        w.desktop.message(
            StringTable::Arg(w.str(kTextCannotSave), {*chosen, Reason_In(*reason, w.cur_lang)}),
            kAppTitle);
        return false;
    }
    return true;
}

} // namespace veltro
