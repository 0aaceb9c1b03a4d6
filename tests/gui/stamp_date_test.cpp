// The save stamp's date in any locale: ASCII digits, nothing the circuit
// file's code page cannot hold.

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

#include "app/qt_desktop.h"
#include "model/cp1254.h"

namespace veltro {
namespace {

TEST(StampDateTime, HasAsciiDigitsAndFitsTheFileInEveryLocale) {
    const QDateTime when(QDate(2026, 12, 18), QTime(14, 5));
    for (const char* name : {"ar_EG", "fa_IR", "hi_IN", "bn_BD", "my_MM", "th_TH", "zh_CN", "ko_KR",
                             "ja_JP", "de_DE", "tr_TR", "en_US"}) {
        SCOPED_TRACE(name);
        const std::string text = Stamp_Date_Time(QLocale(QString::fromLatin1(name)), when);
        EXPECT_TRUE(cp1254_representable(text)) << text;
        EXPECT_NE(text.find("18"), std::string::npos) << text;
        EXPECT_NE(text.find("05"), std::string::npos) << text;
    }
    EXPECT_EQ(Stamp_Date_Time(QLocale(QStringLiteral("de_DE")), when), "18.12.26 14:05");
}

} // namespace
} // namespace veltro
