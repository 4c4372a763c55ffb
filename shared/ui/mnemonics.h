#pragma once

class QAbstractButton;
class QWidget;

namespace dvl::ui {

/// Settles Alt keys that several controls of a window claim, as on the
/// platform the suite comes from: the menu bar has the first claim, then the
/// buttons and labels in tab order. A control whose letter is already claimed
/// keeps its underlined letter but gives up the key, so Alt plus that letter
/// reaches the one that claimed it first instead of nobody. Call it once the
/// window's controls are made, and again after controls are added.
void settleMnemonics(QWidget *window);

/// Settles the Alt keys of every window of the program when it is first
/// shown (and of a window shown again after it got new controls), so no
/// window has to remember it.
void installMnemonicSettling();

/// Whether settleMnemonics() took the key of this button. A button that sets
/// its own text again (a hover caption) calls yieldMnemonicAgain() afterwards,
/// since every setText() claims the key anew.
bool mnemonicYielded(const QAbstractButton *button);
void yieldMnemonicAgain(QAbstractButton *button);

} // namespace dvl::ui
