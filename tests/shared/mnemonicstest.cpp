#include "ui/mnemonics.h"
#include "testenv.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace dvl;

// The menu bar claims first, then the controls in tab order; every other
// control keeps its underline but not the key.
TEST(MnemonicsTest, theMenuBarClaimsFirstThenTheControlsInTabOrder) {
    QDialog window;
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new QMenuBar(&window);
    bar->addMenu(QStringLiteral("&Schließen"));
    layout->setMenuBar(bar);
    auto *ok = new QPushButton(QStringLiteral("&Drucken"), &window);
    auto *printer = new QPushButton(QStringLiteral("&Drucker..."), &window);
    auto *close = new QPushButton(QStringLiteral("&Schließen"), &window);
    auto *plain = new QPushButton(QStringLiteral("&Abbrechen"), &window);
    auto *caption = new QLabel(QStringLiteral("&Datum"), &window);
    auto *edit = new QLineEdit(&window);
    caption->setBuddy(edit);
    for (QWidget *w : std::initializer_list<QWidget *>{ok, printer, close, plain, caption, edit})
        layout->addWidget(w);

    ui::settleMnemonics(&window);
    EXPECT_EQ(ok->shortcut(), QKeySequence(Qt::ALT | Qt::Key_D)) << "first in tab order";
    EXPECT_TRUE(printer->shortcut().isEmpty());
    EXPECT_TRUE(close->shortcut().isEmpty()) << "the menu claims S";
    EXPECT_EQ(plain->shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));
    EXPECT_EQ(caption->buddy(), nullptr);
    EXPECT_EQ(printer->text(), QStringLiteral("&Drucker...")) << "the letter stays underlined";

    // Setting the text again claims the key anew until the button yields it again.
    printer->setText(QStringLiteral("&Drucker..."));
    ui::yieldMnemonicAgain(printer);
    EXPECT_TRUE(printer->shortcut().isEmpty());
    ui::settleMnemonics(&window);
    EXPECT_EQ(ok->shortcut(), QKeySequence(Qt::ALT | Qt::Key_D)) << "settling twice changes nothing";
}
