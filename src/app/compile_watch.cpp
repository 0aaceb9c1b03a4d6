/*
 * Supplies the progress text and merges repeated warnings: add counts them by title and text, and
 * take returns them in first-seen order and empties the collection.
 */
#include "app/compile_watch.h"

namespace veltro {

std::string Compile_Progress_Text(int lang) {
    return lang == 1 ? "Devre derleniyor…" : "Compiling the circuit…";
}

void MessageGroups::add(const std::string& text, const std::string& title) {
    // The NUL keeps title "a" with text "bc" apart from "ab" with "c".
    auto [it, made] = index_.try_emplace(title + '\0' + text, groups_.size());
    if (made) groups_.push_back(Group{text, title, 0});
    ++groups_[it->second].count;
}

std::vector<std::pair<std::string, std::string>> MessageGroups::take(int lang) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Group& g : groups_) {
        std::string text = g.text;
        if (g.count > 1) {
            std::string n = std::to_string(g.count);
            text += lang == 1 ? "\n\n(Bu ileti " + n + " kez geldi.)"
                              : "\n\n(This message came " + n + " times.)";
        }
        out.emplace_back(std::move(text), g.title);
    }
    // Both go together, since the index holds positions in groups_.
    groups_.clear();
    index_.clear();
    return out;
}

} // namespace veltro
