/*
 * Lets a compile run with nobody at the screen and then writes its outcome as one JSON object.
 * Check_Compile presses Run on a workbench that is in edit mode; boxes sent to a RecordingDesktop
 * pile up in its four lists, and Check_Report_Json takes those lists together with the workbench's
 * state after the compile. The JSON is built by joining strings: each helper returns a complete
 * value, and the callers only add keys and commas. Text from the drawing, the file name and the
 * messages goes through Json_String, so quotes or odd bytes in them cannot break the object.
 */
#include "app/check_report.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "app/run_stop.h"
#include "app/workbench.h"
#include "model/coil_links.h"
#include "model/cp1254.h"
#include "schematic/xref_table.h"

namespace veltro {

void RecordingDesktop::message(const std::string& text, const std::string& title) {
    messages.push_back(text);
    titles.push_back(title);
    // Empty entries keep the four lists the same length, so that one index finds the text, title,
    // explanation and parts of the same box.
    explanations.emplace_back();
    parts.emplace_back();
}
void RecordingDesktop::fault(const FaultBox& box) {
    messages.push_back(box.text);
    titles.push_back(box.title);
    explanations.push_back(box.explanation);
    parts.push_back(box.parts);
}
void RecordingDesktop::clear() {
    messages.clear();
    titles.clear();
    explanations.clear();
    parts.clear();
}
int RecordingDesktop::askYesNoCancel(const std::string&, const std::string&) {
    return kAnswerNo;
}
// Takes the last button as the one that cancels. With three buttons the answer is 2; with an empty
// list it is -1.
int RecordingDesktop::askChoice(const std::string&, const std::string&,
                                const std::vector<std::string>& buttons) {
    return static_cast<int>(buttons.size()) - 1;
}
std::optional<std::string> RecordingDesktop::openFileName(const std::string&) {
    return std::nullopt;
}
std::optional<std::string> RecordingDesktop::saveFileName(const std::string&, const std::string&,
                                                          const std::string&) {
    return std::nullopt;
}
std::string RecordingDesktop::readSetting(const std::string&, const std::string&,
                                          const std::string&) {
    return {};
}
void RecordingDesktop::writeSetting(const std::string&, const std::string&, const std::string&,
                                    const std::string&) {}
std::string RecordingDesktop::programFolder() {
    return ".";
}
// The error_code form does not throw: a path that cannot be examined counts as not there.
bool RecordingDesktop::fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}
std::optional<std::string> RecordingDesktop::findProgram(const std::string&) {
    return std::nullopt;
}
bool RecordingDesktop::startProgram(const std::string&, const std::vector<std::string>&) {
    return false;
}
bool RecordingDesktop::openWithDefaultHandler(const std::string&) {
    return false;
}
// Local time, such as 05.03.2024 14:07. That is 16 characters and the closing zero, well inside
// the 32 of the buffer.
std::string RecordingDesktop::nowShortDateTime() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
    return text;
}
void RecordingDesktop::quit() {}

bool Check_Compile(Workbench& w) {
    // The press must start a run, so a workbench that is already out of edit mode is left alone
    // and gives false, even if it is running properly.
    if (w.running != 0) return false;
    Button_Run(w);
    // Button_Run gives no result here; success is read from running, which is -1 in run mode. Any
    // other value counts as a failed compile.
    return w.running == -1;
}

std::string Json_String(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        // char may be signed, so the byte is made unsigned first; otherwise the test against 0x80
        // would miss high bytes and the shifts below could index kHex with a negative number.
        auto u = static_cast<unsigned char>(ch);
        if (u >= 0x80) {
            if (std::size_t len = utf8_char_length(text, i)) {
                out.append(text, i, len);
                // The loop adds one itself, so a two-byte character moves i on by one here.
                i += len - 1;
            } else {
                // A byte that is not UTF-8 (a file name can hold any), as
                // the lone surrogate that stands for such a byte.
                out += "\\udc";
                out += kHex[u >> 4];
                out += kHex[u & 15];
            }
            continue;
        }
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out += kHex[u >> 4];
                out += kHex[u & 15];
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

namespace {

// Reads count values from first. A count of 0 gives [] without touching first, so the data() of an
// empty vector will do.
template <class T> std::string Json_Ints(const T* first, int count) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        if (i) out += ",";
        out += std::to_string(first[i]);
    }
    return out + "]";
}

std::string Nets(const Workbench& w) {
    std::string out = "{";
    // Nets are numbered from 1 and net_count is one past the last, so a count of 3 writes nets 1
    // and 2. The second test keeps the index inside the table.
    for (int n = 1; n < w.comp.net_count && n < kNetPositions; ++n) {
        const NetList& net = w.comp.net_k[static_cast<std::size_t>(n)];
        if (n > 1) out += ",";
        // JSON keys must be strings, hence the quoted number.
        out += Json_String(std::to_string(n)) + ":" + Json_Ints(net.comp.data(), net.comp_count);
    }
    return out + "}";
}

