#include "tfrmata.h"

#include "atatable.h"
#include "db/fieldnames.h"
#include "tfrmataex.h"
#include "ui/enterkey.h"
#include "ui/focushop.h"
#include "ui/pagecontrol.h"
#include "ui/statushints.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace dvl::ata {
namespace {

constexpr int lineHeight = 21;
constexpr int lineStep = 24;
constexpr int boxWidth = 620;
constexpr int voucherHeight = 1500; // every voucher page scrolls as far as its moves ask

/// The carnet's edits: a field the table does not hold shows thirty characters.
constexpr ui::EditMeasure Measure{.padding = 10, .missing = 30};

/// Width of an edit that shows a whole field of the carnet.
int editWidth(const QString &field) {
    return ui::fieldEditWidth(ataTable(), field, Measure);
}

/// Width of an edit that shows that many characters.
int editWidth(int characters) {
    return ui::editWidth(characters, Measure);
}

QStringList run(const char *base, int first, int last) {
    return db::fieldRun(QString::fromLatin1(base), first, last);
}

/// A line of box F: a field, or the declaration's wording above the fields.
struct FLine {
    const char *field = nullptr;
    const char *text = nullptr;
};

/// What sets the voucher pages apart; everything else comes from one generator.
struct Voucher {
    Tfrmata::Page page;
    const char *tab;
    const char *word; ///< the page word of the hints
    const char *fTitle;
    const char *fHint;
    QVector<FLine> f;
};

const QVector<Voucher> &vouchers() {
    static const QVector<Voucher> list = {
        {Tfrmata::Ausfuhr,
         "Ausfuhr",
         "Ausfuhrblatt",
         "F. Anmeldung zur Vorübergehnden Ausfuhr",
         "Ausfuhrblatt - F. Anmeldung zur vorübergehenden Ausfuhr",
         {{nullptr,
           "a) Ich, ordnungsgemäß bevollmächtigt erkläre, dass ich die Waren vorübergehend ausführe, "
           "die in der umseitige Liste und gleichlautend in der Allgemeinen Liste aufgeführt sind "
           "unter der (den) Nr(n)."},
          {"Fa_31"},
          {"Fa_32"},
          {nullptr, "aufgeführt sind."}}},
        {Tfrmata::Einfuhr,
         "Einfuhr",
         "Einfuhrblatt",
         "F. Anmeldung zur Vorübergehenden Einfuhr",
         "Einfuhrblatt - F. Anmeldung zur Vorübergehenden Einfuhr",
         {{nullptr, "a) Ich, ordnungsgemäß bevollmächtigt: erkläre, daß ich gemäß den Gesetzen und sonstigen "
                    "Vorschriften des Einfuhrlandes die Waren vorübergehend einführe, die in der umseitigen "
                    "Liste und gleichlautend in der Allgemeinen Liste unter (folgenden) Nr(n) "},
          {"Fa_11"},
          {"Fa_12"},
          {nullptr, "aufgeführt sind."},
          {nullptr,
           "b) Ich, ordnungsgemäß bevollmächtigt: erkläre, daß die Waren verwendet werden sollen in"},
          {"Fb_11"},
          {"Fb_12"}}},
        {Tfrmata::Wiederausfuhr,
         "Wiederausfuhr",
         "Wiederausfuhrblatt",
         "F. Anmeldung zur Vorübergehenden Wiedewrausfuhr",
         "Wiederausfuhrblatt - F. Anmeldung zu Vorübergehenden Wiederausfuhr",
         {{nullptr, "a) Ich, ordnungsgemäß bevollmächtigt: erkläre, daß ich die Waren wiederausführe, die in "
                    "der Umseitigen Liste und gleichlautend in der Allgemeinen Liste unter der (den) Nr(n)"},
          {"Fa_21"},
          {nullptr, "a) Ich, ordnungsgemäß bevollmächtigt: aufgeführt sind und die auf Grund des (der) "
                    "Einfuhrblattes (Einfuhrblätter) Nr(n)."},
          {"Fa_23"},
          {"Fa_22"},
          {nullptr, "b) Ich, ordnungsgemäß bevollmächtigt: erkläre, daß die wiedergestellten und unter "
                    "Folgende(r)(n) Nr(n) aufgeführten Waren nicht zur Wiederausfuhr bestimmt sind."},
          {"Fb_21"},
          {"Fb_22"},
          {nullptr,
           "c) Ich ordnungsgemäß bevollmächtigter, erkläre daß die nicht wiedergestellten und unter "
           "folgende(r)(n) Nr(n) aufgeführten Waren nicht zur späteren Wiederausfuhr bestimmt sind."},
          {"Fc_21"},
          {"Fc_22"},
          {nullptr,
           "d) Ich ordnungsgemäß bevollmächtigter: lege zur Glaubhaftmachung meiner Angaben folgende "
           "Unterlagen vor:"},
          {"Fd_21"},
          {"Fd_22"}}},
        {Tfrmata::Wiedereinfuhr,
         "Wiedereinfuhr",
         "Wiedereinfuhrblatt",
         "F. Anmeldung zur Wiedereinfuhr",
         "Wiedereinfuhrblatt - F. Anmeldung zu Wiedereinfuhr",
         {{nullptr, "a) Ich, ordnungsgemäß bevollmächtigt, erkläre daß die in der umseitigen Liste und "
                    "gleichlautend in der Allgemeinen Liste aufgeführten Waren unter der (den) Nr(n)"},
          {"Fa_41"},
          {"Fa_42"},
          {nullptr, "vorübergehend ausgeführ worden sind auf Grund des (der) Ausfuhrblattes (Ausfuhrblätter) "
                    "Nr(n)."},
          {"Fa_43"},
          {"Fa_44"},
          {nullptr,
           "b) Ich, ordnungsgemäß bevollmächtigt, erkläre daß diese Waren im Ausland nicht bearbeitet "
           "worden sind, ausgenommem die unter Nr(n) aufgeführten Waren"},
          {"Fb_41"},
          {"Fb_42"},
          {nullptr, "c) Ich, ordnungsgemäß bevollmächtigt, erkläre daß die unter folgende(r)(n) Nr(n) "
                    "aufgeführten Waren nicht wiedereingeführt worden sind"},
          {"Fc_41"},
          {"Fc_42"}}},
        {Tfrmata::Transit,
         "Transit-Blatt",
         "Transit-blatt",
         "F. Anmeldung zur Wiedereinfuhr",
         "Transit-blatt - F. Anmeldung zur Wiedereinfuhr",
         {{nullptr, "a) Ich, ordnungsgemäß bevollmächtigt, beantrage die Abfertigung zur Durchfuhr nach:"},
          {"Fa_51"},
          {"Fa_52"},
          {nullptr, "gemäß den Gesetzen und sonstigen Vorschriften des Versandlandes/Versandzollgebietes der "
                    "in der um- setigen Liste und gleichlautend in der allgemeinen Liste aufgeführten Waren "
                    "Nr(n):"},
          {"Fa_53"},
          {"Fa_54"}}},
    };
    return list;
}

/// The hints of boxes A to E and of the untitled box, by page word; the
/// pages' own wordings where they differ from the rule.
QString boxHint(const QString &word, char box) {
    static const QHash<QString, QString> odd = {
        {QStringLiteral("Einfuhrblatt B"), QStringLiteral("Einfuhrblatt - B. Vertreten duch")},
        {QStringLiteral("Wiedereinfuhrblatt A"),
         QStringLiteral("Wiedereinfuhrblatt - A. Inhaber und Anschrift")},
        {QStringLiteral("Wiedereinfuhrblatt B"), QStringLiteral("Wiedereinfuhrblatt - B. vertreten durch")},
        {QStringLiteral("Wiederausfuhrblatt d"), QStringLiteral("Wiederausfuhrblatt - Datum")},
    };
    static const QHash<char, QString> words = {
        {'A', QStringLiteral("A. Inhaber mit Anschrift")},
        {'B', QStringLiteral("B. Vertreten durch")},
        {'C', QStringLiteral("C. Beabsichtigte Verwendung der Waren")},
        {'D', QStringLiteral("D. Beförderungsmittel")},
        {'E', QStringLiteral("E. Angaben über Packstücke")},
        {'o', QStringLiteral("Ort")},
        {'d', QStringLiteral("Datum (JAHR / MONAT / TAG)")},
        {'n', QStringLiteral("Name")},
        {'u', QStringLiteral("Unterschrift des Inhabers")},
    };
    const QString own = odd.value(word + QLatin1Char(' ') + QLatin1Char(box));
    return own.isEmpty() ? word + QStringLiteral(" - ") + words.value(box) : own;
}

/// The boxes that hold on to Enter.
const QStringList keepEnter = {"Fa_32", "Fb_11", "Fb_12", "Fd_21", "Fd_22", "Fc_42"};

QGroupBox *groupBox(QWidget *parent, const QString &title, const QRect &geometry) {
    auto *box = new QGroupBox(title, parent);
    box->setGeometry(geometry);
    return box;
}

} // namespace

