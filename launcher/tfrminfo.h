#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

/// The about window: program name, version and the installation's contact data.
class TfrmInfo : public QDialog {
    Q_OBJECT
public:
    /// appPath: program folder; the contact data are read from "Kontakt.ini" there.
    explicit TfrmInfo(const QString &appPath, QWidget *parent = nullptr);

    QLabel *lblProgramm = nullptr;
    QLabel *lblVersion = nullptr;
    QPushButton *BtnOK = nullptr;
    /// The four link labels: hotline e-mail and internet, sales e-mail and internet.
    QLabel *links[4] = {nullptr, nullptr, nullptr, nullptr};

    /// The address a link label opens: "http://" or "mailto:" + its text; empty for an empty label.
    static QString linkTarget(const QString &text, bool mail);

private:
    QLabel *addLink(const QString &text, bool mail, int x, int y);
};
