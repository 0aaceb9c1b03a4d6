#pragma once
// The About window's scrolling credits: one tick of its 200 ms timer.

namespace veltro {

struct AboutScroll {
    int ticks = 0; // kept between ticks
    // Top of the credits text in twips; placed so the first pass stops in the band.
    float descr_top = 3675;

    void Tick() {
        ++ticks;
        if (ticks > 20) descr_top -= 50;
        if (descr_top > 3350 && descr_top < 3400 && ticks > 25)
            ticks = 0; // a pause of 20 ticks in the band
        else if (descr_top < 1200)
            descr_top = 3700;
    }
};

} // namespace veltro
