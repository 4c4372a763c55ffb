/*
 * Builds the on-screen declaration as one tall sheet inside a scroll box and binds each edit and
 * check box to a document field by its name. The constructor makes the sheet and a form builder
 * with fixed metrics, then buildSheet places everything from top to bottom in absolute pixels and
 * hands the goods table and the check boxes to buildGoods and buildChecks. The builder is passed
 * by reference through these methods, so they all work on the same sheet. The blocks do not push
 * each other down: a taller block needs the coordinates of those below changed by hand.
 */
#include "tfrmdgd.h"

#include "db/fieldnames.h"
#include "dgdtable.h"
#include "ui/focusmark.h"
#include "ui/formsheet.h"
#include "ui/scrollbox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace dvl::dgd {

namespace {

// The on-screen copy of the declaration, in pixels of the sheet widget.
constexpr int sheetWidth = 1060;
constexpr int sheetHeight = 1330;
constexpr int editHeight = 20;
constexpr int linePitch = 21;
constexpr int captionHeight = 14;
constexpr int rightHalf = 540;

// Returns a new font on each call. A QFont at namespace scope would be constructed before the
// QGuiApplication that fonts depend on.
QFont captionFont() {
    return ui::formFont(QStringLiteral("Arial"), 10);
}

using db::fieldRun;

/// A fixed text of the form.
struct FixedText {
    const char *text;
    QRect at;
};

// Decodes the literals explicitly as UTF-8, which the umlauts need. One list entry becomes one
// line of text, so two adjacent literals without a comma between them merge into a single line.
QStringList utf8(std::initializer_list<const char *> lines) {
    QStringList out;
    for (const char *l : lines)
        out << QString::fromUtf8(l);
    return out;
}

} // namespace

TfrmDgd::TfrmDgd(module::ModuleContext &context, QWidget *parent) : EntryWindow(context, parent) {
    setObjectName(QStringLiteral("frmDgd"));
    setClientSizeCentred(1080, 700);
    ScrollBox1 = ui::addScrollBox(this);
    QWidget *sheet = ui::addFormSheet(ScrollBox1, {sheetWidth, sheetHeight});
    // Vertical metrics in pixels: an edit starts 18 below its caption's top and the caption label
    // is 16 high, which leaves a gap of 2. Stacked edits are 20 high at a pitch of 21, so they
    // stay 1 apart.
    ui::FormBuilder form = formBuilder(sheet, {.editHeight = editHeight,
                                               .captionFont = captionFont(),
                                               .captionHeight = captionHeight + 2,
                                               .captionLine = captionHeight,
                                               .captionToEdit = captionHeight + 4,
                                               .linePitch = linePitch});
    // Has to come before setStartField, which names the edit "ab1" that is created in here.
    buildSheet(form);
    // The clerk starts at the top of the form.
    setStartField(QStringLiteral("ab1"));
}

// Adds a block of printed text that the user can read but not enter. The memo belongs to the sheet
// as its Qt parent; the list memos merely keeps a pointer to it, so deleting entries through the
// list is not needed.
QPlainTextEdit *TfrmDgd::note(QWidget *sheet, const QStringList &lines, const QRect &at) {
    auto *memo = new QPlainTextEdit(sheet);
    memo->setGeometry(at);
    memo->setFont(ui::formFont(QStringLiteral("Arial"), 10));
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    memo->setReadOnly(true);
    // Without a focus policy the memo takes focus neither by Tab nor by click, so keyboard entry
    // passes from field to field and skips the notes.
    memo->setFocusPolicy(Qt::NoFocus);
    memos << memo;
    return memo;
}

