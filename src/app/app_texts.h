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
};

// The text in language `lang` (0 English, 1 Turkish; others give English).
const std::string& App_Text(AppText id, int lang);

} // namespace veltro
