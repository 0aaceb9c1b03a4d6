#pragma once
// The View menu's schematic layers (rung numbers, cross-references,
// terminal markings), kept in the settings, and the contact a click on a
// cross-reference picks.

namespace veltro {

class Workbench;

enum class ViewLayer { RungNumbers, CrossReferences, TerminalMarkings };

// Takes the stored choices (absent ones keep their defaults) and shows them
// as the menu's check marks.
void Read_View_Layers(Workbench& w);
// Switches one layer on or off and stores the choice.
void Toggle_View_Layer(Workbench& w, ViewLayer layer);
// Highlights contact j and scrolls it into view; 0 lets the highlight go.
void Pick_Contact(Workbench& w, int j);

} // namespace veltro