Tfrmata::Tfrmata(module::ModuleContext &context, QWidget *parent) : EntryWindow(context, parent) {
    setObjectName(QStringLiteral("frmata"));
    auto *central = new QWidget(this);
    setCentralWidget(central);
    m_hints = new ui::StatusHints(this, [this](const QString &hint) { setStatusText(0, hint); });

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    // Button tabs of one width, in as many rows as they need.
    PageControl1 = ui::addPageControl(central, {.tabWidth = 110, .look = ui::TabLook::Buttons});
    layout->addWidget(PageControl1);
    m_scroll.resize(Rueckseite + 1);
    m_first.resize(Rueckseite + 1);

    buildMain(addPage(QStringLiteral("Hauptseite"), 560));
    for (const Voucher &v : vouchers())
        buildVoucher(v.page, addPage(QString::fromUtf8(v.tab), voucherHeight));
    buildReverse(addPage(QStringLiteral("Rückseite"), 460));

    // Behind the tabs and last in the tab order: tabbing past a page's last box lands here.
    Edit1 = new QLineEdit(central);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(20, 80, 0, 0); // of no size under the page, out of sight
    Edit1->lower();
    Edit1->installEventFilter(this);

    scrollOnLeave(Ausfuhr, QStringLiteral("Fa_31"), 100);
    scrollOnLeave(Einfuhr, QStringLiteral("Fa_11"), 100);
    scrollOnLeave(Wiederausfuhr, QStringLiteral("Fa_21"), 721);
    scrollOnLeave(Wiedereinfuhr, QStringLiteral("Fa_41"), 721);
    scrollOnLeave(Transit, QStringLiteral("Fa_51"), 200);
    // Tab from the last box of a page (re-importation's `Fc_42` too) reaches
    // Edit1, which shows the next page with the focus in its first box.

    // Wide enough for the seven tabs side by side.
    setClientSizeCentred(7 * 118 + 8, 600);
    setStartControl(m_first[Hauptseite]);
}

