#pragma once
// Paints the printed pictures and the laid-out page. The dialog, the printer
// and every file format draw through here, and the pictures go through the
// ladder and motor painters of the screen.

#include <QPointF>
#include <QRectF>

class QPainter;

namespace veltro {

struct ControlPicture;
struct MotorCircuitPicture;
struct PartsPicture;
struct TimingPicture;
struct PrintState;

// Each picture fills `box`, which spans the picture's width x height units.
void paintControlPicture(QPainter& p, const ControlPicture& pic, const QRectF& box);
void paintMotorPicture(QPainter& p, const MotorCircuitPicture& pic, const QRectF& box);
void paintPartsPicture(QPainter& p, const PartsPicture& pic, const QRectF& box);
void paintTimingPicture(QPainter& p, const TimingPicture& pic, const QRectF& box);

// The page: white, then each shown picture at its place. `per_twip` device
// units per twip of the page; the page's top left lands on `origin`.
void paintPage(QPainter& p, const PrintState& d, double per_twip, QPointF origin = {});

} // namespace veltro
