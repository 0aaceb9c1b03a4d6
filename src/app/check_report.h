#pragma once
// The compile as a teacher's checking program sees it: a desktop that records
// message boxes instead of showing them, and the outcome as JSON.

#include <string>
#include <vector>

#include "model/desktop.h"

namespace veltro {

class Workbench;

// A desktop without a window: message boxes are recorded, the save prompt is
// answered No, other questions are cancelled, file dialogs are cancelled and
// nothing is started.
class RecordingDesktop : public Desktop {
  public:
    std::vector<std::string> messages;
    std::vector<std::string> titles; // of messages, one each
    // Of messages, one each: the plain sentence of a fault box ("" for
    // other boxes) and the components it concerns.
    std::vector<std::string> explanations;
    std::vector<std::vector<int>> parts;

    void fault(const FaultBox& box) override;
    // Forgets what was recorded.
    void clear();

    void message(const std::string& text, const std::string& title) override;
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
    void setWorkingFolder(const std::string&) override {}
    std::string nowShortDateTime() override;
    void quit() override;
};

// Starts a run from edit mode as the Run button does; true when the compile
// succeeded and the window is in run mode.
bool Check_Compile(Workbench& w);

// One line of JSON: the file, every message in the order shown, whether the
// compile succeeded, and (after a success) the nets, the ways and the nets of
// every component's ends; the names of all components, the rungs and the
// cross-references in either case; for each message the components it
// concerns and the plain sentence a fault box adds (none given: [] and "").
std::string Check_Report_Json(const Workbench& w, const std::string& file,
                              const std::vector<std::string>& messages, bool ok,
                              const std::vector<std::vector<int>>& message_parts = {},
                              const std::vector<std::string>& explanations = {});

// A list of integers as JSON.
std::string Json_Int_List(const std::vector<int>& values);

// A string as a JSON string literal.
std::string Json_String(const std::string& text);

} // namespace veltro
