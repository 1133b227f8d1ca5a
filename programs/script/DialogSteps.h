// The steps of a script that act on a dialog.
#pragma once

namespace host {
class Dialog;
}

namespace script {

class Printer;
struct Step;

/// Does what a person would. Throws Misfit, before changing anything, for what a person could not do.
void playDialogStep(host::Dialog& dialog, const Step& step, Printer& printer);

/// Reports the visible controls of the dialog and of its shown page.
void dumpDialog(host::Dialog& dialog, Printer& printer);

} // namespace script
