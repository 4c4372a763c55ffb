/*
 * Builds a fixed-size dialog from constant titles and from contact data that the constructor reads
 * once out of Kontakt.ini. Two contact blocks are placed side by side by pixel arithmetic, and
 * their e-mail and web entries become labels that remember which of the two kinds they are. When
 * the mouse is released on such a label, it asks linkTarget for the address and hands the result
 * to the desktop.
 */
#include "tfrminfo.h"

#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

namespace {

// A link label: a click opens "http://" or "mailto:" + its text through the
// desktop's default handler; the text never becomes a command of its own.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString &text, bool mail, QWidget *parent) : QLabel(text, parent), m_mail(mail) {}

protected:
    // The address is worked out at the moment of the click, so it follows the label's current
    // text. An empty or blank label yields no target, and the click then does nothing.
    void mouseReleaseEvent(QMouseEvent *event) override {
        QLabel::mouseReleaseEvent(event);
        const QString target = TfrmInfo::linkTarget(text(), m_mail);
        if (!target.isEmpty())
            QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode));
    }

private:
    bool m_mail;
};

} // namespace

TfrmInfo::TfrmInfo(const QString &appPath, QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Info"));
    setFixedSize(469, 388);

    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setGeometry(8, 8, 453, 80);
    QFont titleFont(QStringLiteral("MS Sans Serif"));
    titleFont.setPixelSize(19);
    titleFont.setBold(true);
    lblProgramm = new QLabel(QStringLiteral("Dovaris Light"), frame);
    lblVersion = new QLabel(QStringLiteral("Version 3.0"), frame);
    for (QLabel *l : {lblProgramm, lblVersion}) {
        l->setFont(titleFont);
        l->setStyleSheet(QStringLiteral("color: red;"));
        l->setAlignment(Qt::AlignCenter);
    }
    lblProgramm->setGeometry(0, 12, 453, 26);
    lblVersion->setGeometry(0, 42, 453, 26);

    // Contact data are installation data: Kontakt.ini in the program folder,
    // sections [Hotline] and [Vertrieb] with Zeile1..Zeile5, EMail and Internet.
    QSettings contact(appPath + QStringLiteral("Kontakt.ini"), QSettings::IniFormat);
    // Both arrays are indexed by block: position 0 fills the left column, position 1 the right
    // one.
    const char *sections[] = {"Hotline", "Vertrieb"};
    const char *headings[] = {"Technische - Hotline:", "Vertrieb und Auslieferung"};
    for (int block = 0; block < 2; ++block) {
        // The columns start at x = 16 and 16 + 228 = 244; with labels 220 wide, 8 pixels stay free
        // between them.
        const int x = 16 + block * 228;
        int y = 100;
        auto *heading = new QLabel(QString::fromUtf8(headings[block]), this);
        QFont hf = heading->font();
        hf.setBold(true);
        heading->setFont(hf);
        heading->setGeometry(x, y, 220, 16);
        y += 20;
        contact.beginGroup(QString::fromLatin1(sections[block]));
        // A missing key reads as an empty text, but its line still takes 16 pixels. After the
        // heading and five lines y is 100 + 20 + 80 = 200 in both columns, so the link rows line
        // up.
        for (int line = 1; line <= 5; ++line) {
            const QString text = contact.value(QStringLiteral("Zeile%1").arg(line)).toString();
            auto *l = new QLabel(text, this);
            l->setGeometry(x, y, 220, 16);
            y += 16;
        }
        auto *mailLabel = new QLabel(QStringLiteral("e-Mail :"), this);
        mailLabel->setGeometry(x, y + 4, 60, 16);
        links[block * 2] = addLink(contact.value(QStringLiteral("EMail")).toString(), true, x + 60, y + 4);
        auto *webLabel = new QLabel(QStringLiteral("Internet :"), this);
        webLabel->setGeometry(x, y + 22, 60, 16);
        links[block * 2 + 1] = addLink(contact.value(QStringLiteral("Internet")).toString(), false, x + 60, y + 22);
        // Without this the second beginGroup would nest, and its keys would be looked up below
        // Hotline/Vertrieb.
        contact.endGroup();
    }

    BtnOK = new QPushButton(QStringLiteral("&OK"), this);
    BtnOK->setFlat(true);
    BtnOK->setGeometry(197, 350, 75, 25);
    BtnOK->setDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
}

QString TfrmInfo::linkTarget(const QString &text, bool mail) {
    // Blank text counts as empty; " info " with mail set gives "mailto:info".
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    return (mail ? QStringLiteral("mailto:") : QStringLiteral("http://")) + t;
}

QLabel *TfrmInfo::addLink(const QString &text, bool mail, int x, int y) {
    auto *label = new LinkLabel(text, mail, this);
    QFont f(QStringLiteral("Arial"));
    f.setUnderline(true);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: blue;"));
    label->setCursor(Qt::PointingHandCursor);
    label->setGeometry(x, y, 160, 16);
    return label;
}
