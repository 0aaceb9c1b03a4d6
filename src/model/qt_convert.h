#pragma once
// Conversions between the core's plain data and Qt's types, shared by the
// Qt files.

#include <QColor>
#include <QString>
#include <Qt>
#include <string>

#include "model/mouse_codes.h"
#include "model/rgb.h"

namespace veltro {

inline QString q(const std::string& s) {
    return QString::fromStdString(s);
}
inline QColor qc(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// Mouse button and modifier codes as the core's handlers take them.
inline int buttonCode(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return kMouseLeft;
    case Qt::RightButton:
        return kMouseRight;
    case Qt::MiddleButton:
        return kMouseMiddle;
    default:
        return 0;
    }
}

inline int buttonsCode(Qt::MouseButtons b) {
    int code = 0;
    if (b & Qt::LeftButton) code |= kMouseLeft;
    if (b & Qt::RightButton) code |= kMouseRight;
    if (b & Qt::MiddleButton) code |= kMouseMiddle;
    return code;
}

inline int shiftCode(Qt::KeyboardModifiers m) {
    int code = 0;
    if (m & Qt::ShiftModifier) code |= kShiftKey;
    if (m & Qt::ControlModifier) code |= kCtrlKey;
    if (m & Qt::AltModifier) code |= kAltKey;
    return code;
}

} // namespace veltro
