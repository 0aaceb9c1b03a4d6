/*
 * Fits one laid-out page to a printer or a file. Printing and the PNG, PDF and SVG formats place
 * the page inside a paper's printable area through paintOnPaper, while BMP copies the page canvas
 * itself, without margins. A print picks a printer, sets the layout's orientation, optionally lets
 * the user change the settings, and only then starts a painter. A save checks the target, paints
 * into a temporary file, and commits that file only after the format's writer has succeeded.
 */
#include "print/qt_page_output.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

#include "model/circuit_file_io.h"
#include "model/string_table.h"
#include "print/page_painter.h"
#include "print/png_bands.h"
#include "print/print_state.h"
#include "print/print_texts.h"

namespace veltro {

namespace {

constexpr double kTwipsPerInch = 1440;

OutputResult failed(const QString& reason) {
    return {OutputResult::Failed, reason.toStdString()};
}

// Any nonzero value counts as portrait, so the -1 of a fresh PrintState does too.
QPageLayout::Orientation orientationOf(const PrintState& page) {
    return page.portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

// Paints the page onto a paper device, mapped onto its printable area.
void paintOnPaper(QPainter& painter, const PrintState& page, const QRectF& area) {
    // The page goes in as twips and the area as device units, so the scale that paintPage receives
    // is device units per twip.
    const PaperPlacement at = Page_On_Paper(page.page_width_twips(), page.page_height_twips(),
                                            area.left(), area.top(), area.width(), area.height());
    paintPage(painter, page, at.scale, QPointF(at.left, at.top));
}

// `per_twip` is pixels per twip: at 1/15 a portrait page of 8820 by 12180 twips gives 588 by 812
// pixels. Rounding matters because the product may land just under a whole number, and a bare cast
// would then lose a pixel.
QImage pageImage(const PrintState& page, double per_twip) {
    const QSize size(static_cast<int>(std::lround(page.page_width_twips() * per_twip)),
                     static_cast<int>(std::lround(page.page_height_twips() * per_twip)));
    QImage img(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised memory, so the paper has to be filled before painting.
    img.fill(Qt::white);
    QPainter painter(&img);
    paintPage(painter, page, per_twip);
    return img;
}

bool writeImage(QSaveFile& file, const QImage& img, const char* format, QString& reason) {
    QImageWriter writer(&file, format);
    if (writer.write(img)) return true;
    reason = writer.errorString();
    return false;
}

// A sheet of A4 in the layout's orientation, `per_mm` device units a
// millimetre, and the area inside its 10 mm margins: the pictures and the
// PDF share one paper.
struct Sheet {
    QSize size;
    QRectF area;
};
// At 300 dpi `per_mm` is about 11.81, so a portrait sheet is 2480 by 3508 with a margin of about
// 118. Only the size is rounded; the area keeps its fractions, since painting can use them.
Sheet a4Sheet(const PrintState& page, double per_mm) {
    const bool portrait = page.portrait != 0;
    const double w = (portrait ? 210 : 297) * per_mm, h = (portrait ? 297 : 210) * per_mm;
    const double margin = 10 * per_mm;
    return {QSize(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))),
            QRectF(margin, margin, w - 2 * margin, h - 2 * margin)};
}

// The A4 picture at `dpi`, painted and written band by band: at 600 dpi a
// whole page would take 139 MB.
bool writeA4Png(QSaveFile& file, const PrintState& page, int dpi, QString& reason) {
    const Sheet sheet = a4Sheet(page, dpi / 25.4);
    // PNG records its resolution per metre: 300 dpi becomes 11811.
    const int per_metre = static_cast<int>(std::lround(dpi / 0.0254));
    // The lambda knows nothing of bands: it draws the whole page in sheet coordinates on whatever
    // painter it is given.
    return Write_Png_In_Bands(
        file, sheet.size, per_metre, [&](QPainter& p) { paintOnPaper(p, page, sheet.area); },
        reason);
}

bool writePdf(QSaveFile& file, const PrintState& page) {
    QPdfWriter pdf(&file);
    pdf.setTitle(QStringLiteral("Veltro"));
    pdf.setCreator(QStringLiteral("Veltro"));
    // The layout must be set before the painter begins, or the first page would not have it. With
    // these margins the writer's width and height cover only the printable area and its origin is
    // that area's corner, so the area below starts at 0, 0 and adds no margin of its own.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientationOf(page),
                                  QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    QPainter painter;
    // No reason is passed back from here; save then falls back on the file's own error text.
    if (!painter.begin(&pdf)) return false;
    paintOnPaper(painter, page, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())));
    return painter.end();
}

