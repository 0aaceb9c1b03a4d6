/*
 * Keeps the fixed table of example lessons, copies its titles into the Examples menu and opens a
 * chosen one. Position in the table is the shared key: menu item i, its title and the index passed
 * to Open_Lesson all mean entry i. Opening finds the shipped file, settles unsaved changes, loads
 * the circuit and then clears its path so that it counts as untitled. A lesson's kind is not
 * stored but read from its file name.
 */
#include "app/lessons.h"

#include <string_view>

#include "app/app_texts.h"
#include "app/document_commands.h"
#include "app/lesson_tasks.h"
#include "app/shipped_files.h"
#include "app/workbench.h"

namespace veltro {

namespace {

// The order here is the menu order, and each file name decides the lesson's kind, so renaming an
// entry can change how it is treated.
constexpr Lesson kLessons[] = {
    {"seal-in.trv",
     {"Seal-in circuit with stop, start and lamp",
      "Start-stop butonlu, sinyal lambalı mühürleme devresi"}},
    {"motor-direct-on-line.trv",
     {"Direct-on-line motor start with pilot lamp",
      "Motora sinyal lambalı doğrudan (direkt) yol verme"}},
    {"jog-and-run.trv", {"Jogging and continuous run", "Kesik ve sürekli çalıştırma"}},
    {"two-places.trv", {"Control from two places", "İki yerden kumanda"}},
    {"reversing-interlock.trv",
     {"Reversing with electrical interlock", "Elektriksel kilitlemeli yön değiştirme"}},
    {"star-delta.trv",
     {"Star-delta starting with an on-delay relay", "Zaman röleli yıldız-üçgen yol verme"}},
    {"on-delay-lamp.trv", {"Lamp with switch-on delay", "Çekmede gecikmeli lamba"}},
    {"off-delay-lamp.trv",
     {"Lamp with switch-off delay (inverse relay)", "Düşmede gecikmeli lamba (ters zaman rölesi)"}},
    {"motor-sequence.trv", {"Two motors started in sequence", "Sırayla çalışan iki motor"}},
    {"limit-switch.trv", {"A limit switch stops the motion", "Sınır anahtarı hareketi durdurur"}},
    {"short-circuit-error.trv",
     {"Fault: a lamp with both ends on one rail", "Hata: iki ucu da aynı baraya bağlı lamba"}},
    {"no-name-error.trv", {"Fault: a component without a name", "Hata: adı verilmemiş eleman"}},
    {"unwired-contact-error.trv",
     {"Fault: a contact wired on one side only", "Hata: tek ucu bağlı kontak"}},
    {"reversing-no-interlock-error.trv",
     {"Fault: reversing without interlock", "Hata: kilitlemesiz yön değiştirme"}},
    {"fault-seal-in.trv", {"Fault-finding: the seal-in circuit", "Arıza bulma: mühürleme devresi"}},
    {"fault-reversing.trv",
     {"Fault-finding: reversing with interlock", "Arıza bulma: kilitlemeli yön değiştirme"}},
    {"fault-star-delta.trv",
     {"Fault-finding: star-delta starting", "Arıza bulma: yıldız-üçgen yol verme"}},
    {"fault-off-delay-lamp.trv",
     {"Fault-finding: lamp with switch-off delay", "Arıza bulma: düşmede gecikmeli lamba"}},
};

std::string Not_Found(const Workbench& w, const Lesson& lesson) {
    // The message names the first two folders, so the list must hold at least two.
    auto places = Shipped_Folders(w.desktop, kLessonFolder);
    return App_Text(AppText::LessonNotFound, w.cur_lang, lesson.file, places[0] + ", " + places[1]);
}

} // namespace

LessonKind Lesson_Kind(const Lesson& lesson) {
    const std::string_view file = lesson.file;
    // The suffix is tested first, so a name with both marks counts as an error lesson.
    // "fault-seal-in.trv" has only the prefix and is fault-finding; "seal-in.trv" has neither and
    // is a working circuit.
    if (file.ends_with("-error.trv")) return LessonKind::ErrorMessage;
    if (file.starts_with("fault-")) return LessonKind::FaultFinding;
    return LessonKind::Working;
}

std::span<const Lesson> Lessons() {
    return kLessons;
}

void Set_Lesson_Captions(Workbench& w, int lang) {
    Menus& m = w.ui.menus;
    m.mnuFileExamples.Caption = App_Text(AppText::ExamplesMenu, lang);
    m.mnuFileExample.resize(std::size(kLessons));
    // Language 1 picks the Turkish title; every other value falls back to English.
    for (std::size_t i = 0; i < std::size(kLessons); ++i)
        m.mnuFileExample[i].Caption = kLessons[i].title[lang == 1 ? 1 : 0];
}

void Open_Lesson(Workbench& w, int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kLessons))) return;
    if (w.running != 0 || !w.ui.menus.mnuFile.Enabled) return;
    const Lesson& lesson = kLessons[index];
    // The file is looked for before the question about unsaved changes, so nobody has to answer it
    // for a lesson that is missing.
    auto path = Find_Shipped_File(w.desktop, kLessonFolder, lesson.file);
    if (!path) {
        w.desktop.message(Not_Found(w, lesson), kAppTitle);
        return;
    }
    // Must come before the load, which replaces the circuit the question is about.
    if (!Prompt_Allows(w)) return;
    if (auto error = Load_Circuit_File(w, *path)) {
        w.desktop.message(*error, kAppTitle);
        return;
    }
    // Untitled: Save asks for a name, offering the lesson's, in the user's folder.
    w.doc.file_path.clear();
    w.doc.file_title = w.str(15);
    w.ui.Caption = w.untitled_caption;
    w.doc.last_dialog_name = lesson.file;
    Show_Lesson_Task(w, lesson.file, lesson.title);
}

} // namespace veltro
