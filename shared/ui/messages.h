#pragma once

#include <functional>
#include <optional>
#include <QFlags>
#include <QString>

class QWidget;

namespace dvl {

/// The four kinds of message box the suite shows.
enum class MsgKind { Information, Warning, Error, Confirmation };

/// Buttons of a message box; the answer is one of them.
enum class MsgButton { None = 0, Ok = 1, Cancel = 2, Yes = 4, No = 8, Abort = 16 };
Q_DECLARE_FLAGS(MsgButtons, MsgButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MsgButtons)

/// Turns the "\r" and "\r\n" line breaks of the system's texts into "\n".
QString normalizeLineBreaks(const QString &text);

/// Shows a modal message box with German buttons and returns the button pressed.
/// Escape or closing the box answers Cancel, No or Ok, whichever the box has.
MsgButton showMessage(MsgKind kind, const QString &text, MsgButtons buttons = MsgButton::Ok,
                      QWidget *parent = nullptr);

inline void showInfo(const QString &text) {
    showMessage(MsgKind::Information, text);
}
inline void showWarning(const QString &text) {
    showMessage(MsgKind::Warning, text);
}
inline void showError(const QString &text) {
    showMessage(MsgKind::Error, text);
}
/// A row that could not be stored: the error, then "Daten konnten nicht gespeichert werden!".
void showStoreError(const QString &error, QWidget *parent = nullptr);
/// After a failed store on closing: asks (Yes/No) whether to close the window
/// all the same and lose the changes; true on Yes.
bool askCloseWithoutStoring(QWidget *parent = nullptr);

/// Replaces the message box for tests: the handler gets kind, text (line breaks
/// as written by the caller) and buttons, and returns the answer. An empty
/// handler restores the real box.
using MessageHandler = std::function<MsgButton(MsgKind, const QString &, MsgButtons)>;
void setMessageHandler(MessageHandler handler);

/// Shows a modal input box with a title, a prompt and a proposed answer and
/// returns the text entered, nothing on Cancel. Under a test's message handler
/// the handler answers the prompt (an information with OK and Cancel; OK
/// keeps the proposal); the message trace notes it as "input".
std::optional<QString> inputBox(const QString &title, const QString &prompt, const QString &proposal,
                                QWidget *parent = nullptr);

} // namespace dvl
