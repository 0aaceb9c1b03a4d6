#pragma once
// The texts of hidden faults as the teacher sets them and the student names
// them: the kinds, the parts, teacher mode and the diagnosis with its report,
// in the two interface languages.

#include <string>

#include "model/hidden_faults.h"

namespace veltro {

class Circuit;

enum class FaultText {
    ToolsMenu,
    FaultsItem,
    FaultsTitle,
    NewPassword,
    RepeatPassword,
    PasswordsDiffer,
    PasswordEmpty,
    AskPassword,
    WrongPassword,
    AddFault,
    RemoveFault,
    CloseButton,
    NoFaults,
    PickTeacher,
    PickStudent,
    NoKindFits,
    RelaySeconds, // %1 the relay
    AlreadyHidden,
    PartGone,
    WireSegment, // %1 the segment's number, when nothing else tells two wires apart
    Phase,       // %1 R, S or T
    RelayLine,   // %1 the part, %2 the seconds
    NameFault,
    GiveUp,
    GuessRight, // %1 the fault
    GuessWrong, // %1 the guess
    GuessAgain, // %1 the fault
    ReportTitle,
    ReportFile,      // %1 the file
    ReportFound,     // %1 found, %2 hidden
    ReportWrong,     // %1
    ReportMeters,    // %1 measurements, %2 free
    ReportTime,      // %1 the run time
    ReportScore,     // %1 points, %2 the best
    ReportRules,     // %1 per fault, %2 per wrong guess
    ReportMeterRule, // %1 free measurements, %2 the cost of each beyond
    ReportAllFound,
    ReportGaveUp,
    FoundLine, // %1 the fault
    PrintReport,
    ReportNotPrinted,
    ChooseKind,
    FaultsFull,   // %1 the most
    NotFoundLine, // %1 the fault
};
inline constexpr int kFaultTextCount = 44;

const std::string& Fault_Text(FaultText id, int lang);
std::string Fault_Text(FaultText id, int lang, const std::string& arg1,
                       const std::string& arg2 = {});

// "Contact welded shut" in the language.
const std::string& Fault_Kind_Caption(FaultKind kind, int lang);
// What a fault strikes, as the student sees it: a component's name, "wire
// between S1 and K1, rung 1", "phase S".
std::string Fault_Part_Caption(const Circuit& c, const HiddenFault& f, int lang);
// One line of the teacher's list or the report: "K1: Coil never drops out".
std::string Fault_Caption(const Circuit& c, const HiddenFault& f, int lang);

} // namespace veltro
