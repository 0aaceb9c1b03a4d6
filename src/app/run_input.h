#pragma once
// Which events of the application can reach a run: a press, a key, a touch, a
// drop or a command, as against paints, timers and the like.

#include <QEvent>

namespace veltro {

bool Reaches_Run(QEvent::Type type);

} // namespace veltro
