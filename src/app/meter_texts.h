#pragma once
// The meter's texts in the window, in the two interface languages.

#include <string>

namespace veltro {

enum class MeterText {
    Meter, // the menu item (with its access key) and the display's title
    MeterTip,
    Voltage,
    Continuity,
    PowerOff,
    PowerOn,
    PowerTip,
    HintRed,
    HintBlack,
    SupplyOn,
    SupplyOff,
    Measured, // %1 how many measurements this run
};
inline constexpr int kMeterTextCount = 12;

const std::string& Meter_Text(MeterText id, int lang);
std::string Meter_Text(MeterText id, int lang, const std::string& arg);

} // namespace veltro
