/*
 * Decides whether a save may go straight over the document's file, by comparing the mark noted
 * when it was last read or written with one taken from the disk now.
 */
#include "app/save_over.h"

#include "app/app_texts.h"
#include "app/workbench.h"
#include "model/disk_mark.h"

namespace veltro {

SaveOver Ask_Save_Over(Workbench& w) {
    const DocumentState& doc = w.doc;
    if (doc.on_disk.path != doc.file_path) return SaveOver::Write;
    auto now = Disk_Mark_Now(doc.file_path);
    if (!now || *now == doc.on_disk) return SaveOver::Write;
    const int lang = w.cur_lang;
    const int a = w.desktop.askChoice(
        App_Text(AppText::ChangedOnDisk, lang, doc.file_title), kAppTitle,
        {App_Text(AppText::Overwrite, lang), App_Text(AppText::SaveAsButton, lang), w.str(55)});
    // Any answer but the first two buttons counts as Cancel.
    return a == 0 ? SaveOver::Write : a == 1 ? SaveOver::SaveAs : SaveOver::Cancel;
}

void Note_On_Disk(Workbench& w, const std::string& path, std::string_view bytes) {
    w.doc.on_disk = Disk_Mark(path, bytes);
}

} // namespace veltro
