#include "app/app_texts.h"

#include <array>

namespace veltro {

const std::string& App_Text(AppText id, int lang) {
    static const std::array<std::array<std::string, 2>, 9> kTexts{{
        {"&Edit", "&Düzen"},
        {"&Undo", "&Geri Al"},
        {"&Redo", "&Yinele"},
        {"Undo", "Geri Al"},
        {"Redo", "Yinele"},
        {"Zoom &In", "&Yakınlaştır"},
        {"Zoom &Out", "&Uzaklaştır"},
        {"&Actual Size", "&Gerçek Boyut"},
        {"&Fit Drawing", "Çizimi &Sığdır"},
    }};
    const auto& row = kTexts.at(static_cast<std::size_t>(id));
    return row[lang == 1 ? 1 : 0];
}

} // namespace veltro
