#include "app/app_texts.h"

#include <array>

namespace veltro {

const std::string& App_Text(AppText id, int lang) {
    static const std::array<std::array<std::string, 2>, 5> kTexts{{
        {"&Edit", "&Düzen"},
        {"&Undo", "&Geri Al"},
        {"&Redo", "&Yinele"},
        {"Undo", "Geri Al"},
        {"Redo", "Yinele"},
    }};
    const auto& row = kTexts.at(static_cast<std::size_t>(id));
    return row[lang == 1 ? 1 : 0];
}

} // namespace veltro
