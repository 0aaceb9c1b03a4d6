#pragma once
// The editor's own messages, beyond the fixed texts of its gestures, in the
// two interface languages.

#include <string>

#include "model/texts.h"

namespace veltro {

enum class EditorText {
    ComponentTableFull,
    NameNotInCodePage,
    TimeTooLarge,
    LineTableFull,
    WireTooLong,
    JunctionFull,
    JunctionTableFull,
    RailFull,
    WireOpen,        // the status line while a wire is left open
    RunWithOpenWire, // Run pressed while a wire is open
    NoRoomToSetDown, // a component set down over an image, a wire or a rail
    TimeNotANumber,
    TimeBoxTip,
    PasteNoDrawing,       // the clipboard's text is no copied drawing
    PasteTooLarge,        // what is pasted does not fit the tables
    PasteNoRoomToSetDown, // a pasted group set down over what it would look joined to
    PasteOffRail,         // a pasted wire to a rail would miss it
};
inline constexpr int kEditorTextCount = 17;

// The text in language `lang` (0 English, 1 Turkish; others give English).
const std::string& Editor_Text(EditorText id, int lang);

inline const std::string& Editor_Text(EditorText id, const Texts& t) {
    return Editor_Text(id, t.lang);
}

} // namespace veltro
