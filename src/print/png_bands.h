#pragma once
// A picture too big to hold whole (an A4 page at 600 dpi is 139 MB as 32-bit
// pixels) written as a PNG file band by band: each band of rows is painted
// on its own small image and its rows handed to the encoder, so the memory
// a page takes stays that of one band.

#include <QSize>
#include <QString>
#include <functional>

class QIODevice;
class QPainter;

namespace veltro {

// Rows painted at once: a band of an A4 page at 600 dpi takes 5 MB.
inline constexpr int kPngBandRows = 256;

// Writes a `size` picture, white where nothing is painted, as an 8-bit RGB
// PNG with `dots_per_metre` in both directions. `paint` draws the whole
// picture in its own pixels; for each band it gets a painter moved so that
// the band's rows land on its image. False with `reason` on a failure.
bool Write_Png_In_Bands(QIODevice& out, QSize size, int dots_per_metre,
                        const std::function<void(QPainter&)>& paint, QString& reason,
                        int band_rows = kPngBandRows);

} // namespace veltro
