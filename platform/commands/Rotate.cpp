/*
 * Turns the selected objects about the base point, around the Z axis.
 */
#include "commands/Bodies.h"

#include "commands/Moving.h"

namespace host::commands {

Task<> rotate()
{
    const BasedSelection chosen = co_await selectFromBase();
    // With nothing selected the command ends before it asks for an angle.
    if (chosen.ids.empty())
        co_return;
    const Reply angle = co_await Question(PromptKind::Angle, L"\n回転角度を指定: ").from(chosen.base).required();
    transformEach(chosen.ids, AcGeMatrix3d::rotation(angle.number, AcGeVector3d::kZAxis, chosen.base));
}

} // namespace host::commands
