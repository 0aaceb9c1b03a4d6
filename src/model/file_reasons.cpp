#include "model/file_reasons.h"

#include <cerrno>
#include <cstring>

#include "model/file_message_texts.h"

namespace veltro {

namespace {

// The English words are the ones the C library and Qt use, so a reason Qt
// reports is found here too.
constexpr KnownReason kReasons[] = {
    {ENOENT, "No such file or directory", "Böyle bir dosya ya da klasör yok"},
    {EACCES, "Permission denied", "Erişim izni yok"},
    {EPERM, "Operation not permitted", "Bu işleme izin verilmiyor"},
    {ENOSPC, "No space left on device", "Diskte boş yer kalmadı"},
    {EDQUOT, "Disk quota exceeded", "Disk kotası doldu"},
    {EROFS, "Read-only file system", "Dosya sistemi salt okunur"},
    {EISDIR, "Is a directory", "Bu bir klasör"},
    {ENOTDIR, "Not a directory", "Yoldaki bir ad klasör değil"},
    {EFBIG, "File too large", "Dosya çok büyük"},
    {ENAMETOOLONG, "File name too long", "Dosya adı çok uzun"},
    {ELOOP, "Too many levels of symbolic links", "Sembolik bağlantı zinciri çok uzun"},
    {EMFILE, "Too many open files", "Açık dosya sayısı çok fazla"},
    {EIO, "Input/output error", "Giriş/çıkış hatası"},
    {0, kReasonNotRegular, "Sıradan bir dosya değil"},
    {0, kReasonTooLarge, "Dosya, bir devre dosyası için çok büyük"},
};

} // namespace

std::span<const KnownReason> Known_Reasons() {
    return kReasons;
}

std::string Reason_Of(int err) {
    if (err == 0) err = EIO;
    for (const KnownReason& r : kReasons)
        if (r.err == err) return r.english;
    return std::strerror(err);
}

std::string Reason_In(const std::string& reason, int lang) {
    if (lang != 1) return reason;
    for (const KnownReason& r : kReasons)
        if (reason == r.english) return r.turkish;
    // The writer's own reasons: a text the file cannot store.
    return File_Message_In(reason, lang);
}

} // namespace veltro
