#include "tfrmoptionen.h"

#include "settings/registry.h"
#include "ui/registryaccess.h"

#include <QCheckBox>
#include <QPushButton>

using namespace dvl;

TfrmOptionen::TfrmOptionen(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Optionen"));
    // Wide enough for the longer caption at the fonts here.
    setFixedSize(300, 98);
    CheckBox1 = new QCheckBox(QStringLiteral("Fenster Maximiert öffnen"), this);
    CheckBox1->setGeometry(16, 10, 272, 17);
    CheckBox2 = new QCheckBox(QStringLiteral("Programm-Beenden Dialog ausführen"), this);
    CheckBox2->setGeometry(16, 32, 272, 17);
    BtnOK = new QPushButton(QStringLiteral("&OK"), this);
    BtnOK->setGeometry(70, 64, 75, 25);
    BtnOK->setDefault(true);
    BtnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    BtnAbbrechen->setGeometry(158, 64, 75, 25);

    CheckBox1->setChecked(ReadValuesfromRegistry(QStringLiteral("Maximiert"), false).toBool());
    CheckBox2->setChecked(ReadValuesfromRegistry(QStringLiteral("Beenden-Dialog"), false).toBool());

    connect(BtnOK, &QPushButton::clicked, this, &TfrmOptionen::BtnOKClick);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmOptionen::BtnOKClick() {
    // These names must stay the same as the two read in the constructor, or a saved choice would
    // not come back at the next opening. Both writes precede accept(), so code that waits for the
    // dialog's result reads the new values.
    WriteValuestoRegistry(QStringLiteral("Maximiert"), CheckBox1->isChecked());
    WriteValuestoRegistry(QStringLiteral("Beenden-Dialog"), CheckBox2->isChecked());
    accept();
}