QWidget *Tfrmata::addPage(const QString &caption, int height) {
    const ui::SheetPage page = ui::addSheetPage(PageControl1, caption, {boxWidth + 30, height},
                                                {.formSheet = false, .horizontalBar = false});
    m_scroll[PageControl1->count() - 1] = page.scrollBox;
    return page.sheet;
}

QLineEdit *Tfrmata::edit(Page page, const QString &field) const {
    QScrollArea *area = m_scroll.value(page);
    return area ? area->widget()->findChild<QLineEdit *>(field) : nullptr;
}

void Tfrmata::scrollOnLeave(Page page, const QString &field, int position) {
    QScrollArea *area = m_scroll[page];
    ui::onFocusLeave(edit(page, field), [area, position] { area->verticalScrollBar()->setValue(position); });
}

int Tfrmata::addBoxes(QWidget *sheet, Page page, const QString &word, bool voucher) {
    struct Box {
        const char *title;
        QStringList fields;
        char letter;
    };
    QVector<Box> boxes = {{"A. Inhaber und Anschrift:", run("A", 1, 7), 'A'},
                          {"B. Vertreten durch", run("B", 1, 3), 'B'},
                          {"C. Beabsichtigte Verwendung der Waren", run("C", 1, 3), 'C'}};
    if (voucher)
        boxes += {{"D. Beförderungsmittel", run("D", 1, 5), 'D'},
                  {"E. Angaben über Packstücke", run("E", 1, 3), 'E'}};
    int y = 10;
    for (const Box &box : boxes) {
        QGroupBox *group = groupBox(sheet, QString::fromUtf8(box.title),
                                    {10, y, boxWidth, 24 + lineStep * int(box.fields.size())});
        for (int i = 0; i < box.fields.size(); ++i) {
            const QString &field = box.fields[i];
            QLineEdit *e = addEdit(group, field, {10, 20 + lineStep * i, editWidth(field), lineHeight});
            m_hints->add(e, boxHint(word, box.letter));
            if (!m_first[page]) m_first[page] = e;
        }
        y = group->geometry().bottom() + 8;
    }
    if (!voucher) return y;

    // The untitled box: place, date, name and signature.
    QGroupBox *signing = groupBox(sheet, QString(), {10, y, boxWidth, 20 + lineStep * 3});
    const struct {
        const char *caption;
        const char *field;
        char hint;
        int x, row;
    } signs[] = {{"Ort", "ort", 'o', 10, 0},
                 {"Datum (tt.mm.yyyy)", "dat", 'd', 300, 0},
                 {"Name", "name", 'n', 10, 1},
                 {"Unterschrift des Inhabers :", "us", 'u', 10, 2}};
    for (const auto &s : signs) {
        const QString field = QString::fromLatin1(s.field);
        const int top = 10 + lineStep * s.row;
        const int labelWidth = s.row == 0 && s.x == 10 ? 60 : (s.row == 0 ? 140 : 190);
        addLabel(signing, QString::fromUtf8(s.caption), {s.x, top + 3, labelWidth, 16});
        const int left = s.row == 0 && s.x == 10 ? 80 : s.x + labelWidth + 10;
        QLineEdit *e = addEdit(signing, field, {left, top, editWidth(field), lineHeight});
        m_hints->add(e, boxHint(word, s.hint));
    }
    return signing->geometry().bottom() + 8;
}

