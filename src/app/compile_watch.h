#pragma once
// What the window and the checker add around a compile: a deadline after
// which it is cancelled, the texts of the progress dialog, and warnings
// collected so that one text repeated many times is shown once.

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "compiler/compiler_state.h"

namespace veltro {

// Cancels the compile once `clock` (seconds) has passed `deadline`.
class DeadlineWatch : public CompileWatch {
  public:
    DeadlineWatch(std::function<double()> clock, double seconds)
        : clock_(std::move(clock)), deadline_(clock_() + seconds) {}
    bool cancelled() override { return clock_() >= deadline_; }

  private:
    std::function<double()> clock_;
    double deadline_;
};

// The progress dialog of a long compile, in language lang (0 English, 1 Turkish).
std::string Compile_Progress_Text(int lang);

// Warnings of one compile, each text once in the order it first came, with
// the number of times it came.
class MessageGroups {
  public:
    void add(const std::string& text, const std::string& title);
    bool empty() const { return groups_.empty(); }
    // The boxes to show: (text, title), a repeated text followed by its count.
    std::vector<std::pair<std::string, std::string>> take(int lang);

  private:
    struct Group {
        std::string text, title;
        int count = 0;
    };
    std::vector<Group> groups_;
    std::unordered_map<std::string, std::size_t> index_; // title, a NUL, the text
};

} // namespace veltro
