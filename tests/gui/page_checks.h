#pragma once
// Reading back a rendered page: tolerant pixel counts (fonts differ between
// machines, so no pixel-exact goldens), PDF pages through pdftoppm, and a
// laid-out page of the print fixture with both pictures on it.

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "print/print_commands.h"
#include "print/print_layout.h"
#include "print/print_state.h"
#include "support/print_fixture.h"

namespace veltro::test {

inline bool dark(QRgb c) {
    return qGray(c) < 160;
}
inline bool coloured(QRgb c) {
    return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) > 12;
}
inline int count(const QImage& img, QRect r, bool (*test)(QRgb)) {
    int n = 0;
    r = r.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += test(img.pixel(x, y)) ? 1 : 0;
    return n;
}

inline QImage render(const QSize& size, const std::function<void(QPainter&)>& paint) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    paint(p);
    return img;
}

// Converts page 1 of a PDF to an image at `dpi` with pdftoppm.
inline QImage pdfPage(const QString& pdf, int dpi) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    EXPECT_FALSE(tool.isEmpty()) << "pdftoppm is missing: scripts/setup.sh installs poppler-utils";
    if (tool.isEmpty()) return {};
    const QString stem = pdf + QStringLiteral(".page");
    const int rc =
        QProcess::execute(tool, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                 QStringLiteral("-singlefile"), pdf, stem});
    EXPECT_EQ(rc, 0);
    return QImage(stem + QStringLiteral(".png"));
}

struct Page {
    test::PrintFixture f;
    PrintState& d = f.w.print;
    Page(bool landscape = false) {
        f.w.motor.motor_type = 3;
        Button_Print(d, PrintSource{f.w.c, f.w.motor, f.w.texts()});
        if (landscape) Image1_MouseDown(d, 1);
        // Apart, and both whole on the page in either orientation.
        d.comand_img.Left = 300, d.comand_img.Top = 600;
        d.motor_img.Left = 5200, d.motor_img.Top = 3000;
    }
    // Where a picture lands on an image of the page: `scale` pixels per twip
    // from the page's top left at `origin`.
    static QRect place(const PagePicture& p, double scale, QPointF origin = {}) {
        return QRectF(origin.x() + p.Left * scale, origin.y() + p.Top * scale, p.Width * scale,
                      p.Height * scale)
            .toAlignedRect();
    }
    // Both pictures hold ink; nothing else on the page does.
    void expectPictures(const QImage& img, double scale, QPointF origin = {}) const {
        ASSERT_FALSE(img.isNull());
        const QRect control = place(d.comand_img, scale, origin);
        const QRect motor = place(d.motor_img, scale, origin);
        const int area = control.width() * control.height();
        EXPECT_GT(count(img, control, dark), area / 400) << "the control circuit is missing";
        EXPECT_GT(count(img, motor, dark), area / 400) << "the motor circuit is missing";
        const int all = count(img, img.rect(), dark);
        const int inside = count(img, control.adjusted(-2, -2, 2, 2), dark) +
                           count(img, motor.adjusted(-2, -2, 2, 2), dark);
        EXPECT_LE(all - inside, 2) << "ink outside the pictures";
        EXPECT_EQ(count(img, img.rect(), coloured), 0);
    }
};

} // namespace veltro::test