std::string Ways(const Workbench& w) {
    std::string out = "[";
    bool first = true;
    // Unlike net_count, way_count is itself a slot to be read, so the loop includes it.
    for (int i = 1; i <= w.comp.way_count && i <= kLastWaySlot; ++i) {
        const Way& way = w.comp.way[static_cast<std::size_t>(i)];
        // Empty slots are left out but the others keep their numbers: with slot 2 empty, the list
        // holds slots 1 and 3. The comma therefore depends on first and not on i.
        if (way.comp_count == 0) continue;
        if (!first) out += ",";
        first = false;
        // comp and entry_net run in parallel and share comp_count; line has a length of its own.
        out += "{\"slot\":" + std::to_string(i) +
               ",\"comp\":" + Json_Ints(way.comp.data(), way.comp_count) +
               ",\"entry_net\":" + Json_Ints(way.entry_net.data(), way.comp_count) +
               ",\"line\":" + Json_Ints(way.line.data(), way.line_count) + "}";
    }
    return out + "]";
}

// Per component in use: an entry as `item` writes it.
template <class F> std::string Per_Component(const Workbench& w, F item) {
    std::string out = "{";
    bool first = true;
    for (int i = 1; i <= w.c.k_top(); ++i) {
        if (!w.c.k_in_use(i)) continue;
        if (!first) out += ",";
        first = false;
        out += Json_String(std::to_string(i)) + ":" + item(i);
    }
    return out + "}";
}

// A component as the schematic's tables name it: its name and its index.
std::string Designation(const Workbench& w, int i) {
    // Names may be missing or shared by several components; the index after # keeps the keys of
    // the object apart, as in K1#4 and K1#9.
    const LabelCtl* name = w.c.Label1.find(i);
    return Json_String((name ? name->Caption : std::string()) + "#" + std::to_string(i));
}

std::string Rungs(const Workbench& w, const RungTable& rungs) {
    std::string out = "{";
    for (int i = 1; i <= w.c.k_top(); ++i) {
        const ImageCtl* img = w.c.k.find(i);
        // A rung of 0 means the component has none, and it is left out.
        if (!rungs.of(i) || !img || !img->Visible) continue; // hidden partners show nowhere
        // Only the opening brace makes the length 1, so anything longer already holds an entry and
        // needs a comma.
        if (out.size() > 1) out += ",";
        out += Designation(w, i) + ":" + std::to_string(rungs.of(i));
    }
    return out + "}";
}

std::string Xref(const Workbench& w, const XrefTable& xref) {
    std::string out = "{";
    // Keeps the order of the table. A coil with no contacts of a kind still gets that key, with an
    // empty list.
    for (const CoilXref& x : xref.coils()) {
        if (out.size() > 1) out += ",";
        out += Designation(w, x.coil) + ":{\"no\":" + Json_Ints(x.no.data(), int(x.no.size())) +
               ",\"nc\":" + Json_Ints(x.nc.data(), int(x.nc.size())) + "}";
    }
    return out + "}";
}

} // namespace

std::string Json_Int_List(const std::vector<int>& values) {
    return Json_Ints(values.data(), static_cast<int>(values.size()));
}

// ok comes from the caller and is not checked against the workbench; it decides whether the
// compile's tables are read at all.
std::string Check_Report_Json(const Workbench& w, const std::string& file,
                              const std::vector<std::string>& messages, bool ok,
                              const std::vector<std::vector<int>>& message_parts,
                              const std::vector<std::string>& explanations) {
    std::string out = "{\"file\":" + Json_String(file) + ",\"messages\":[";
    // The three lists grow side by side in one pass, so that entry i of each belongs to message i.
    std::string parts = "[", sentences = "[";
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const char* comma = i ? "," : "";
        out += comma + Json_String(messages[i]);
        // The caller may give fewer parts or explanations than messages; the missing ones are
        // filled in to keep the lists equally long.
        parts += comma + (i < message_parts.size() ? Json_Int_List(message_parts[i]) : "[]");
        sentences += comma + Json_String(i < explanations.size() ? explanations[i] : "");
    }
    out += "],\"message_parts\":" + parts + "],\"explanations\":" + sentences;
    // Closes the explanations; the bracket of the parts was closed just before.
    out += "],\"ok\":";
    out += ok ? "true" : "false";
    // After a failed compile these three keys stay, with an empty value of the same kind, so a
    // reader finds the same layout either way.
    out += ",\"nets\":" + (ok ? Nets(w) : std::string("{}"));
    out += ",\"ways\":" + (ok ? Ways(w) : std::string("[]"));
    out += ",\"net_a_b\":" + (ok ? Per_Component(w,
                                                 [&](int i) {
                                                     const KInfo& k =
                                                         w.c.k_info[static_cast<std::size_t>(i)];
                                                     return "[" + std::to_string(k.net_a) + "," +
                                                            std::to_string(k.net_b) + "]";
                                                 })
                                 : std::string("{}"));
    // The names come from the drawing and not from the compile, so they need no ok.
    out += ",\"names\":" + Per_Component(w, [&](int i) {
               const LabelCtl* name = w.c.Label1.find(i);
               return Json_String(name ? name->Caption : std::string());
           });
    // One rung table serves both the rungs and the cross-references, which keeps the two in
    // agreement.
    const RungTable rungs(w.c);
    out += ",\"rungs\":" + Rungs(w, rungs);
    // The temporary tables live until the end of this statement, so they are still there while
    // Xref reads them.
    out += ",\"xref\":" + Xref(w, XrefTable(w.c, CoilLinks(w.c), rungs));
    return out + "}";
}

} // namespace veltro