void TfrmDgd::buildSheet(ui::FormBuilder &f) {
    QWidget *sheet = f.parent();
    ui::addFormText(sheet, QString::fromUtf8("Dgd-ERKLÄRUNG FÜR GEFÄHRLICHE GÜTER"), {10, 6, 500, 22},
                    ui::formFont(QStringLiteral("Arial"), 16, true), ui::formTitleColor());

    // Each entry is a caption, its top-left corner and the fields stacked below it. The positions
    // leave little room: "Versender" at 36 has edits at 54, 75 and 96, the last ending at 116, and
    // "Empfänger" starts at 122. A fourth address line would run into that caption.
    f.captionedColumns({
        {"Versender (Name und Anschrift)", {10, 36}, fieldRun(QStringLiteral("ab"), 1, 3)},
        {"Buchungsnummer(n)", {rightHalf, 36}, fieldRun(QStringLiteral("buch"), 1, 3)},
        {"Empfänger", {10, 122}, fieldRun(QStringLiteral("em"), 1, 3)},
        {"Beförderer", {rightHalf, 122}, fieldRun(QStringLiteral("bef"), 1, 3)},
        {"Container-Nr.", {rightHalf, 208}, {QStringLiteral("ContainerNr")}},
        {"Name/Funktion, Unternehmen/Organisation des Unterzeichners",
         {rightHalf, 250},
         {QStringLiteral("packer")}},
        {"Ort und Datum", {rightHalf, 292}, {QStringLiteral("ortdat")}},
        {"Schiffsname und Nr. der Reise", {10, 334}, {QStringLiteral("schiff")}},
        {"Ladehafen", {190, 334}, {QStringLiteral("lade")}},
        {"Löschhafen", {10, 376}, {QStringLiteral("hafen")}},
        {"(Frei für Text, Anweisungen und sonstige Angaben)",
         {rightHalf, 334},
         {QStringLiteral("text1"), QStringLiteral("text2")}},
    });

    note(sheet,
         utf8({"Zusätzliche Angaben",
               "Unter bestimmten Bedingungen sind besondere Angaben/Bescheinigungen erforderlich; siehe "
               "IMDG-Code ",
               "Allgemeine Einleitung, Nr. 9.7.1/9.7.2 (siehe Rückseite)"}),
         {10, 208, 510, 56});

    buildGoods(f, 424);

    // The five lines of gross masses, emergency schedules and properties.
    const int block = 760;
    // Room for captions of three lines plus a gap: 760 + 42 + 6 = 808. The fifth row then starts
    // at 892 and ends at 912, just above the footnote at 914.
    const int rows = block + 3 * captionHeight + 6;
    f.caption(QString::fromUtf8("Bruttomasse (kg) Nettomenge/ -masse**"), {10, block}, 220, 3);
    f.caption(QString::fromUtf8("Merkblatt-Nr. für Unfallmaßnahmen"), {230, block}, 110, 3);
    f.caption(QString::fromUtf8("Eigenschaften Flammpunkt** Kontroll- und Notfalltemperatur**"), {340, block},
              250, 3);
    for (int n = 1; n <= massLines; ++n) {
        const int y = rows + linePitch * (n - 1);
        f.edit(QStringLiteral("brut%1").arg(n), {10, y});
        f.edit(QStringLiteral("Merk%1").arg(n), {230, y});
        f.edit(QStringLiteral("eig%1").arg(n), {340, y});
    }
    // Shares its top with the mass captions but stands to the right of them, from x 640 on. It too
    // must end above the footnote at 914.
    buildChecks(f, {640, block});

    note(
        sheet,
        utf8(
            {"* Bei n.a.g.-Eintragungen oder Gattungseintragungen ist der richtige technische Name durch "
             "die technische Benennung zu ergänzen.",
             "** Nur wenn nach dem IMDG-Code erforderlich (siehe IMDG-Code, Allgemeine Einleitung, Nr. 9)."}),
        {10, 914, 1040, 40});

    // The shipper's declaration on the left, the packer's certificate on the right.
    const int foot = 956;
    note(sheet,
         utf8({"Erklärung", "Hiermit erkläre ich, daß der Inhalt dieser Sendung mit (den) ",
               "richtigen technischen Namen vollständig und genau ",
               "bezeichnet ist. Die Güter sind nach den geltenden ",
               "internationalen und nationalen Vorschriften klassifiziert, ",
               "gepackt, beschriftet und gekennzeichnet / plakatiert ",
               "und befinden sich in jeder Hinsicht in einem für die ", "Beförderung geeigneten Zustand."}),
         {10, foot, 510, 140});
    const FixedText texts[] = {
        {"CONTAINER-PACKZERTIFIKAT / FAHRZEUGBELADEERKLÄRUNG", {rightHalf, foot, 500, 18}},
        {"Erklärung", {rightHalf, foot + 20, 500, 16}},
        {"Es wird erklärt, daß der Container/das Fahrzeug gemäß  Nr. 12.3.7 oder 17.7.7 derAllgemeinen "
         "Einleitung zum IMDG-Code",
         {rightHalf, foot + 38, 500, 34}},
        {"beladen wurde.", {rightHalf, foot + 74, 500, 16}},
        {"Ausfüllen für Sendungen in Containern oder Fahrzeugen", {rightHalf, foot + 94, 500, 16}},
        {"Unterschrift im Auftrag des Packers", {rightHalf, foot + 114, 500, 16}},
        {"Unterschrift im Auftrag des Versenders", {10, 1256, 500, 16}},
    };
    for (const FixedText &t : texts)
        f.caption(QString::fromUtf8(t.text), t.at);

    f.captionedColumn(QString::fromUtf8("Name/Funktion, Unternehmen/Organisation des  Unterzeichners"),
                      {10, 1106}, {QStringLiteral("name")});
    f.caption(QStringLiteral("Ort und Datum"), {10, 1148});
    f.edit(QStringLiteral("ort"), {10, 1166});
    // The date starts 6 pixels after the end of the place edit, whatever width the builder gives
    // that field, and has a width of its own instead of the builder's.
    f.edit(QStringLiteral("datum"), {10 + f.width(QStringLiteral("ort")) + 6, 1166}, ui::editWidth(10));
}

