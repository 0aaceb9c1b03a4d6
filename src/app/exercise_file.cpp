/*
 * Turns the text of an exercise into an Exercise, one line at a time. Parse_Exercise trims a line,
 * skips it when it is empty or starts with #, and offers it to Read_Heading first; what is no
 * heading goes to Read_Line, which picks a reader by the first word and leaves the rest to
 * Parse_Steps. Most helpers return nullopt on success and a reason on failure, and Parse_Exercise
 * puts the line number in front of that reason. The result grows in a local and is moved out at
 * the very end, so a failure leaves the caller's exercise as it was.
 */
#include "app/exercise_file.h"

#include <algorithm>

#include "app/script_words.h"

namespace veltro {

namespace {

// The word must be followed by a blank or the end of the line, so "expected" is not taken for
// "expect".
bool Starts_With_Word(const std::string& line, std::string_view word) {
    return line.starts_with(word) &&
           (line.size() == word.size() || line[word.size()] == ' ' || line[word.size()] == '\t');
}

// The motor has its own words, so "motor on" and "K1 turning" both give nullopt. Pairs such as
// "on" and "pressed" are two spellings of one state.
std::optional<ExerciseState::What> Read_What(const std::string& word, bool motor) {
    using W = ExerciseState;
    if (motor) {
        if (word == "turning") return W::Turning;
        if (word == "still" || word == "stopped") return W::Still;
        return std::nullopt;
    }
    if (word == "on" || word == "pressed") return W::On;
    if (word == "off" || word == "released") return W::Off;
    if (word == "counting") return W::Counting;
    return std::nullopt;
}

// "K1 on", "T1 counting", "motor turning"
std::optional<std::string> Read_State(const std::string& text, bool counting_allowed,
                                      ExerciseState& s) {
    const auto words = Words(text);
    if (words.size() != 2) return "\"" + text + "\": a state is a name and on, off or counting";
    s.name = words[0];
    const bool motor = s.name == "motor";
    auto what = Read_What(words[1], motor);
    if (!what) {
        if (motor) return "\"" + text + "\": the motor is turning or still";
        return "\"" + text + "\": a state is on, off, pressed, released or counting, not " +
               words[1];
    }
    // Grader::within treats every state but On and Turning as off, so a counting state let through
    // here would be graded as a switch-off.
    if (*what == ExerciseState::Counting && !counting_allowed)
        return "\"" + text + "\": only an expect line can ask for counting";
    s.what = *what;
    return std::nullopt;
}

// Splits at commas: "K1 on, H1 off" is read as "K1 on" and "H1 off". A trailing or doubled comma
// leaves an empty piece, which Read_State refuses because it is not two words.
std::optional<std::string> Read_Expect(const std::string& rest, ExerciseLine& line) {
    if (rest.empty()) return std::string("expect needs at least one state");
    for (std::size_t at = 0;;) {
        const auto comma = rest.find(',', at);
        ExerciseState s;
        if (auto error = Read_State(Trim(std::string_view(rest).substr(at, comma - at)), true, s))
            return error;
        line.states.push_back(s);
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return std::nullopt;
}

// Seconds with at most one decimal, as clock ticks of 0.1 s.
std::optional<long> Read_Ticks(const std::string& s) {
    // "4.5" gives 4 * 10 + 5 = 45 ticks and "4" gives 40. "4.", ".5" and "4.25" are refused.
    auto dot = s.find('.');
    std::string whole = s.substr(0, dot), tenth = dot == std::string::npos ? "" : s.substr(dot + 1);
    auto digits = [](const std::string& d, std::size_t max) {
        return !d.empty() && d.size() <= max && d.find_first_not_of("0123456789") == d.npos;
    };
    // The limit of five digits keeps stol from throwing and the result within a 32-bit long: the
    // largest is 99999.9 s, or 999999 ticks.
    if (!digits(whole, 5) || (dot != std::string::npos && !digits(tenth, 1))) return std::nullopt;
    return std::stol(whole) * 10 + (tenth.empty() ? 0 : tenth[0] - '0');
}

// "4..6 s K3 off"
std::optional<std::string> Read_Within(const std::string& rest, ExerciseLine& line) {
    const auto words = Words(rest);
    constexpr const char* kForm = "within is written \"within 4..6 s K3 off\"";
    if (words.size() != 4 || words[1] != "s") return std::string(kForm);
    // The first double dot divides the window, so decimals still work: "4.5..6" becomes "4.5" and
    // "6".
    auto dots = words[0].find("..");
    if (dots == std::string::npos) return std::string(kForm);
    auto from = Read_Ticks(words[0].substr(0, dots)), to = Read_Ticks(words[0].substr(dots + 2));
    if (!from || !to) return "\"" + words[0] + "\": the window is two times in seconds, like 4..6";
    // Equal ends are allowed and ask for the change at exactly that tick.
    if (*from > *to) return "\"" + words[0] + "\": the window ends before it begins";
    line.from_ticks = *from;
    line.to_ticks = *to;
    ExerciseState s;
    if (auto error = Read_State(words[2] + " " + words[3], false, s)) return error;
    line.states.push_back(s);
    return std::nullopt;
}

// "K2 and K3"
std::optional<std::string> Read_Never(const std::string& rest, ExerciseLine& line) {
    // Names stand at the even places and "and" at the odd ones. A single name is enough: "never
    // K2" asks that K2 is never on.
    const auto words = Words(rest);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool name_place = i % 2 == 0;
        // The comparison catches both mistakes at once: an "and" where a name belongs, and another
        // word where "and" belongs. The motor is refused because the grader follows these names as
        // component states.
        if (name_place == (words[i] == "and") || (name_place && words[i] == "motor"))
            return std::string("never is written \"never K2 and K3\"");
        if (name_place) line.states.push_back({words[i], ExerciseState::On});
    }
    // An even number of words means the line ends in "and", as in "K2 and".
    if (words.empty() || words.size() % 2 == 0)
        return std::string("never is written \"never K2 and K3\"");
    return std::nullopt;
}

// A "title:" or "task:" line, with ".tr" for Turkish; false for any other.
bool Read_Heading(const std::string& text, Exercise& ex, std::vector<bool>& seen,
                  std::optional<std::string>& error) {
    // The order here gives the index into `seen`, so a new heading also needs a larger vector in
    // Parse_Exercise.
    const struct {
        const char* key;
        std::string* field;
        bool repeats;
    } heads[] = {{"title:", &ex.title[0], false},
                 {"title.tr:", &ex.title[1], false},
                 {"task:", &ex.task[0], true},
                 {"task.tr:", &ex.task[1], true}};
    for (std::size_t h = 0; h < std::size(heads); ++h) {
        std::string_view key = heads[h].key;
        if (!text.starts_with(key)) continue;
        const std::string value = Trim(std::string_view(text).substr(key.size()));
        // The test is on `seen`, not on an empty field, so a bare "title:" already counts as
        // given. The task lines "a", "b", an empty one and "c" join to "a b", a line break and
        // "c".
        if (seen[h] && !heads[h].repeats) {
            error = std::string(key.substr(0, key.size() - 1)) + " is given twice";
        } else if (seen[h]) {
            // Lines run on as one text; an empty one starts a new paragraph.
            std::string& field = *heads[h].field;
            if (value.empty())
                field += "\n";
            else
                field += (field.empty() || field.back() == '\n' ? "" : " ") + value;
        } else {
            *heads[h].field = value;
        }
        seen[h] = true;
        return true;
    }
    return false;
}

// The text is stored with its keyword, since failure messages of within lines quote it. A line
// with an unknown first word is not refused here but handed to Parse_Steps, whose reason is then
// reported.
std::optional<std::string> Read_Line(std::string text, ExerciseLine& line) {
    line.text = text;
    struct Kind {
        const char* word;
        ExerciseLine::Kind kind;
        std::optional<std::string> (*read)(const std::string&, ExerciseLine&);
    };
    const Kind kinds[] = {{"expect", ExerciseLine::Expect, Read_Expect},
                          {"within", ExerciseLine::Within, Read_Within},
                          {"never", ExerciseLine::Never, Read_Never}};
    for (const Kind& k : kinds) {
        if (!Starts_With_Word(text, k.word)) continue;
        line.kind = k.kind;
        return k.read(Trim(std::string_view(text).substr(std::string_view(k.word).size())), line);
    }
    line.kind = ExerciseLine::Steps;
    return Parse_Steps(text, line.steps);
}

} // namespace

int Exercise::checks() const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const ExerciseLine& l) {
        return l.kind != ExerciseLine::Steps;
    }));
}

