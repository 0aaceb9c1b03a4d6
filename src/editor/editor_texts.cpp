/*
 * Finds an editor message by its id and the interface language. Editor_Text() uses the id's value
 * as the row of one constant table and the language to choose between the two strings of that row.
 * The rows carry no id of their own, so their order has to match the EditorText enumeration
 * exactly. Nothing changes the table once it is built, and callers get references into it, not
 * copies.
 */
#include "editor/editor_texts.h"

#include <array>

namespace veltro {

namespace {

// One message in both languages. The table fills the two members by position, so English has to
// come first in each row; swapped strings would show each language the other's text.
struct Pair {
    std::string english, turkish;
};

// Keeping the table inside a function means it is built on the first call, so a caller does not
// depend on the order in which global objects of different source files are initialised.
const std::array<Pair, kEditorTextCount>& table() {
    // A new message needs an enumerator, a higher kEditorTextCount and a row at the same position.
    // One row too many does not compile, but a missing row does: the last Pair is then left with
    // empty strings and its message shows as blank. Neighbouring literals are joined as they
    // stand, so the space between two words has to be written at one side of each break. Limits
    // quoted in the texts, such as 100 components or 500 bends, are plain words and have to be
    // changed by hand in both languages.
    static const std::array<Pair, kEditorTextCount> t{{
        {"There is no room for another component: a drawing holds at most 100 components "
         "(a jog button or a limit switch takes two).",
         "Başka bir eleman için yer yok: bir çizimde en çok 100 eleman olabilir (kesik "
         "çalıştırma (jog) butonu ve sınır anahtarı ikişer yer tutar)."},
        {"This name cannot be stored in the circuit file: use only letters, digits and signs "
         "of the Turkish or the English alphabet.",
         "Bu ad devre dosyasına yazılamaz: yalnızca Türk ya da İngiliz alfabesindeki "
         "harfleri, rakamları ve işaretleri kullanın."},
        {"This time is too long.", "Bu süre çok uzun."},
        {"There is no room for another wire segment in this drawing.",
         "Bu çizimde başka bir tel parçası için yer yok."},
        {"A wire can have at most 500 bends while it is drawn: end it on a terminal, a rail, "
         "a junction or another wire.",
         "Bir telin, çizilirken en çok 500 köşesi olabilir: teli bir uçta, bir barada, bir "
         "bağlantı noktasında ya da başka bir telde bitirin."},
        {"This junction cannot take another wire: a junction joins at most 100 wire segments.",
         "Bu bağlantı noktasına başka tel bağlanamaz: bir bağlantı noktası en çok 100 tel "
         "parçasını birleştirir."},
        {"There is no room for another junction: a drawing holds at most 100 junctions.",
         "Başka bir bağlantı noktası için yer yok: bir çizimde en çok 100 bağlantı noktası "
         "olabilir."},
        {"This rail cannot take another wire: a rail holds at most 101 wire ends.",
         "Bu baraya başka tel bağlanamaz: bir baraya en çok 101 tel ucu bağlanabilir."},
        {"Wire not finished: press at its end to go on, Esc removes it",
         "Tel bitmedi: sürdürmek için ucuna tıklayın; Esc teli siler"},
        {"A wire is not finished, so the circuit cannot run: end it on a terminal, a rail, a "
         "junction or another wire, or press Esc to remove it.",
         "Bir tel bitmedi, bu yüzden devre çalıştırılamaz. Teli bir bağlantı ucunda, bir "
         "barada, bir bağlantı noktasında ya da başka bir telde bitirin. Ya da Esc ile silin."},
        {"The component cannot be set down here: another component, a wire or a rail lies "
         "under it and would not be joined to it. Move it to a free place and click again.",
         "Eleman buraya bırakılamaz: altında başka bir eleman, bir tel ya da bir bara var ve "
         "eleman onlara bağlanmaz. Elemanı boş bir yere götürüp yeniden tıklayın."},
        {"Type the time in seconds as a number, for example 5: letters are no time.",
         "Süreyi saniye olarak bir sayıyla yazın, örneğin 5. Harfler süre değildir."},
        {"The relay's time in seconds; a new relay counts 0 s. Type a number and press Enter.",
         "Rölenin süresi, saniye olarak. Yeni bir röle 0 sn sayar. Bir sayı yazıp Enter'a "
         "basın."},
        {"The clipboard holds no part of a drawing that can be pasted. Mark components and "
         "choose Copy first.",
         "Panoda yapıştırılabilecek bir çizim parçası yok. Önce elemanları işaretleyip "
         "Kopyala'yı seçin."},
        {"What is pasted does not fit into this drawing: it would need more components, wire "
         "segments, junctions or rail connections than a drawing holds. Nothing was pasted.",
         "Yapıştırılan parça bu çizime sığmıyor: bir çizimin alabileceğinden fazla eleman, tel "
         "parçası, bağlantı noktası ya da bara bağlantısı gerekirdi. Hiçbir şey "
         "yapıştırılmadı."},
        {"The pasted part cannot be set down here: a component, a wire or a rail lies under "
         "it or touches it and would not be joined to it. Move it to a free place and click "
         "again, or press Esc to leave it out.",
         "Yapıştırılan parça buraya bırakılamaz: altında ya da ona değen bir eleman, bir tel ya "
         "da bir bara var ve parça onlara bağlanmaz. Parçayı boş bir yere götürüp yeniden "
         "tıklayın ya da Esc ile vazgeçin."},
        {"A wire of the pasted part would not reach its rail here: move the part up or down "
         "so that each such wire meets the rail between its ends, then click again, or press "
         "Esc to leave it out.",
         "Yapıştırılan parçanın bir teli burada barasına ulaşmaz: parçayı yukarı ya da aşağı "
         "götürün; böyle her tel barayı iki ucu arasında karşılasın. Sonra yeniden tıklayın ya "
         "da Esc ile vazgeçin."},
    }};
    return t;
}

} // namespace

const std::string& Editor_Text(EditorText id, int lang) {
    // TimeTooLarge, for example, is the third enumerator with value 2 and so finds the third row,
    // "This time is too long." The index is not range-checked, so id has to be one of the named
    // enumerators.
    const Pair& p = table()[static_cast<std::size_t>(id)];
    // The choice yields a reference to the table's own string, which stays valid until the
    // program's static objects are destroyed at exit.
    return lang == 1 ? p.turkish : p.english;
}

} // namespace veltro
