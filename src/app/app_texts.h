#pragma once
// The window's own texts beyond the fixed string table, in the two interface
// languages.

#include <string>

namespace veltro {

enum class AppText {
    EditMenu,
    UndoCaption,
    RedoCaption,
    UndoTip,
    RedoTip,
    ZoomIn,
    ZoomOut,
    ActualSize,
    FitDrawing,
    ExamplesMenu,
    LessonNotFound, // %1 the lesson's file, %2 the folders searched
    RecentFileGone, // %1 the file
    HelpBack,
    HelpForward,
    HelpHome,
    HelpNotFound,     // %1 the help page
    TutorialNotFound, // %1 the tutorial page
    CannotOpen,       // %1 the file, %2 why (a sentence of its own)
    CheckingCircuit,  // the progress dialog of a long compile
    MessageRepeated,  // %1 how many times a warning came
    AboutCredits,     // the About window's scrolling lines
    RunMenu,
    PauseRun,
    ResumeRun,
    StepRun,
    RunSpeed,
    EventLog,
    SaveLog,
    RunTime,   // %1 the run time
    RunPaused, // %1 the run time
    PauseTip,
    ResumeTip,
    StepTip,
    SpeedTip,
    WhyHint,
    LogNotSaved, // %1 the file, %2 why
    LogTitle,
    PressesWaiting, // %1 how many
    ChangedOnDisk,  // %1 the file's name
    Overwrite,
    SaveAsButton,
    SelectAllCaption,
    TimingDiagram,
    TimingTitle,
    TimingTip,
    ExportDiagram,
    SaveTrace,
    DiagramNotSaved, // %1 the file, %2 why
    ReplayStatus,    // %1 the run time shown
    LaneOn,
    LaneOff,
    LanePressed,
    LaneReleased,
    LaneTurning,
    LaneStill,
    TimingEmpty,
    CannotWrite,
    RungNumbers,
    CrossReferences,
    TerminalMarkings,
    ExportPartsList,
    StartRun,
    StopRun,
    StartTip,
    StopTip,
    ColoursMenu,
    StandardColours,
    SafeColours,
    BoardMode,
    CutCaption,
    CopyCaption,
    PasteCaption,
    DuplicateCaption,
    LampColourCaption,
};
inline constexpr int kAppTextCount = 74;

// The text in language `lang` (0 English, 1 Turkish; others give English).
const std::string& App_Text(AppText id, int lang);
// The same with %1 and %2 filled in.
std::string App_Text(AppText id, int lang, const std::string& arg1, const std::string& arg2 = {});

} // namespace veltro
