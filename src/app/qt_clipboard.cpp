// A copied drawing on the system clipboard, so that another window of the
// program can paste it. Only our own type is written and read: text another
// program copied is never taken for a drawing.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "app/qt_desktop.h"

namespace veltro {

void QtDesktop::setCircuitClipboard(const std::string& text) {
    auto* data = new QMimeData; // the clipboard owns it
    data->setData(QString::fromLatin1(kCircuitMimeType),
                  QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<std::string> QtDesktop::circuitClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString type = QString::fromLatin1(kCircuitMimeType);
    if (data == nullptr || !data->hasFormat(type)) return std::nullopt;
    const QByteArray bytes = data->data(type);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace veltro
