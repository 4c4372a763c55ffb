#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

/// The options window: the two preferences of the suite, kept in the registry.
class TfrmOptionen : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOptionen(QWidget *parent = nullptr);

    QCheckBox *CheckBox1 = nullptr; ///< "Fenster Maximiert öffnen"
    QCheckBox *CheckBox2 = nullptr; ///< "Programm-Beenden Dialog ausführen"
    QPushButton *BtnOK = nullptr;
    QPushButton *BtnAbbrechen = nullptr;

private:
    void BtnOKClick();
};
