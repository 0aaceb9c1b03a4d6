#include "app/check_cli.h"

#include <algorithm>
#include <memory>
#include <ostream>

#include "app/check_report.h"
#include "app/document_commands.h"
#include "app/step_player.h"
#include "app/workbench.h"
#include "model/circuit_file_io.h"
#include "model/circuit_file_writer.h"

namespace veltro {

namespace {

constexpr const char* kUsage =
    "Usage: veltro-check FILE.trv [FILE.trv ...]\n"
    "       veltro-check --steps \"STEPS\" FILE.trv [FILE.trv ...]\n"
    "       veltro-check --resave OUT.trv FILE.trv\n"
    "\n"
    "Opens each circuit file as Veltro does, compiles it as the Run button does\n"
    "and prints one line of JSON per file:\n"
    "  file      the file name as given\n"
    "  messages  every message box of the compile, in the order shown\n"
    "  ok        true when the circuit compiles\n"
    "  nets      net number -> the components with an end on it\n"
    "  ways      each current path: its slot, components, the net through which\n"
    "            each is entered, and its wire segments\n"
    "  net_a_b   component -> the nets of its two ends\n"
    "  names     component -> its name\n"
    "nets, ways and net_a_b are empty when a fault stopped the compile.\n"
    "\n"
    "--steps plays operator steps after a successful compile, separated by \";\",\n"
    "and prints one more line of JSON after each step (step, states of every\n"
    "component as NAME#index, countdowns of relay contacts, magenta segments,\n"
    "motor_k_state):\n"
    "  press NAME left|right, release NAME left|right\n"
    "            a push-button, jog button or limit switch, or a contactor\n"
    "            (held by hand until released); NAME#index names one component\n"
    "  cycle     one simulation cycle (100 ms)\n"
    "  second    one relay tick (1 s)\n"
    "  wait S    S seconds: ten cycles, then one relay tick, S times\n"
    "  stop, run leave run mode, or compile and run again\n"
    "Example: veltro-check --steps \"press S1 left; release S1 left; wait 5\" a.trv\n"
    "\n"
    "--resave OUT.trv writes the opened file to OUT.trv in the current layout,\n"
    "without compiling; files of the older layout are converted this way.\n"
    "\n"
    "Exit status: 0 when every circuit compiles, 1 when a compile stopped with a\n"
    "fault, 2 when a file cannot be read or a step cannot be played (the reason\n"
    "on standard error).\n";

struct Session {
    RecordingDesktop desk;
    Workbench w{desk};
    Session() { w.Form_Load(); }
};

int Check_File(const std::string& path, const std::string& steps, std::ostream& out,
               std::ostream& err) {
    auto s = std::make_unique<Session>();
    if (auto error = Load_Circuit_File(s->w, path)) {
        err << "veltro-check: " << *error << "\n";
        return kCheckUnreadable;
    }
    s->desk.messages.clear();
    bool ok = Check_Compile(s->w);
    out << Check_Report_Json(s->w, path, s->desk.messages, ok) << "\n";
    if (!ok) return kCheckFault;
    if (auto error = Play_Steps(s->w, steps, out)) {
        err << "veltro-check: " << path << ": " << *error << "\n";
        return kCheckUnreadable;
    }
    return kCheckCompiles;
}

int Resave(const std::string& in, const std::string& to, std::ostream& err) {
    auto s = std::make_unique<Session>();
    if (auto error = Load_Circuit_File(s->w, in)) {
        err << "veltro-check: " << *error << "\n";
        return kCheckUnreadable;
    }
    s->w.doc.save_stamp = Save_Stamp(s->desk.nowShortDateTime());
    std::string bytes;
    auto reason = Write_Circuit_File(s->w, bytes);
    if (!reason) reason = Replace_File(to, bytes);
    if (reason) {
        err << "veltro-check: cannot write \"" << to << "\": " << *reason << ".\n";
        return kCheckUnreadable;
    }
    return kCheckCompiles;
}

int Usage_Error(const std::string& why, std::ostream& err) {
    err << "veltro-check: " << why << "\n\n" << kUsage;
    return kCheckUnreadable;
}

} // namespace

int Check_Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    std::string resave, steps;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out << kUsage;
            return kCheckCompiles;
        }
        if (a == "--steps") {
            if (i + 1 >= args.size()) return Usage_Error("--steps needs the steps", err);
            steps = args[++i];
        } else if (a == "--resave") {
            if (i + 1 >= args.size()) return Usage_Error("--resave needs the output file", err);
            resave = args[++i];
        } else if (a.size() > 1 && a[0] == '-' && a != "--") {
            return Usage_Error("unknown option " + a, err);
        } else if (a != "--") {
            files.push_back(a);
        }
    }
    if (files.empty()) return Usage_Error("no circuit file given", err);
    if (!resave.empty()) {
        if (files.size() != 1) return Usage_Error("--resave takes exactly one input file", err);
        return Resave(files[0], resave, err);
    }
    int status = kCheckCompiles;
    for (const std::string& f : files)
        status = std::max(status, Check_File(f, steps, out, err));
    return status;
}

} // namespace veltro
