#pragma once
// What the editor needs from parts of the window it does not own: the motor
// panel's slot lists follow the coil list, and its OK command shows a
// renamed or removed coil in the motor picture.

#include <string>

namespace veltro {

class EditorHost {
  public:
    // Every motor slot bound to old_name is bound to new_name instead.
    virtual void Rename_Motor_Slots(const std::string& old_name, const std::string& new_name) = 0;
    // The coil list changed: the slot lists are rebuilt from it while the
    // panel shows a circuit.
    virtual void Motor_Slots_Follow_Coil_List() = 0;
    // The coil at `position` of the coil list was removed: while the panel
    // is shown its slot lists lose that entry and its OK command runs.
    virtual void Motor_Slots_Drop_Coil(int position) = 0;
    // The motor panel's OK command.
    virtual void Motor_Ok() = 0;

  protected:
    ~EditorHost() = default;
};

} // namespace veltro