bool writeSvg(QSaveFile& file, const PrintState& page) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    // 96 units an inch is the CSS pixel, which makes a portrait sheet 794 by 1123. The view box
    // has the same size, so one drawing unit stays one pixel, and the margins come from
    // sheet.area.
    const Sheet sheet = a4Sheet(page, 96 / 25.4);
    svg.setSize(sheet.size);
    svg.setViewBox(QRect(QPoint(0, 0), sheet.size));
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("Veltro"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    paintOnPaper(painter, page, sheet.area);
    return painter.end();
}

} // namespace

// Asks for any printer, not just a default one, to match print, which can fall back on the first
// in the list.
bool QtPageOutput::printerAvailable() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

OutputResult QtPageOutput::print(const PrintState& page, bool choose) {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        // No default: the first printer set up stands in for it.
        const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
        if (all.isEmpty()) return failed(QString::fromStdString(texts_.str(kTextNoPrinterSetUp)));
        info = all.front();
    }
    QPrinter printer(info, QPrinter::HighResolution);
    if (!choose) return printOn(printer, page, texts_);
    // The dialog edits the same QPrinter that is painted on afterwards, so the choices need no
    // copying. exec blocks until the dialog closes, and the hook's -1 comes before the answer is
    // used, which keeps the count balanced on refusal too.
    return printChosen(printer, page, texts_, [this](QPrinter& p) {
        QPrintDialog dialog(&p, parent_);
        // The hook is optional, and calling an empty std::function would throw.
        if (modal_hook_) modal_hook_(+1);
        const int answer = dialog.exec();
        if (modal_hook_) modal_hook_(-1);
        return answer == QDialog::Accepted;
    });
}

OutputResult QtPageOutput::printOn(QPrinter& printer, const PrintState& page, const Texts& texts) {
    printer.setPageOrientation(orientationOf(page));
    return paintOn(printer, page, texts);
}

OutputResult QtPageOutput::printChosen(QPrinter& printer, const PrintState& page,
                                       const Texts& texts,
                                       const std::function<bool(QPrinter&)>& choose) {
    // The dialog opens on the layout's orientation; what the student then
    // picks there is what the paper gets.
    printer.setPageOrientation(orientationOf(page));
    if (!choose(printer)) return {OutputResult::Cancelled, {}};
    return paintOn(printer, page, texts);
}

// Shared last step of printOn and printChosen; the printer's orientation must be settled by now. A
// printer that only writes to a file may have no name, so its file name stands in for it in the
// error text.
OutputResult QtPageOutput::paintOn(QPrinter& printer, const PrintState& page, const Texts& texts) {
    const std::string name = printer.printerName().isEmpty()
                                 ? printer.outputFileName().toStdString()
                                 : printer.printerName().toStdString();
    QPainter painter;
    if (!painter.begin(&printer))
        return failed(
            QString::fromStdString(StringTable::Arg(texts.str(kTextPrinterRefused), {name})));
    // Read only now, because the user may have changed paper or orientation; width and height are
    // those of the printable area.
    paintOnPaper(painter, page, QRectF(QPointF(0, 0), QSizeF(printer.width(), printer.height())));
    // A job can still fail after all painting calls went through, so both the painter's end and
    // the printer's state are checked.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return failed(
            QString::fromStdString(StringTable::Arg(texts.str(kTextPrinterRefused), {name})));
    return {};
}

OutputResult QtPageOutput::save(const PrintState& page, PageFormat format, int dpi,
                                const std::string& path) {
    // Written aside and put in place when whole: a failure leaves an old file as it was.
    QSaveFile file(QString::fromStdString(path));
    // Tested before opening so that a folder gets its own translated message.
    if (QFileInfo(file.fileName()).isDir())
        return failed(QString::fromStdString(texts_.str(kTextIsFolder)));
    // The rename would put a regular file in place of a pipe or a device.
    if (auto why = Replace_Refusal(path)) return failed(QString::fromStdString(*why));
    if (!file.open(QIODevice::WriteOnly)) return failed(file.errorString());
    QString reason;
    bool ok = false;
    switch (format) {
    case PageFormat::Bmp:
        // One pixel per 15 twips gives the page canvas at its own size.
        ok = writeImage(file, pageImage(page, 1.0 / kTwipsPerPagePixel), "bmp", reason);
        break;
    case PageFormat::Png:
        // Only PNG uses `dpi`; zero or less means 300.
        ok = writeA4Png(file, page, dpi > 0 ? dpi : 300, reason);
        break;
    case PageFormat::Pdf:
        ok = writePdf(file, page);
        break;
    case PageFormat::Svg:
        ok = writeSvg(file, page);
        break;
    }
    if (!ok) {
        file.cancelWriting();
        return failed(reason.isEmpty() ? file.errorString() : reason);
    }
    // The target is replaced only here. commit also fails if an earlier write to the file did,
    // which catches errors the writers did not notice.
    if (!file.commit()) return failed(file.errorString());
    return {};
}

} // namespace veltro