void Tfrmata::buildMain(QWidget *sheet) {
    const QString word = QStringLiteral("Hauptseite");
    const int y = addBoxes(sheet, Hauptseite, word, false);
    addLabel(sheet, QStringLiteral("Unterschrift des Inhabers :"), {10, y + 4, 190, 16});
    QLineEdit *us = addEdit(sheet, QStringLiteral("us"), {210, y, editWidth(26), lineHeight});
    m_hints->add(us, boxHint(word, 'u'));
    ui::setKeepsEnter(us);
}

void Tfrmata::buildVoucher(Page page, QWidget *sheet) {
    const Voucher *v = nullptr;
    for (const Voucher &each : vouchers())
        if (each.page == page) v = &each;
    const int y = addBoxes(sheet, page, QString::fromUtf8(v->word), true);

    // Box F: the voucher's declaration, its wording between its fields.
    QGroupBox *f = groupBox(sheet, QString::fromUtf8(v->fTitle), {10, y, boxWidth, 100});
    int fy = 22;
    for (const FLine &line : v->f) {
        if (line.text) {
            QLabel *label = addLabel(f, QString::fromUtf8(line.text), {10, fy, boxWidth - 20, 16});
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            const int h = label->heightForWidth(boxWidth - 20);
            label->setGeometry(10, fy, boxWidth - 20, h);
            fy += h + 4;
            continue;
        }
        const QString field = QString::fromLatin1(line.field);
        QLineEdit *e = addEdit(f, field, {10, fy, editWidth(field), lineHeight});
        m_hints->add(e, QString::fromUtf8(v->fHint));
        if (keepEnter.contains(field)) ui::setKeepsEnter(e);
        fy += lineStep;
    }
    f->setGeometry(10, y, boxWidth, fy + 8);
}

