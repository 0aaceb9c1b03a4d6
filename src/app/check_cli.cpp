/*
 * Runs circuit files through loading, compiling and operator steps from the command line, and
 * reports on out, with the reasons for failures on err. Check_Main reads the arguments and then
 * hands over to grading, resaves one file, or calls Check_File for each file in turn. Check_File
 * gives every file a fresh Session, loads it, resolves steps and faults, compiles, prints the
 * report and plays the steps. Message boxes land in the lists of the RecordingDesktop, which
 * Take_Boxes reads and empties.
 */
#include "app/check_cli.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>

#include "app/check_report.h"
#include "app/compile_watch.h"
#include "app/document_commands.h"
#include "app/fault_args.h"
#include "app/grade_cli.h"
#include "app/step_player.h"
#include "app/workbench.h"
#include "model/circuit_file_io.h"
#include "model/circuit_file_writer.h"
#include "sim/run_trace_csv.h"

namespace veltro {

namespace {

// Printed in two places: to out for --help, with status 0, and after the reason on err for a usage
// error. The options and exit codes are written out by hand, so a change to them in the code has
// to be repeated here. The doubled backslash before udcXX makes the help show a single one.
constexpr const char* kUsage =
    "Usage: veltro-check [--steps \"STEPS\" [--events]] [--fault \"KIND PART\" ...] [--]\n"
    "                    FILE.trv [FILE.trv ...]\n"
    "       veltro-check --steps \"STEPS\" --trace OUT.csv [--events] [--] FILE.trv\n"
    "       veltro-check --resave OUT.trv [--] FILE.trv\n"
    "       veltro-check --timeout SECONDS [--] FILE.trv [FILE.trv ...]\n"
    "       veltro-check --grade EXERCISE.vex FILE.trv|FOLDER ...\n"
    "       veltro-check --help | -h\n"
    "\n"
    "Opens each circuit file as Veltro does, compiles it as the Run button does\n"
    "and prints one line of JSON per file:\n"
    "  file      the file name as given (bytes that are not UTF-8 as \\udcXX)\n"
    "  messages  every message box of the compile, in the order shown\n"
    "  message_parts  for each message, the components it concerns ([] for\n"
    "            none, as for a wire from rail to rail)\n"
    "  explanations   for each message, the plain sentence its box adds, in\n"
    "            the interface language (\"\" for a box that adds none)\n"
    "  ok        true when the circuit compiles\n"
    "  nets      net number -> the components with an end on it\n"
    "  ways      each current path: its slot, components, the net through which\n"
    "            each is entered, and its wire segments\n"
    "  net_a_b   component -> the nets of its two ends\n"
    "  names     component -> its name\n"
    "  rungs     NAME#index of every shown component -> its rung, numbered from\n"
    "            the top (a jog button's or limit switch's second contact shares\n"
    "            its rung)\n"
    "  xref      NAME#index of every coil -> its normally open (\"no\") and\n"
    "            normally closed (\"nc\") contacts by index, in rung order\n"
    "nets, ways and net_a_b are empty when a fault stopped the compile; names,\n"
    "rungs and xref describe the drawing either way.\n"
    "\n"
    "--steps plays operator steps after a successful compile, separated by \";\",\n"
    "and prints one more line of JSON after each step:\n"
    "  step      the step as written\n"
    "  running   true while the window is in run mode after the step\n"
    "  cycle     the cycles run so far in this run, the presses' included\n"
    "  messages  the message boxes shown during the step: text, title, the\n"
    "            explanation its box adds and the components it concerns\n"
    "            (parts)\n"
    "  skipped   present when the step could not act (outside run mode, e.g.\n"
    "            after a fault ended the run)\n"
    "  states    of every component as NAME#index; countdowns of relay\n"
    "            contacts; magenta segments; motor_k_state\n"
    "Steps:\n"
    "  press NAME left|right, release NAME left|right\n"
    "            a push-button, jog button or limit switch, or a contactor\n"
    "            (held by hand until released); NAME#index names one component\n"
    "  cycle     one simulation cycle (100 ms)\n"
    "  second    one relay tick (1 s)\n"
    "  wait S    S whole seconds of the run's clock: a cycle every 100 ms, a relay\n"
    "            tick after every tenth (nothing passes while paused)\n"
    "  pause, resume\n"
    "            stop the run's clock, let it go on; presses made while paused\n"
    "            wait for the next step (resume plays them)\n"
    "  step      while paused: the waiting presses, then one tick of the clock\n"
    "  speed X   the clock's speed (0.25, 0.5, 1, 2 or 4); no state changes\n"
    "  why NAME  prints instead of the states why the coil, time relay or lamp\n"
    "            is on or off: every way through it (its slot and components in\n"
    "            way order) and the first component of each that does not\n"
    "            conduct now (null when the way conducts)\n"
    "  stop, run leave run mode, or compile and run again\n"
    "  measure A B  the meter's probes on two points, held for 2 s of run time;\n"
    "            the step's line adds \"measure\": {\"volts\": 230} or {\"volts\": 0}\n"
    "            while the supply is on, {\"ohms\": N} or {\"ohms\": \"OL\"} once it\n"
    "            is off. A point is NAME#index.L or NAME#index.R (a component's\n"
    "            left or right terminal; NAME.L when one component bears the\n"
    "            name), dot#N (junction dot N), R0 the left rail, R1 the right\n"
    "            rail. A point joined to neither rail reads 0 V against any\n"
    "            point. Through a load: contactor coil 1000, time relay 2000,\n"
    "            lamp 600 ohms\n"
    "  power off, power on  switch the run's supply off (every coil drops out,\n"
    "            the motor stops) or on again\n"
    "--fault \"KIND PART\" (repeatable) hides a fault in the circuit for the\n"
    "steps, as a fault-finding lesson does (NAME or NAME#index):\n"
    "  wire-broken SEGMENT        the segment conducts nothing\n"
    "  stuck-open NAME            a contact that never closes\n"
    "  welded NAME                a contact welded shut\n"
    "  coil-open NAME             an open winding: the coil never pulls in\n"
    "  coil-stuck NAME            the coil never drops out once pulled in\n"
    "  button-never-makes NAME    the button's making contact never closes\n"
    "  button-never-breaks NAME   the button's breaking contact never opens\n"
    "  lamp-burnt NAME            a burnt-out lamp\n"
    "  relay-time NAME SECONDS    the time relay runs out after SECONDS\n"
    "  phase-lost R|S|T           the motor stands and hums (\"motor_hums\": true)\n"
    "  main-contact-burnt NAME    the coil's main contacts in the motor circuit\n"
    "                             never close: the motor does not turn\n"
    "The faults a fault-finding lesson hides in its file play too; --fault adds\n"
    "to them.\n"
    "A why step names a broken segment of a way as \"broken_segment\". On a\n"
    "file that hides faults itself (a fault-finding lesson), a why step tells\n"
    "only what the drawing shows, as the window's note does, --fault or not:\n"
    "blocked_at is the first part that looks open, and no segment is named.\n"
    "--events adds to every step line the changes that led to its states, in\n"
    "order: {\"name\": \"K1#3\", \"to\": -1} for a state, {\"name\": \"T1#7\",\n"
    "\"countdown\": \"2\"} for a countdown, {\"motor\": [...]} for the motor slots,\n"
    "{\"supply\": \"off\"} or {\"supply\": \"on\"} for the supply switched.\n"
    "--trace OUT.csv writes the cycles the steps ran: a header line\n"
    "time,cycle,NAME#index,... (every component), then one line per cycle\n"
    "with its run time in seconds, the cycle number and each component's state\n"
    "as in \"states\"; after a cycle step, its line equals the step's states.\n"
    "The file is written even when a fault ended the run.\n"
    "The steps are read, and their names found, before the compile.\n"
    "Example: veltro-check --steps \"press S1 left; release S1 left; wait 5\" a.trv\n"
    "\n"
    "--resave OUT.trv writes the opened file to OUT.trv in the current layout,\n"
    "without compiling; files of the older layout are converted this way.\n"
    "\n"
    "After --, every argument is a file, even one that begins with -.\n"
    "\n"
    "--timeout SECONDS gives up a file whose compile and steps together run\n"
    "longer: no JSON for that file's compile, or none for the step under way,\n"
    "and the reason on standard error.\n"
    "\n"
    "--grade plays the exercise on every file (a folder gives its .trv files)\n"
    "and prints CSV: a header, then per file its name, the lines passed, the\n"
    "lines graded, the score in per cent and the first failure in words (empty\n"
    "when all pass; the reason when the file cannot be read). Exit status 0\n"
    "when the exercise could be read, else 2. Options before --grade are\n"
    "ignored, and every argument after it is the exercise or a file.\n"
    "\n"
    "Exit status, the worst over all files:\n"
    "  0  every circuit compiles and no fault ended a run during the steps\n"
    "  1  a compile stopped with a fault, or a fault ended the run during the\n"
    "     steps (its message is in that step's line)\n"
    "  2  a file cannot be read or written, or a step cannot be read or names\n"
    "     no component that can be operated (the reason on standard error)\n"
    "  3  a compile or the steps ran out of the time given with --timeout\n";

// One circuit's whole working state. desk stands before w because members are built in the order
// they are declared and w is built on desk; they are destroyed in the reverse order. Form_Load
// runs in the constructor, before a file is loaded.
struct Session {
    RecordingDesktop desk;
    Workbench w{desk};
    Session() { w.Form_Load(); }
};

// The message boxes shown since the last call.
std::vector<StepBox> Take_Boxes(RecordingDesktop& desk) {
    // messages, titles, explanations and parts run side by side, with one entry per box in each,
    // so one index reads a whole box. Clearing them afterwards keeps a box from being reported
    // under two steps.
    std::vector<StepBox> boxes;
    for (std::size_t i = 0; i < desk.messages.size(); ++i)
        boxes.push_back({desk.messages[i], desk.titles[i], desk.explanations[i], desk.parts[i]});
    desk.clear();
    return boxes;
}

// The steady clock does not jump when the system time is changed, so a deadline stays true. Its
// starting point is arbitrary, and only the difference between two readings means something.
double Seconds_Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Returns the exit status for one file. steps is a copy because it is changed here for this file,
// and the next file must start from the steps as they were parsed. Unreadable input, or a step or
// fault that cannot be resolved, gives status 2 before anything is printed to out.
int Check_File(const std::string& path, std::vector<Step> steps,
               const std::vector<FaultArg>& faults, double timeout, bool events,
               const std::optional<std::string>& trace_to, std::ostream& out, std::ostream& err) {
    auto s = std::make_unique<Session>();
    if (auto error = Load_Circuit_File(s->w, path)) {
        err << "veltro-check: " << *error << "\n";
        return kCheckUnreadable;
    }
    // Before the compile, so that a circuit with a fault reports them too.
    if (auto error = Resolve_Steps(s->w, steps)) {
        err << "veltro-check: " << path << ": " << *error << "\n";
        return kCheckUnreadable;
    }
    // A why on a lesson that hides faults tells a student no more than the
    // window's note does; the faults named here are the teacher's own.
    if (!s->w.c.hidden_faults.empty())
        for (Step& step : steps)
            step.seen_only = true;
    // The faults named here come on top of those a fault-finding lesson hides.
    HiddenFaults named;
    if (auto error = Resolve_Faults(s->w.c, faults, named)) {
        err << "veltro-check: " << path << ": " << *error << "\n";
        return kCheckUnreadable;
    }
    // Added only now, after the seen_only test above, so a --fault on a file that hides none
    // itself does not limit what its why steps tell.
    s->w.c.hidden_faults.insert(s->w.c.hidden_faults.end(), named.begin(), named.end());
    // Drops the boxes shown while loading, so that the report's messages are the compile's alone.
    Take_Boxes(s->desk);
    // One deadline for the compile and the steps, a run step's compile included.
    DeadlineWatch deadline(Seconds_Now, timeout);
    // Without --timeout the value is 0 and no watch is attached, so the compile runs as long as it
    // needs. The pointer is to a local, so nothing in this session may compile after deadline is
    // gone.
    if (timeout > 0) s->w.comp.watch = &deadline;
    bool ok = Check_Compile(s->w);
    // Tested before ok is used: a compile that was cut short proves nothing about the circuit, so
    // no report line and no trace are written.
    if (s->w.comp.cancelled) {
        err << "veltro-check: " << path << ": the compile took longer than " << timeout
            << " seconds\n";
        return kCheckTimeout;
    }
    out << Check_Report_Json(s->w, path, s->desk.messages, ok, s->desk.parts, s->desk.explanations)
        << "\n";
    std::string trace;
    bool late = false;
    // The steps play only when the compile succeeded. Once late is true it stays true and the
    // deadline is not asked again, so the test below still sees a time-out after Play_Steps has
    // returned. With a timeout of 0 it stays false.
    bool fault = ok && Play_Steps(
                           s->w, steps, [&s] { return Take_Boxes(s->desk); }, out, events,
                           trace_to ? &trace : nullptr,
                           [&] { return late = late || (timeout > 0 && deadline.cancelled()); });
    // Written before the status is worked out, so a fault or a time-out in the steps still leaves
    // a trace file. After a failed compile no steps ran and the file gets the header line alone. A
    // trace that cannot be written gives status 2, whatever else happened.
    if (trace_to) {
        if (!ok) trace = Trace_Csv_Header(s->w.c, Trace_Columns(s->w.c));
        if (auto reason = Replace_File(*trace_to, trace)) {
            err << "veltro-check: cannot write \"" << *trace_to << "\": " << *reason << ".\n";
            return kCheckUnreadable;
        }
    }
    if (!ok) return kCheckFault;
    // A time-out outranks a fault in the steps: when both happened the status is 3.
    if (late) {
        err << "veltro-check: " << path << ": the steps ran past " << timeout << " seconds\n";
        return kCheckTimeout;
    }
    return fault ? kCheckFault : kCheckCompiles;
}

// Status 0 here means that the output was written; it says nothing about whether the circuit
// compiles.
int Resave(const std::string& in, const std::string& to, std::ostream& err) {
    auto s = std::make_unique<Session>();
    if (auto error = Load_Circuit_File(s->w, in)) {
        err << "veltro-check: " << *error << "\n";
        return kCheckUnreadable;
    }
    s->w.doc.save_stamp = Save_Stamp(s->desk.nowShortDateTime());
    std::string bytes;
    auto reason = Write_Circuit_File(s->w, bytes);
    // The file is built in memory first, and the output is replaced only when that worked, so a
    // circuit that cannot be written leaves an existing output file as it was.
    if (!reason) reason = Replace_File(to, bytes);
    if (reason) {
        err << "veltro-check: cannot write \"" << to << "\": " << *reason << ".\n";
        return kCheckUnreadable;
    }
    return kCheckCompiles;
}

// The whole text as a finite number above 0; "1abc" or " 1" is no number.
std::optional<double> Positive_Seconds(const std::string& text) {
    double v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // from_chars reports where it stopped: "2.5s" stops at the s, so ptr is not end and the text
    // is refused. It also reads "inf" and "nan", which isfinite turns away, while an empty text, a
    // leading plus sign or a number too large sets ec.
    if (ec != std::errc() || ptr != end || !std::isfinite(v) || v <= 0) return std::nullopt;
    return v;
}

int Usage_Error(const std::string& why, std::ostream& err) {
    err << "veltro-check: " << why << "\n\n" << kUsage;
    return kCheckUnreadable;
}

} // namespace

// args begins with the first real argument, not the program's name. Options may stand before or
// after the files, since no circuit is opened until the loop is over; --help and --grade act at
// once. A repeated --steps, --timeout, --trace or --resave replaces the earlier one, while --fault
// adds to a list.
int Check_Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    std::optional<std::string> resave, trace;
    std::string steps_text;
    double timeout = 0;
    bool events = false;
    std::vector<FaultArg> faults;
    bool options = true; // until "--"
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An empty argument and a lone dash count as file names. After -- this branch takes
        // everything, even --help.
        if (!options || a == "-" || a.empty() || a[0] != '-') {
            files.push_back(a);
        } else if (a == "--") {
            options = false;
        } else if (a == "--help" || a == "-h") {
            out << kUsage;
            return kCheckCompiles;
        } else if (a == "--grade") {
            return Grade_Main({args.begin() + static_cast<long>(i) + 1, args.end()}, out, err);
        } else if (a == "--events") {
            events = true;
        } else if (a == "--steps") {
            if (i + 1 >= args.size()) return Usage_Error("--steps needs the steps", err);
            // ++i moves past the value so that the loop does not read it as an argument of its
            // own.
            steps_text = args[++i];
        } else if (a == "--fault") {
            if (i + 1 >= args.size()) return Usage_Error("--fault needs \"KIND PART\"", err);
            FaultArg f;
            if (auto error = Parse_Fault_Arg(args[++i], f)) return Usage_Error(*error, err);
            faults.push_back(std::move(f));
        } else if (a == "--timeout") {
            std::optional<double> seconds;
            // Looks ahead without moving i, so a missing value and a bad one such as 0 end in the
            // same message.
            if (i + 1 < args.size()) seconds = Positive_Seconds(args[i + 1]);
            if (!seconds) return Usage_Error("--timeout needs a number of seconds above 0", err);
            timeout = *seconds;
            ++i;
        } else if (a == "--trace") {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return Usage_Error("--trace needs the output file", err);
            trace = args[++i];
        } else if (a == "--resave") {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return Usage_Error("--resave needs the output file", err);
            resave = args[++i];
        } else {
            return Usage_Error("unknown option " + a, err);
        }
    }
    if (files.empty()) return Usage_Error("no circuit file given", err);
    if (resave) {
        if (files.size() != 1) return Usage_Error("--resave takes exactly one input file", err);
        // --resave ends the run here: steps, faults, trace and timeout have no effect with it, and
        // the text of --steps is not even parsed.
        return Resave(files[0], *resave, err);
    }
    // Each file would replace the trace of the one before, so a single file is required.
    if (trace && files.size() != 1) return Usage_Error("--trace takes exactly one input file", err);
    std::vector<Step> steps;
    if (auto error = Parse_Steps(steps_text, steps)) {
        err << "veltro-check: " << *error << "\n";
        return kCheckUnreadable;
    }
    // Taking the maximum works because the codes rise with severity: files that give 0, 2 and 1
    // give 2 in all. A failing file does not stop those after it.
    int status = kCheckCompiles;
    for (const std::string& f : files)
        status = std::max(status, Check_File(f, steps, faults, timeout, events, trace, out, err));
    return status;
}

} // namespace veltro