// Works in two passes: the first fixes the left edge of each column and draws its caption, the
// second places the edits at those edges, line by line.
void TfrmDgd::buildGoods(ui::FormBuilder &f, int top) {
    struct Column {
        const char *caption;
        QString field; ///< line 1's field; the lines follow by number
        int width;     ///< caption width
    };
    // The order matters: the second pass addresses the columns by index and treats index 3 as the
    // packing group. Inserting a column means adjusting that index and the loop bound of 6 as
    // well.
    const Column columns[] = {
        {"UN-Nr.", QStringLiteral("un"), 60},
        {"Inhalt (richtiger technischer Name)*", QStringLiteral("in"), 220},
        {"Klasse / Unter- klasse nach Dgd", QStringLiteral("kl"), 90},
        {"Verpakungs- gruppe", QStringLiteral("verp"), 70},
        {"Markierung der Versandstücke Falls zutreffend Identifikations- Nummer oder amtl. Kennzeichen",
         QStringLiteral("mark"), 170},
        {"Anzahl und Verp.-Art", QStringLiteral("anz"), 150},
    };
    QVector<int> xs;
    int x = 10;
    for (const Column &c : columns) {
        xs << x;
        const int width = std::max(c.width, f.width(c.field + QLatin1Char('1')));
        f.caption(QString::fromUtf8(c.caption), {x, top}, width - 4, 4);
        x += width + 6;
    }
    const int first = top + 4 * captionHeight + 8;
    for (int line = 1; line <= goodsLines; ++line) {
        const int y = first + linePitch * (line - 1);
        for (int c = 0; c < 6; ++c) {
            const QString field = c == 3 ? packingGroupField(line) : columns[c].field + QString::number(line);
            f.edit(field, {xs[c], y});
        }
    }
}

void TfrmDgd::buildChecks(ui::FormBuilder &f, QPoint at) {
    f.caption(QString::fromUtf8("Güter angeliefert als"), at);
    f.caption(QString::fromUtf8("Zutreffendes Ankreuzen"), {at.x() + 200, at.y()});
    // Matched by index to checkFields(), whose size drives the loop. A further check field needs a
    // further caption here, or the loop would read past the end of this array.
    const char *captions[] = {"Stückgut", "Ladungseinheiten", "Bulkverpakungnen", "offen", "geschlossen"};
    int y = at.y() + captionHeight + 4;
    for (int i = 0; i < checkFields().size(); ++i) {
        // The last two boxes describe the unit and get a heading of their own. From a top of 760
        // the first three boxes stand at 778, 799 and 820, the heading at 843 and the last two
        // boxes at 861 and 882.
        if (i == 3) {
            f.caption(QString::fromUtf8("Art der Einheit (Container, Anhänger, Tank, Fahrzeug usw.)"),
                      {at.x(), y + 2});
            y += captionHeight + 6;
        }
        // The two strings are the stored values for ticked and not ticked. The second is a blank,
        // not an empty string.
        QCheckBox *box = f.check(checkFields()[i], QString::fromUtf8(captions[i]),
                                 {at.x(), y, 160, editHeight}, {QStringLiteral("X"), QStringLiteral(" ")});
        box->setObjectName(QStringLiteral("DBCheckBox%1").arg(i + 1));
        box->resize(box->sizeHint().width() + 4, editHeight); // only box and caption take clicks
        // Qt leaves a plain child widget's background to its parent; with this set, the box fills
        // it from its own palette.
        box->setAutoFillBackground(true);
        ui::markFocus(box, {}, ui::buttonFaceBlue());
        DBCheckBox << box;
        y += linePitch;
    }
}

} // namespace dvl::dgd
