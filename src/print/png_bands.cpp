#include "print/png_bands.h"

#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <png.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

namespace veltro {

namespace {

// libpng reports through callbacks; these carry the device and the reason.
struct Sink {
    QIODevice* out;
    QString reason;
};

void Write_Bytes(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    if (sink->out->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) !=
        static_cast<qint64>(length)) {
        sink->reason = sink->out->errorString();
        png_error(png, "write failed");
    }
}

void Flush(png_structp) {}

void On_Error(png_structp png, png_const_charp message) {
    auto* sink = static_cast<Sink*>(png_get_error_ptr(png));
    if (sink->reason.isEmpty()) sink->reason = QString::fromUtf8(message);
    png_longjmp(png, 1);
}

void On_Warning(png_structp, png_const_charp) {}

// The picture's pixels, reserved whole but in memory a band at a time: the
// painter works on the whole picture, clipped to the band, so every stroke is
// laid down as on one whole image, and a band's pages go back once written.
class SparsePicture {
  public:
    explicit SparsePicture(QSize size)
        : bytes_per_line_(static_cast<std::size_t>(size.width()) * 4),
          length_(bytes_per_line_ * static_cast<std::size_t>(size.height())) {
        void* p = mmap(nullptr, length_, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (p == MAP_FAILED) {
            error_ = errno;
            return;
        }
        data_ = static_cast<uchar*>(p);
        image_ = QImage(data_, size.width(), size.height(), static_cast<qsizetype>(bytes_per_line_),
                        QImage::Format_RGB32);
    }
    ~SparsePicture() {
        image_ = QImage();
        if (data_) munmap(data_, length_);
    }
    SparsePicture(const SparsePicture&) = delete;
    SparsePicture& operator=(const SparsePicture&) = delete;

    QImage& image() { return image_; }
    int error() const { return error_; } // why the pixels could not be reserved
    void whiten(int top, int rows) {
        std::memset(data_ + bytes_per_line_ * static_cast<std::size_t>(top), 0xff,
                    bytes_per_line_ * static_cast<std::size_t>(rows));
    }
    // Gives the band's memory back; its rows read as zero afterwards.
    void release(int top, int rows) {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        std::size_t from = bytes_per_line_ * static_cast<std::size_t>(top) / page * page;
        std::size_t to = bytes_per_line_ * static_cast<std::size_t>(top + rows);
        to = std::min((to + page - 1) / page * page, length_ / page * page);
        if (to > from) madvise(data_ + from, to - from, MADV_DONTNEED);
    }

  private:
    std::size_t bytes_per_line_, length_;
    uchar* data_ = nullptr;
    int error_ = 0;
    QImage image_;
};

// The encoding, apart so that nothing with a destructor lives in a frame the
// jump back from an error leaves: the picture comes from the caller.
bool Encode(png_structp png, png_infop info, int dots_per_metre,
            const std::function<void(QPainter&)>& paint, SparsePicture& picture, QSize size,
            int band_rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(size.width()),
                 static_cast<png_uint_32>(size.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, static_cast<png_uint_32>(dots_per_metre),
                 static_cast<png_uint_32>(dots_per_metre), PNG_RESOLUTION_METER);
    // A page is mostly white with thin ink: each row told as its difference
    // from the row above is mostly zeros, which run-length matching packs as
    // small as the full search does in half the time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    // Rows go in as the image holds them, 0xffRRGGBB words; libpng drops the
    // pad byte and puts red first.
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    const QImage& image = picture.image();
    for (int top = 0; top < size.height(); top += band_rows) {
        const int rows = std::min(band_rows, size.height() - top);
        picture.whiten(top, rows);
        {
            QPainter p(&picture.image());
            p.setClipRect(QRect(0, top, size.width(), rows));
            paint(p);
        }
        for (int y = top; y < top + rows; ++y)
            png_write_row(png, image.constScanLine(y));
        picture.release(top, rows);
    }
    png_write_end(png, info);
    return true;
}

} // namespace

bool Write_Png_In_Bands(QIODevice& out, QSize size, int dots_per_metre,
                        const std::function<void(QPainter&)>& paint, QString& reason,
                        int band_rows) {
    // The reasons are the system's and libpng's own words, as Qt's writer gave.
    if (size.isEmpty() || band_rows <= 0) {
        reason = qt_error_string(EINVAL);
        return false;
    }
    Sink sink{&out, {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, On_Error, On_Warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        reason = qt_error_string(ENOMEM);
        return false;
    }
    png_set_write_fn(png, &sink, Write_Bytes, Flush);
    SparsePicture picture(size);
    const bool ok = !picture.image().isNull() &&
                    Encode(png, info, dots_per_metre, paint, picture, size, band_rows);
    png_destroy_write_struct(&png, &info);
    if (!ok) {
        if (picture.image().isNull())
            reason = qt_error_string(picture.error() ? picture.error() : ENOMEM);
        else
            reason = sink.reason.isEmpty() ? out.errorString() : sink.reason;
    }
    return ok;
}

} // namespace veltro
