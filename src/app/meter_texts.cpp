/*
 * Holds the meter's texts in English and Turkish and looks them up by id and language, filling in
 * a number where a text has room for one.
 */
#include "app/meter_texts.h"

#include <array>

namespace veltro {

namespace {

// Rows are indexed by MeterText, so their order must match the enum, and kMeterTextCount must grow
// with them. An ampersand marks the access key.
const std::array<std::array<std::string, 2>, kMeterTextCount> kTexts{{
    {"&Meter", "Ö&lçü Aleti"},
    {"Measure between two points of the running circuit (Esc puts the meter away)",
     "Çalışan devrenin iki noktası arasında ölçün (Esc ölçü aletini bırakır)"},
    {"&Voltage", "&Gerilim"},
    {"&Continuity", "Sü&reklilik"},
    {"P&ower Off", "&Enerjiyi Kes"},
    {"P&ower On", "&Enerjiyi Ver"},
    {"Switch the circuit's supply off or on: continuity is measured with the supply off",
     "Devrenin beslemesini kesin ya da verin: süreklilik besleme kesikken ölçülür"},
    {"Click a terminal, a junction dot or a rail for the red probe",
     "Kırmızı ölçü ucu için bir bağlantı ucuna, bağlantı noktasına ya da baraya tıklayın"},
    {"Now click the point for the black probe", "Şimdi siyah ölçü ucunun noktasına tıklayın"},
    {"Supply on", "Besleme açık"},
    {"Supply off", "Besleme kesik"},
    {"Measurements: %1", "Ölçüm sayısı: %1"},
}};

} // namespace

// Language 1 picks the second column; any other value falls back to English.
const std::string& Meter_Text(MeterText id, int lang) {
    return kTexts[static_cast<std::size_t>(id)][lang == 1 ? 1 : 0];
}

// Only the first %1 is replaced, so 3 gives "Measurements: 3".
std::string Meter_Text(MeterText id, int lang, const std::string& arg) {
    std::string s = Meter_Text(id, lang);
    if (const auto at = s.find("%1"); at != std::string::npos) s.replace(at, 2, arg);
    return s;
}

} // namespace veltro
