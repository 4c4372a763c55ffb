#include "ui/messages.h"

#include "app/application.h"

#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>

namespace dvl {
namespace {

// The static inside the function is built on first use, so a handler can be set at any time
// without depending on initialization order.
MessageHandler &handlerSlot() {
    static MessageHandler handler;
    return handler;
}

const char *kindName(MsgKind kind) {
    switch (kind) {
    case MsgKind::Information:
        return "information";
    case MsgKind::Warning:
        return "warning";
    case MsgKind::Error:
        return "error";
    case MsgKind::Confirmation:
        return "confirmation";
    }
    return "?";
}

// Programs started by the real-process tests can be told to note every message
// they show (kind and text, one line each) in a file, so that a test can check
// what a user was told. Nothing is noted unless DVL_MESSAGE_TRACE names a file.
void traceLine(const char *kind, const QString &text) {
    const QString path = qEnvironmentVariable("DVL_MESSAGE_TRACE");
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text)) return;
    QString oneLine = text;
    oneLine.replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"))
        .replace('\r', QLatin1String("\\r"))
        .replace('\n', QLatin1String("\\n"));
    QTextStream(&file) << kind << '\t' << oneLine << '\n';
}

void traceMessage(MsgKind kind, const QString &text) {
    traceLine(kindName(kind), text);
}

} // namespace

QString normalizeLineBreaks(const QString &text) {
    QString result = text;
    // The pair has to go first: replacing single "\r" first would turn "\r\n" into two line
    // breaks.
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace('\r', '\n');
    return result;
}

void showStoreError(const QString &error, QWidget *parent) {
    showMessage(MsgKind::Error, error + QStringLiteral("\rDaten konnten nicht gespeichert werden!"),
                MsgButton::Ok, parent);
}

bool askCloseWithoutStoring(QWidget *parent) {
    return showMessage(MsgKind::Confirmation,
                       QStringLiteral("Die Änderungen konnten nicht gespeichert werden.\rFenster trotzdem "
                                      "schließen? Die Änderungen gehen dann verloren."),
                       MsgButton::Yes | MsgButton::No, parent) == MsgButton::Yes;
}

void setMessageHandler(MessageHandler handler) {
    handlerSlot() = std::move(handler);
}

MsgButton showMessage(MsgKind kind, const QString &text, MsgButtons buttons, QWidget *parent) {
    traceMessage(kind, text);
    if (handlerSlot()) return handlerSlot()(kind, text, buttons);

    QMessageBox box(parent ? parent : QApplication::activeWindow());
    switch (kind) {
    case MsgKind::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgKind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgKind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgKind::Confirmation:
        box.setIcon(QMessageBox::Question);
        break;
    }
    box.setWindowTitle(applicationTitle());
    box.setText(normalizeLineBreaks(text));

    struct Map {
        MsgButton ours;
        QMessageBox::StandardButton qt;
    };
    const Map map[] = {{MsgButton::Ok, QMessageBox::Ok},
                       {MsgButton::Cancel, QMessageBox::Cancel},
                       {MsgButton::Yes, QMessageBox::Yes},
                       {MsgButton::No, QMessageBox::No},
                       {MsgButton::Abort, QMessageBox::Abort}};
    QMessageBox::StandardButtons qtButtons;
    for (const Map &m : map)
        if (buttons.testFlag(m.ours)) qtButtons |= m.qt;
    if (!qtButtons) qtButtons = QMessageBox::Ok;
    box.setStandardButtons(qtButtons);
    if (buttons.testFlag(MsgButton::Yes))
        box.setDefaultButton(QMessageBox::Yes);
    else if (buttons.testFlag(MsgButton::Ok))
        box.setDefaultButton(QMessageBox::Ok);
    if (buttons.testFlag(MsgButton::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons.testFlag(MsgButton::No))
        box.setEscapeButton(QMessageBox::No);
    else if (buttons.testFlag(MsgButton::Ok))
        box.setEscapeButton(QMessageBox::Ok);

    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    const QMessageBox::StandardButton answer = clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
    for (const Map &m : map)
        if (m.qt == answer) return m.ours;
    if (buttons.testFlag(MsgButton::Cancel)) return MsgButton::Cancel;
    if (buttons.testFlag(MsgButton::No)) return MsgButton::No;
    return MsgButton::Ok;
}

std::optional<QString> inputBox(const QString &title, const QString &prompt, const QString &proposal,
                                QWidget *parent) {
    traceLine("input", prompt);
    if (handlerSlot()) {
        const MsgButton answer =
            handlerSlot()(MsgKind::Information, prompt, MsgButton::Ok | MsgButton::Cancel);
        if (answer == MsgButton::Cancel) return std::nullopt;
        return proposal;
    }
    QInputDialog dialog(parent ? parent : QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(proposal);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

} // namespace dvl
