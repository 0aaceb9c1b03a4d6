#pragma once
// The property editors that float over a component's labels: the name box
// Text1, the coil list Combo1 and the time box Text2. Each commits when it
// loses the focus; Enter in a text box moves the focus to the surface.

#include <string>

namespace veltro {

struct EditorEnv;

inline constexpr int kKeyReturn = 13;

// Clicks on a name label and on a value label: open the editor for them.
void Label1_Click(const EditorEnv& w, int Index);
void label2_Click(const EditorEnv& w, int Index);
// The focus moves to the drawing surface: an open editor commits.
void Focus_Plane(const EditorEnv& w);
// Before a run: an open editor commits, and one whose entry is refused
// closes without it, so that nothing typed takes effect during the run.
void Close_Property_Editors(const EditorEnv& w);

// The name box.
void Text1_Change(const EditorEnv& w, const std::string& typed);
void Text1_KeyDown(const EditorEnv& w, int KeyCode, int Shift);
void Text1_LostFocus(const EditorEnv& w);

// The coil list: the student picks item `ListIndex`.
void Combo1_Click(const EditorEnv& w, int ListIndex);
void Combo1_LostFocus(const EditorEnv& w);

// The time box.
void Text2_Change(const EditorEnv& w, const std::string& typed);
void Text2_KeyDown(const EditorEnv& w, int KeyCode, int Shift);
void Text2_LostFocus(const EditorEnv& w);

} // namespace veltro