// Only language 1 selects the second entry, and only when it is filled; any other number gives the
// first. The reference points into this Exercise and must not outlive it.
const std::string& Exercise::title_in(int lang) const {
    return lang == 1 && !title[1].empty() ? title[1] : title[0];
}

const std::string& Exercise::task_in(int lang) const {
    return lang == 1 && !task[1].empty() ? task[1] : task[0];
}

std::optional<std::string> Parse_Exercise(std::string_view text, Exercise& out) {
    // Drops a UTF-8 byte order mark, which would otherwise stick to the first line and keep its
    // heading or keyword from matching.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Exercise ex;
    std::vector<bool> seen(4, false);
    bool hide_next = false;
    int hidden_at = 0;
    int number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        auto end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string raw(text.substr(at, end - at));
        at = end + 1;
        // Blank and # lines are counted too, so the number matches what a text editor shows.
        ++number;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (raw.find('\0') != std::string::npos) return where + "the file is not text";
        std::string s = Trim(raw);
        if (s.empty() || s[0] == '#') continue;
        std::optional<std::string> error;
        // Headings are taken before "hidden" is looked at, so a heading, like a blank or # line,
        // may stand between a lone "hidden" and the line it hides.
        if (Read_Heading(s, ex, seen, error)) {
            if (error) return where + *error;
            continue;
        }
        ExerciseLine line;
        line.number = number;
        if (Starts_With_Word(s, "hidden")) {
            s = Trim(std::string_view(s).substr(6));
            if (s.empty()) { // hides the line after it
                if (hide_next) return where + "hidden is given twice";
                hide_next = true;
                hidden_at = number;
                continue;
            }
            line.hidden = true;
        }
        // The flag from a lone "hidden" is used up by the first step or graded line after it.
        line.hidden = line.hidden || hide_next;
        hide_next = false;
        if (auto problem = Read_Line(s, line)) return where + *problem;
        ex.lines.push_back(std::move(line));
    }
    // The message names the line of the lone "hidden", not the end of the file.
    if (hide_next)
        return "line " + std::to_string(hidden_at) + ": hidden is not followed by a line to hide";
    if (ex.checks() == 0)
        return std::string("the exercise has no expect, within or never line to grade");
    out = std::move(ex);
    return std::nullopt;
}

} // namespace veltro
