#pragma once
// The one door through which the core reaches the desktop: anything that must
// block (message boxes, prompts, file dialogs) or reach outside the program
// (settings, other programs, the clock). QtDesktop implements it; tests use a
// scripted fake.

#include <optional>
#include <string>
#include <vector>

namespace veltro {

// A fault box: the fixed text and title, the plain sentence added in the
// interface language, and the components it concerns.
struct FaultBox {
    std::string text, title, explanation;
    std::vector<int> parts;
};

// Answers of the save prompt, with the values the document commands compare.
enum : int { kAnswerYes = 6, kAnswerNo = 7, kAnswerCancel = 2 };

class Desktop {
  public:
    virtual ~Desktop() = default;

    // A modal box with an OK button.
    virtual void message(const std::string& text, const std::string& title) = 0;
    // A fault that ended a compile or a run; a desktop without its own way
    // of showing the explanation shows the fixed text alone.
    virtual void fault(const FaultBox& box) { message(box.text, box.title); }
    // A warning that lets the work go on, and may come many times over: a
    // desktop with a screen may show the repeats of one text once, with
    // their number.
    virtual void note(const std::string& text, const std::string& title) { message(text, title); }
    // A modal Yes/No/Cancel box with an information icon; returns kAnswer*.
    virtual int askYesNoCancel(const std::string& text, const std::string& title) = 0;
    // A modal box with a warning icon and the buttons given, left to right;
    // returns the index of the one chosen, and the last one's when the box is
    // closed another way (Escape), so the last button should be Cancel.
    virtual int askChoice(const std::string& text, const std::string& title,
                          const std::vector<std::string>& buttons) = 0;

    // File dialogs; nullopt when the user cancels. `filter` is a glob such as "*.trv".
    virtual std::optional<std::string> openFileName(const std::string& filter) = 0;
    // `suffix` (without the dot) is added to a name typed without an
    // extension before the dialog asks about overwriting; "" adds nothing.
    virtual std::optional<std::string> saveFileName(const std::string& filter,
                                                    const std::string& initialName,
                                                    const std::string& suffix) = 0;

    // The per-user settings store; "" when the key is absent.
    virtual std::string readSetting(const std::string& app, const std::string& section,
                                    const std::string& key) = 0;
    virtual void writeSetting(const std::string& app, const std::string& section,
                              const std::string& key, const std::string& value) = 0;

    // The folder holding the program, without a trailing separator.
    virtual std::string programFolder() = 0;
    virtual bool fileExists(const std::string& path) = 0;
    // Full path of a program found on PATH, nullopt if there is none.
    virtual std::optional<std::string> findProgram(const std::string& name) = 0;
    // Starts a program detached; false if it could not be started.
    virtual bool startProgram(const std::string& path, const std::vector<std::string>& args) = 0;
    // Opens a document with the desktop's default handler; false on failure.
    virtual bool openWithDefaultHandler(const std::string& path) = 0;

    // The process's working folder, where the file dialogs start.
    virtual void setWorkingFolder(const std::string& folder) = 0;

    // The current date and time as the locale writes a short date-time.
    virtual std::string nowShortDateTime() = 0;

    // Ends the program at once.
    virtual void quit() = 0;

    // The clipboard's copied drawing, as circuit-file text. A desktop with a
    // system clipboard keeps it there, under a type of the program's own, so
    // that other windows of the program can paste it; this one keeps it for
    // itself. nullopt when the clipboard holds no copied drawing.
    virtual void setCircuitClipboard(const std::string& text) { clipboard_ = text; }
    virtual std::optional<std::string> circuitClipboard() { return clipboard_; }

  private:
    std::optional<std::string> clipboard_;
};

} // namespace veltro
