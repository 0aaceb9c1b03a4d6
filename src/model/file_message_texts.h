#pragma once
// The reader's, the checker's and the writer's messages about a circuit file
// in both interface languages. They are built in English from pieces (the
// English texts stay as they are: tools and scripts compare them); this
// gives a built message in the chosen language, piece by piece.

#include <span>
#include <string>

namespace veltro {

struct FileMessageText {
    const char* english; // %1 ... a piece, itself given in the language
    const char* turkish;
};

// Every pattern and every word the messages are made of.
std::span<const FileMessageText> File_Message_Texts();

// The English message `text` in language `lang` (0 English, 1 Turkish); a
// text that is not one of ours stays as it is.
std::string File_Message_In(const std::string& text, int lang);

} // namespace veltro
