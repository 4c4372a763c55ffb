#include "tmainfrm.h"

#include "gelangendata.h"
#include "ui/focushop.h"
#include "ui/scrollbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace dvl::gelangen {
namespace {

constexpr int FormWidth = 780;
constexpr int Margin = 10;
constexpr int LineWidth = FormWidth - 2 * Margin;
constexpr int EditHeight = 21;
constexpr int Gap = 4;       // between a box and what belongs to it
constexpr int BlockGap = 14; // between the blocks of the certificate

/// Lays the form out from the top: texts and boxes one under another, or a
/// few texts side by side on one line. The builder makes the boxes' edits.
class FormWriter {
public:
    explicit FormWriter(ui::FormBuilder builder)
        : m_builder(std::move(builder)), m_form(m_builder.parent()) {}

    /// A text over the whole width, wrapped where it is longer.
    QLabel *text(const QString &caption, bool bold = false, Qt::Alignment align = Qt::AlignLeft) {
        QLabel *label = make(caption, bold);
        label->setWordWrap(true);
        label->setAlignment(align | Qt::AlignTop);
        label->setGeometry(Margin, m_y, LineWidth, label->heightForWidth(LineWidth));
        m_y += label->height() + Gap;
        return label;
    }
    /// Texts side by side on one line; `raised` ones in a smaller font.
    void line(const QVector<QPair<QString, bool>> &parts) {
        int x = Margin;
        int height = 0;
        for (const auto &[caption, raised] : parts) {
            QLabel *label = make(caption, false);
            if (raised) {
                QFont font = label->font();
                font.setPointSize(std::max(6, font.pointSize() - 2));
                label->setFont(font);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            }
            const QSize size = label->sizeHint();
            label->setGeometry(x, m_y, size.width(), size.height());
            x += size.width() + (raised ? 0 : 3);
            height = std::max(height, size.height());
        }
        m_y += height + Gap;
    }
    /// A full-width box: the field's edit.
    QLineEdit *box(const QString &field) {
        QLineEdit *edit = m_builder.edit(field, QRect(Margin, m_y, LineWidth, EditHeight));
        m_y += EditHeight + 2;
        return edit;
    }
    void endBlock() { m_y += BlockGap - Gap; }
    int height() const { return m_y + Margin; }

private:
    QLabel *make(const QString &caption, bool bold) {
        auto *label = new QLabel(caption, m_form);
        QFont font = label->font();
        font.setBold(bold);
        label->setFont(font);
        return label;
    }

    ui::FormBuilder m_builder;
    QWidget *m_form;
    int m_y = Margin;
};

} // namespace

