#include "ui/programsetup.h"

#include "app/application.h"
#include "ui/mnemonics.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <csignal>

namespace dvl {

void initApplication(QApplication &app, const QString &applicationTitle) {
    // A write beyond the file-size limit then fails with EFBIG and takes the
    // normal error path (a German message, the transaction rolled back)
    // instead of ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);

    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(german);

    static QTranslator qtTranslator;
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qtTranslator.load(german, QStringLiteral("qtbase"), QStringLiteral("_"), translations))
        app.installTranslator(&qtTranslator);

    // The forms name the fonts of their Windows origin. "Courier New" and
    // "Arial" are resolved by fontconfig to the metric-compatible Liberation
    // fonts; the old dialog font has no such twin.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));

    app.setApplicationName(applicationTitle);
    setApplicationTitle(applicationTitle);
    ui::installMnemonicSettling();
}

} // namespace dvl
