/*
 * Connects two main window actions to handlers that each build a fresh TfrmDrucker per trigger:
 * one runs it as a modal dialog, the other only calls SetDefaultPrinters.
 */
#include "druckermenu.h"

#include "print/tfrmdrucker.h"
#include "tfrmmain.h"

#include <QAction>

void connectPrinterMenus(TfrmMain &main) {
    main.m_actJustierung->setEnabled(true);
    main.m_actStandarddrucker->setEnabled(true);
    QObject::connect(main.m_actJustierung, &QAction::triggered, &main, [&main] {
        TfrmDrucker form(main.ABSDatabase2(), &main);
        form.exec();
    });
    QObject::connect(main.m_actStandarddrucker, &QAction::triggered, &main, [&main] {
        TfrmDrucker form(main.ABSDatabase2(), &main);
        form.SetDefaultPrinters();
    });
}