TMainFrm::TMainFrm(module::ModuleContext &context) : EntryWindow(context) {
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    ScrollBox1 = ui::addVerticalScrollBox(this);
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("Form"));
    // The texts are measured as they are laid out: in the window's font.
    form->setFont(font());
    FormWriter w(formBuilder(form));
    auto boxFor = [&](const QString &field) { boxes << w.box(field); };

    // 1. Heading.
    w.text(QStringLiteral("Bestätigung über das Gelangen des Gegenstandes einer innergemeinschaftlichen "),
           true, Qt::AlignHCenter);
    w.text(QStringLiteral("Lieferung in einen anderen EU-Mitgliedstaat (Gelangensbestätigung)"), true,
           Qt::AlignHCenter);
    w.endBlock();
    // 2. The customer.
    boxFor(QStringLiteral("NameAnschrift1"));
    boxFor(QStringLiteral("NameAnschrift2"));
    w.text(QStringLiteral("(Name und Anschrift des Abnehmers der innergemeinschaftlichen Lieferung, ggf. "
                          "E-Mail-Adresse)"));
    w.endBlock();
    // 3. The statement.
    w.text(
        QStringLiteral("Hiermit bestätige ich als Abnehmer, dass ich folgenden Gegenstand / dass folgender "
                       "Gegenstand einer innergemeinschaftlichen Leiferung"));
    w.endBlock();
    // 4. Quantity.
    boxFor(QStringLiteral("Menge1"));
    boxFor(QStringLiteral("Menge2"));
    w.text(QStringLiteral("(Menge des Gegenstands der Lieferung)"));
    w.endBlock();
    // 5. Description.
    boxFor(QStringLiteral("Bezeichnung1"));
    boxFor(QStringLiteral("Bezeichnung2"));
    w.text(QStringLiteral("(handelsübliche Bezeichnung, bei Fahrzeugen die Fahrzeug-Identifikationsnummer)"));
    w.endBlock();
    // 6. Date of receipt.
    w.text(QStringLiteral("am"));
    boxFor(QStringLiteral("Datum2"));
    w.text(QStringLiteral(
        "(Datum des Erhalts des Liefergegenstands im Mitgliedsstaat, in den der Liefergegenstand gelangt "
        "ist, "
        "wenn der liefernde Unternehmer den Liefergegenstand befördert  oder versendet hat oder wenn der "
        "Abnehmer den Liefergegenstand versendet hat.)"));
    w.endBlock();
    // 7. End of the transport.
    boxFor(QStringLiteral("Datum3"));
    w.text(QStringLiteral("(Datum des Endes der Beförderung, wenn der Abnehmer den Liefergegenstand selbst "
                          "befördert hat)"));
    w.endBlock();
    // 8. Member state and place.
    w.line({{QStringLiteral("in"), false},
            {QStringLiteral("/"), false},
            {QStringLiteral("nach"), false},
            {QStringLiteral("1)"), true}});
    boxFor(QStringLiteral("StaatOrt1"));
    boxFor(QStringLiteral("StaatOrt2"));
    w.text(
        QStringLiteral("(Mitgliedsstaat und Ort, wohin der Liefergegenstand im Rahmen einer Beförderung oder "
                       "Versendung gelangt ist)"));
    w.endBlock();
    // 9. Received or reached.
    w.line({{QStringLiteral("erhalten habe"), false},
            {QStringLiteral("/"), false},
            {QStringLiteral("gelangt ist"), false},
            {QStringLiteral("1)"), true},
            {QStringLiteral("."), false}});
    w.endBlock();
    // 10. Date of issue.
    boxFor(QStringLiteral("Datum1"));
    w.text(QStringLiteral("(Datum der Ausstellung der Bestätigung)"));
    w.endBlock();
    // 11. Signature.
    boxFor(QStringLiteral("Unterschrift"));
    w.text(QStringLiteral("(Unterschrift des Abnehmers oder seines Vertretungsberechtigten sowie Name des "
                          "Unterzeichnenden in Druckschrift)"));
    w.endBlock();
    // 12. Footnote.
    w.text(QStringLiteral("1) Nichtzutreffendes streichen"));

    form->setFixedSize(FormWidth, w.height());
    ScrollBox1->setWidget(form);
    // Entering a box shows the form from its top; a box further down is then
    // brought back into view, so that it is never typed into unseen.
    for (QLineEdit *edit : std::as_const(boxes))
        ui::onFocusEnter(edit, [this] { scrollToTop(); });
    ui::keepFocusInView(ScrollBox1);
    setClientSizeCentred(FormWidth + 20, 560);
}

QLineEdit *TMainFrm::box(const QString &field) const {
    for (QLineEdit *edit : boxes)
        if (edit->objectName() == field) return edit;
    return nullptr;
}

void TMainFrm::scrollToTop() {
    ScrollBox1->verticalScrollBar()->setValue(0);
}

void TMainFrm::FormActivate() {
    EntryWindow::FormActivate();
    box(QStringLiteral("NameAnschrift1"))->setFocus(Qt::OtherFocusReason);
    // Also when the box kept the focus (then it is not entered again).
    scrollToTop();
}

} // namespace dvl::gelangen
