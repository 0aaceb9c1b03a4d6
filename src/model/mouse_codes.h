#pragma once
// Mouse button and modifier codes as every handler of the program takes them.

namespace veltro {

enum MouseButtonCode : int { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 4 };
enum ShiftCode : int { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

} // namespace veltro