void Tfrmata::buildReverse(QWidget *sheet) {
    module::PositionEditorOptions itemButtons = module::itemButtonOptions(QStringLiteral("aktuelle"));
    itemButtons.startValues = {{QStringLiteral("AMS"), QStringLiteral("M")}};
    m_items = new module::PositionEditor(
        *positions(), this, {.document = QStringLiteral("belegnr"), .position = QStringLiteral("nr")},
        itemButtons);
    const QVector<grid::TColumn> columns = {
        {.FieldName = QStringLiteral("nr"), .Title = QStringLiteral("Nr.")},
        {.FieldName = QStringLiteral("bez"), .Title = QStringLiteral("Bezeichnung")},
        {.FieldName = QStringLiteral("AMS"), .Title = QStringLiteral("AMS")},
        {.FieldName = QStringLiteral("Ur"), .Title = QStringLiteral("Urs.-Land")},
        {.FieldName = QStringLiteral("zahl"), .Title = QStringLiteral("St. Zahl")},
        {.FieldName = QStringLiteral("meng"), .Title = QStringLiteral("Menge")},
        {.FieldName = QStringLiteral("wert"), .Title = QStringLiteral("Wert")}};
    DBGrid1 = m_items->makeGrid(sheet, {10, 10, boxWidth, 320}, columns);
    ui::setKeepsEnter(DBGrid1);
    m_hints->add(DBGrid1, QStringLiteral("Positions - Erfassung"));
    m_first[Rueckseite] = DBGrid1;
    DBNavigator1 = m_items->makeNavigator(sheet, {10, 336, 245, 25});
    m_items->setItemWindow(
        [](db::Table &table, QWidget *parent) { return std::make_unique<Tfrmataex>(table, parent); });

    addLabel(sheet, QStringLiteral("Summen :"), {10, 378, 70, 16});
    const struct {
        const char *caption;
        const char *field;
        int x;
    } sums[] = {{"ST-Zahl", "Summe1", 90}, {"Menge", "Summe2", 270}, {"Wert", "Summe3", 450}};
    for (const auto &s : sums) {
        addLabel(sheet, QString::fromUtf8(s.caption), {s.x, 378, 60, 16});
        addEdit(sheet, QString::fromLatin1(s.field), {s.x + 62, 375, editWidth(11), lineHeight});
    }
}

void Tfrmata::nextPage(int from) {
    // After the last visible page the first.
    const int count = PageControl1->count();
    int next = from;
    for (int i = 0; i < count; ++i) {
        next = (next + 1) % count;
        if (PageControl1->isTabVisible(next)) break;
    }
    PageControl1->setCurrentIndex(next);
    if (QWidget *first = m_first.value(next)) first->setFocus(Qt::TabFocusReason);
}

bool Tfrmata::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (watched == Edit1 && (type == QEvent::FocusIn || type == QEvent::KeyRelease)) {
        bool advance = false;
        if (type == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            advance = reason == Qt::TabFocusReason;
        } else {
            const int key = static_cast<QKeyEvent *>(event)->key();
            advance = key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        // The next page takes the focus once Edit1 has it.
        if (advance)
            QTimer::singleShot(0, this, [this] {
                // Once only, however many Tab or Enter events reached Edit1 first.
                if (Edit1->hasFocus()) nextPage(PageControl1->currentIndex());
            });
    }
    return EntryWindow::eventFilter(watched, event);
}

} // namespace dvl::ata
