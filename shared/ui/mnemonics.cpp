#include "ui/mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QSet>

namespace dvl::ui {
namespace {

constexpr char kYielded[] = "dvlMnemonicYielded";

/// The Alt key of a caption, empty when it has none.
QKeySequence keyOf(const QString &text) {
    return QKeySequence::mnemonic(text);
}

/// Settles a window each time it is shown: cheap, and a window that got new
/// controls while hidden is covered too.
class SettleOnShow : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow()) settleMnemonics(widget);
        }
        return false;
    }
};

} // namespace

void installMnemonicSettling() {
    static SettleOnShow *filter = nullptr;
    if (filter || !qApp) return;
    filter = new SettleOnShow(qApp);
    qApp->installEventFilter(filter);
}

bool mnemonicYielded(const QAbstractButton *button) {
    return button->property(kYielded).toBool();
}

void yieldMnemonicAgain(QAbstractButton *button) {
    if (mnemonicYielded(button)) button->setShortcut(QKeySequence());
}

void settleMnemonics(QWidget *window) {
    if (!window) return;
    QSet<int> claimed;
    auto claim = [&claimed](const QKeySequence &key) {
        if (key.isEmpty()) return true;
        if (claimed.contains(key[0].toCombined())) return false;
        claimed.insert(key[0].toCombined());
        return true;
    };
    // Menu bars of the window itself, not of windows it happens to own.
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        if (bar->window() == window)
            for (const QAction *action : bar->actions())
                if (action->isVisible()) claim(keyOf(action->text()));
    // Then the controls in tab order (the focus chain holds every child).
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() != window) continue;
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            const QKeySequence key = keyOf(button->text());
            if (mnemonicYielded(button) || !claim(key)) {
                button->setProperty(kYielded, true);
                button->setShortcut(QKeySequence());
            }
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            // A label's key moves the focus to its buddy; without the key it
            // stays the buddy's caption.
            if (label->buddy() && !claim(keyOf(label->text()))) label->setBuddy(nullptr);
        }
    }
}

} // namespace dvl::ui
