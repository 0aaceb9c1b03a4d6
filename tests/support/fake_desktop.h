/*
 * Stands in for the desktop so that code under test runs without a user or real dialogs. A test
 * fills the answer queues and plain fields beforehand, runs the code, then reads what was
 * recorded. Each scripted answer is used up by one call, in order, and an empty queue falls back
 * to a fixed answer instead of blocking. The records only grow, so they cover the whole life of
 * the object.
 */
#pragma once
// A desktop for tests: records every message box and answers prompts and
// file dialogs from scripts.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/desktop.h"

namespace veltro::test {

struct Shown {
    std::string text, title;
};

struct Choice {
    std::string text, title;
    std::vector<std::string> buttons;
};

class FakeDesktop : public Desktop {
  public:
    std::vector<Shown> messages;    // OK boxes, in order
    std::vector<FaultBox> faults;   // the fault boxes among them
    std::vector<Shown> prompts;     // Yes/No/Cancel boxes, in order
    std::deque<int> answers;        // answers for prompts; Cancel when empty
    std::vector<Choice> choices;    // boxes of askChoice, in order
    std::deque<int> choice_answers; // button indices; the last button when empty
    // One entry serves one dialog; open and save dialogs draw on separate queues, so their
    // relative order need not be scripted.
    std::deque<std::optional<std::string>> open_names, save_names; // nullopt = cancel
    std::vector<std::string> save_initial_names;
    std::vector<std::string> save_suffixes;
    std::map<std::string, std::string> settings; // "app/section/key" -> value
    std::vector<std::string> started, opened;
    // Full paths, compared character for character; the programs below are listed by bare name
    // instead.
    std::vector<std::string> existing_files;
    std::vector<std::string> programs_on_path;
    std::string folder = "/opt/veltro";
    // A fixed time keeps whatever is stamped with it the same from run to run.
    std::string now = "18.12.2026 14:00";
    std::string working_folder;
    // Shared result of startProgram and openWithDefaultHandler; set it to false to play a failed
    // start.
    bool start_ok = true;
    int quit_count = 0;

    void message(const std::string& text, const std::string& title) override {
        messages.push_back({text, title});
    }
    // A fault box is an OK box too; what it adds is kept beside it.
    void fault(const FaultBox& box) override {
        faults.push_back(box);
        // Going through message() keeps the fault in its place among the ordinary boxes, so one
        // fault adds an entry to both lists.
        message(box.text, box.title);
    }
    int askYesNoCancel(const std::string& text, const std::string& title) override {
        prompts.push_back({text, title});
        // The prompt is already recorded at this point, so a test can still see a question it did
        // not script.
        if (answers.empty()) return kAnswerCancel;
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    int askChoice(const std::string& text, const std::string& title,
                  const std::vector<std::string>& buttons) override {
        choices.push_back({text, title, buttons});
        // With three buttons the fallback is index 2; with no buttons at all it is -1.
        if (choice_answers.empty()) return static_cast<int>(buttons.size()) - 1;
        int a = choice_answers.front();
        choice_answers.pop_front();
        return a;
    }
    std::optional<std::string> openFileName(const std::string&) override {
        return take(open_names);
    }
    std::optional<std::string> saveFileName(const std::string&, const std::string& initial,
                                            const std::string& suffix) override {
        // Name and suffix are stored before the answer is taken, so cancelled dialogs count too
        // and the two lists stay in step by index.
        save_initial_names.push_back(initial);
        save_suffixes.push_back(suffix);
        return take(save_names);
    }
    std::string readSetting(const std::string& app, const std::string& section,
                            const std::string& key) override {
        auto it = settings.find(app + "/" + section + "/" + key);
        // A key that was never written reads as an empty string, just like one written empty; look
        // in the map itself to tell them apart.
        return it == settings.end() ? std::string() : it->second;
    }
    void writeSetting(const std::string& app, const std::string& section, const std::string& key,
                      const std::string& value) override {
        settings[app + "/" + section + "/" + key] = value;
    }
    std::string programFolder() override { return folder; }
    bool fileExists(const std::string& path) override {
        for (const auto& f : existing_files)
            if (f == path) return true;
        return false;
    }
    std::optional<std::string> findProgram(const std::string& name) override {
        // Listing "viewer" makes this return "/usr/bin/viewer"; a name not listed gives nullopt.
        for (const auto& p : programs_on_path)
            if (p == name) return "/usr/bin/" + name;
        return std::nullopt;
    }
    bool startProgram(const std::string& path, const std::vector<std::string>&) override {
        // The attempt is recorded even when start_ok is false, and the arguments are dropped, so
        // tests can check only the path.
        started.push_back(path);
        return start_ok;
    }
    bool openWithDefaultHandler(const std::string& path) override {
        opened.push_back(path);
        return start_ok;
    }
    void setWorkingFolder(const std::string& f) override { working_folder = f; }
    std::string nowShortDateTime() override { return now; }
    // Only counts the request and returns, so the caller's code runs on after it.
    void quit() override { ++quit_count; }

  private:
    static std::optional<std::string> take(std::deque<std::optional<std::string>>& q) {
        // An exhausted queue looks the same to the caller as a scripted cancel.
        if (q.empty()) return std::nullopt;
        // This has to be a copy, because pop_front destroys the element that front() refers to.
        auto v = q.front();
        q.pop_front();
        return v;
    }
};

} // namespace veltro::test
