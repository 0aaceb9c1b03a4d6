/*
 * Holds the editor's messages as English and Turkish pairs and hands one out by id and language.
 * An id's numeric value is its position in the table, so the enumeration and the table must keep
 * the same order.
 */
#include "editor/editor_texts.h"

#include <array>

namespace veltro {

namespace {

struct Pair {
    std::string english, turkish;
};

// Built on the first call and kept until the program ends, so the references Editor_Text returns
// stay valid.
const std::array<Pair, 8>& table() {
    // The second pair of braces belongs to the plain array inside std::array.
    static const std::array<Pair, 8> t{{
        {"There is no room for another component: a drawing holds at most 100 components "
         "(a jog button or a limit switch takes two).",
         "Başka bir eleman için yer yok: bir çizimde en çok 100 eleman olabilir (butonlu "
         "anahtar ve sınır anahtarı ikişer yer tutar)."},
        {"This name cannot be stored in the circuit file: use letters, digits and signs of "
         "the English or the Turkish alphabet.",
         "Bu isim devre dosyasına yazılamaz: İngiliz veya Türk alfabesinin harflerini, "
         "rakamları ve işaretlerini kullanın."},
        {"This time is too large.", "Bu süre çok büyük."},
        {"There is no room for another wire segment in this drawing.",
         "Bu çizimde başka bir hat parçası için yer yok."},
        {"A wire can have at most 500 bends while it is drawn: end it on a terminal, a rail, "
         "a junction or another wire.",
         "Bir hat çizilirken en çok 500 köşesi olabilir: onu bir uçta, bir rayda, bir "
         "düğümde veya başka bir hatta bitirin."},
        {"This junction cannot take another wire: a junction joins at most 100 wire segments.",
         "Bu düğüme başka bir hat bağlanamaz: bir düğüm en çok 100 hat parçasını birleştirir."},
        {"There is no room for another junction: a drawing holds at most 100 junctions.",
         "Başka bir düğüm için yer yok: bir çizimde en çok 100 düğüm olabilir."},
        {"This rail cannot take another wire: a rail holds at most 101 wire ends.",
         "Bu raya başka bir hat bağlanamaz: bir rayda en çok 101 hat ucu olabilir."},
    }};
    return t;
}

} // namespace

const std::string& Editor_Text(EditorText id, int lang) {
    // TimeTooLarge has the value 2 and so picks the third pair. The index is not checked: a new
    // enumerator needs its pair at the same position.
    const Pair& p = table()[static_cast<std::size_t>(id)];
    return lang == 1 ? p.turkish : p.english;
}

} // namespace veltro
