#pragma once
// The desktop of a real session: Qt message boxes, file dialogs, QSettings.

#include <QString>
#include <functional>

#include "app/compile_watch.h"
#include "model/desktop.h"

class QDateTime;
class QLocale;
class QWidget;

namespace veltro {

// `when` in the locale's short date-time format, but with ASCII digits and
// English AM/PM, as the save stamp of a circuit file needs; the ISO form
// where the format itself holds what the file's code page cannot.
std::string Stamp_Date_Time(const QLocale& locale, const QDateTime& when);

// The clipboard type of a copied drawing: circuit-file text, which only this
// program reads.
inline constexpr char kCircuitMimeType[] = "application/x-veltro-circuit";

class QtDesktop : public Desktop {
  public:
    // settings_dir: where the settings file lives; empty = the user's own
    // settings store. Tests pass a temporary folder.
    explicit QtDesktop(QString settings_dir = {});

    void setParent(QWidget* parent) { parent_ = parent; }
    // Called when a modal box opens (+1) and closes (-1), so the window can
    // hold back timer ticks and input meanwhile.
    void setModalHook(std::function<void(int)> hook) { modal_hook_ = std::move(hook); }
    // Called just before the program ends, so the window can store its place.
    void setQuitHook(std::function<void()> hook) { quit_hook_ = std::move(hook); }

    // The language of the count shown with a repeated warning.
    void setLanguage(std::function<int()> lang) { lang_ = std::move(lang); }
    // Shows the warnings held back so far, each text once with its count.
    void flushNotes();

    void message(const std::string& text, const std::string& title) override;
    void fault(const FaultBox& box) override;
    void note(const std::string& text, const std::string& title) override;
    int askYesNoCancel(const std::string& text, const std::string& title) override;
    int askChoice(const std::string& text, const std::string& title,
                  const std::vector<std::string>& buttons) override;
    std::optional<std::string> openFileName(const std::string& filter) override;
    std::optional<std::string> saveFileName(const std::string& filter,
                                            const std::string& initialName,
                                            const std::string& suffix) override;
    std::string readSetting(const std::string& app, const std::string& section,
                            const std::string& key) override;
    void writeSetting(const std::string& app, const std::string& section, const std::string& key,
                      const std::string& value) override;
    std::string programFolder() override;
    bool fileExists(const std::string& path) override;
    std::optional<std::string> findProgram(const std::string& name) override;
    bool startProgram(const std::string& path, const std::vector<std::string>& args) override;
    bool openWithDefaultHandler(const std::string& path) override;
    void setWorkingFolder(const std::string& folder) override;
    std::string nowShortDateTime() override;
    void quit() override;
    // The system clipboard, under kCircuitMimeType only (qt_clipboard.cpp).
    void setCircuitClipboard(const std::string& text) override;
    std::optional<std::string> circuitClipboard() override;

  private:
    struct ModalScope;
    QWidget* parent_ = nullptr;
    QString settings_dir_;
    std::function<void(int)> modal_hook_;
    std::function<void()> quit_hook_;
    std::function<int()> lang_;
    MessageGroups notes_;
};

} // namespace veltro
