/*
 * Folds repeated warnings into one entry with a count; take turns the entries into message texts
 * and empties the collection.
 */
#include "app/compile_watch.h"

#include "app/app_texts.h"

namespace veltro {

std::string Compile_Progress_Text(int lang) {
    return App_Text(AppText::CheckingCircuit, lang);
}

void MessageGroups::add(const std::string& text, const std::string& title) {
    // The value offered is the position a new group would get; for a known pair try_emplace keeps
    // the old one.
    auto [it, made] = index_.try_emplace(title + '\0' + text, groups_.size());
    if (made) groups_.push_back(Group{text, title, 0});
    ++groups_[it->second].count;
}

std::vector<std::pair<std::string, std::string>> MessageGroups::take(int lang) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Group& g : groups_) {
        std::string text = g.text;
        if (g.count > 1) {
            text += "\n\n" + App_Text(AppText::MessageRepeated, lang, std::to_string(g.count));
        }
        out.emplace_back(std::move(text), g.title);
    }
    // Cleared together, since index_ holds positions in groups_.
    groups_.clear();
    index_.clear();
    return out;
}

} // namespace veltro
