/*
 * Defines the proof of returned goods as a table, an entry sheet and a printed page that share the
 * NaRue field names. The sheet is laid out from top to bottom with a running y, moved on by small
 * local helpers for headings, numbered edits and ticked statements. rueckForm() bundles the three
 * descriptions with texts and sizes for the entry and print windows, and retourwModule() makes the
 * module from it. A field has to be present in all three places under one name to be stored,
 * edited and printed.
 */
#include "rueckform.h"

#include "db/fieldnames.h"

#include <QLabel>

namespace dvl::retourw {

using namespace dvl::sheetform;
using print::column;

namespace {

// nr("5_2") gives NaRue5_2; run() applies the same prefix to a numbered series, both ends
// included.
QString nr(const QString &rest) {
    return QStringLiteral("NaRue") + rest;
}
QStringList run(const QString &rest, int first, int last) {
    return db::fieldRun(nr(rest), first, last);
}

db::TableDef buildTable() {
    using namespace dvl::db;
    // box makes a field of one character for a tick, text one of the given length. The names do
    // not show which is which: 5_1 is a tick and 5_2 a text, but 6_1 is a text and 6_2 a tick.
    auto box = [](const QString &rest) { return strField(nr(rest), 1); };
    auto text = [](const QString &rest, int size) { return strField(nr(rest), size); };
    QVector<Field> f{intField(QStringLiteral("BelegNr")), dateField(QStringLiteral("Datum"))};
    f << strFields(fieldRun(QStringLiteral("ZollstelleNrDatum"), 1, 7), 20);
    f << text("1", 73) << text("2", 73) << text("3", 73);
    f << strFields(run("4_", 1, 4), 1);
    f << box("5_1") << text("5_2", 71) << text("6_1", 73) << box("6_2") << box("7_1") << box("7_2")
      << box("8") << text("9_1", 73) << box("9_2") << box("10_1") << box("10_2") << box("11");
    // 12_3 is shorter than its two neighbours, 60 characters against 73; on the sheet it shares
    // its line with the tick 12_4.
    f << strFields(run("12_", 1, 2), 73) << text("12_3", 60) << box("12_4") << box("13");
    f << strFields(run("14A_", 1, 3), 73) << strFields(run("14B_", 1, 3), 73) << text("14C_1", 73);
    f << strFields(run("15A_", 1, 6), 40) << strFields(run("15B_", 1, 3), 1)
      << strFields(run("15C_", 1, 3), 31);
    // BelegNr alone identifies a document. The second index adds the date and the exporter's line,
    // NaRue1.
    return TableDef{
        .name = QStringLiteral("NachwRueckEig"),
        .fields = f,
        .indexes = {primaryKey({QStringLiteral("BelegNr")}),
                    Index{.name = QStringLiteral("iListe"),
                          .fields = {QStringLiteral("BelegNr"), QStringLiteral("Datum"), nr("1")}}},
    };
}

// Created once on the first call and returned by reference afterwards. Positions belong to the
// printed page: ticks that stand side by side share a y, such as 4_1 and 4_2 at 810 with x 270 and
// 1030.
const QVector<SheetGroup> &page() {
    static const QVector<SheetGroup> groups = [] {
        auto at = [](const QString &rest, int x, int y) { return print::Placed{nr(rest), x, y}; };
        QVector<SheetGroup> g;
        g << SheetGroup{column(db::fieldRun(QStringLiteral("ZollstelleNrDatum"), 1, 7), 1530, 150)};
        g << SheetGroup{{at("1", 270, 550)}, 20};
        g << SheetGroup{{at("2", 270, 630), at("3", 270, 720), at("4_1", 270, 810), at("4_2", 1030, 810),
                         at("4_3", 270, 900), at("4_4", 1030, 900), at("5_1", 270, 980), at("5_2", 310, 980),
                         at("6_1", 270, 1100), at("6_2", 270, 1140)},
                        40};
        g << SheetGroup{{at("7_1", 270, 1240), at("7_2", 1030, 1240), at("8", 270, 1320),
                         at("9_1", 270, 1420), at("9_2", 270, 1490), at("10_1", 270, 1660),
                         at("10_2", 1030, 1660), at("11", 270, 1740)},
                        60};
        g << SheetGroup{column(run("12_", 1, 3), 270, 1920) +
                            print::PlacedFields{at("12_4", 1780, 2000), at("13", 270, 2080)} +
                            column(run("14A_", 1, 3), 270, 2200),
                        80};
        // The three attachment ticks are set 250 apart on one line, to the right of the column for
        // place, date and signature, with the lines for other attachments below them.
        g << SheetGroup{
            column(run("14B_", 1, 3), 270, 2380) + print::PlacedFields{at("14C_1", 270, 2550)} +
            column(run("15A_", 1, 6), 270, 2630) +
            print::PlacedFields{at("15B_1", 1280, 2680), at("15B_2", 1530, 2680), at("15B_3", 1780, 2680)} +
            column(run("15C_", 1, 3), 1270, 2770)};
        return g;
    }();
    return groups;
}

constexpr int Number = 8; // x of the item numbers
constexpr int Left = 30;  // x of the items' texts and fields
constexpr int Width = 706;
constexpr int Line = 21; // from one edit to the next

/// The sheet as on the paper form, top to bottom.
void build(SheetBuilder &s) {
    s.text(QStringLiteral("Zutreffendes ankreuzen oder ausfüllen"), {Number, 6, 300, 16});
    s.text(QStringLiteral("Angaben zum"), {Number, 24, 320, 26}, 20, true);
    s.text(QStringLiteral("Nachweis der"), {Number, 50, 320, 26}, 20, true);
    s.text(QStringLiteral("Rückwareneigenschaft"), {Number, 76, 320, 26}, 20, true);
    // This frame ends at 548 + 188 = 736, the same right edge that Left + Width gives for the
    // items. Its bottom at 182 stays above the first heading at 190.
    s.frame({548, 6, 188, 176});
    s.caption(QStringLiteral("Zollstelle, Nr., Datum"), {554, 8, 176, 16});
    s.lines(db::fieldRun(QStringLiteral("ZollstelleNrDatum"), 1, 7), 558, 26, Line);
    s.text(QStringLiteral("Blatt 1 - Für die Zollstelle"), {Number, 110, 300, 16}, 11, true);

    // y is the top of the next free line. The lambdas below capture it by reference, and heading,
    // item and statement move it on themselves; blocks laid out by hand must do so with their own
    // y += step. Calls therefore have to stay in the order of the paper form.
    int y = 190;
    auto heading = [&](const QString &text) {
        s.text(text, {Number, y, Width + 22, 18}, 13, true);
        y += 22;
    };
    // Writes the number without moving y, so it belongs directly before the item it marks, on the
    // same line.
    auto number = [&](int n) { s.text(QStringLiteral("%1.").arg(n), {Number, y + 2, 22, 16}); };
    auto item = [&](int n, const QString &caption, const QString &field) {
        number(n);
        s.caption(caption, {Left, y, Width, 16});
        s.edit(field, Left, y + 17);
        y += 42;
    };
    // A box of its own caption, or a box with a caption label beside it that clicks it.
    auto statement = [&](int box, const QString &field, const QString &text, int lines = 1,
                         const QString &label = {}) {
        if (label.isEmpty()) {
            s.check(box, field, text, {Left, y, Width, 20});
        } else {
            // The caption has to exist before the check box that is given it. Its height follows
            // the number of text lines.
            QLabel *caption = s.namedCaption(label, text, {Left + 22, y + 2, Width - 22, 16 * lines});
            s.check(box, field, QString(), {Left, y, 20, 20}, caption);
        }
        // One line of text moves y by 22, two lines by 38. The caller states the count; text that
        // needs more lines than given would run into the next item.
        y += 6 + 16 * lines;
    };

    heading(QStringLiteral("Angaben über die Ausfuhr der Waren"));
    item(1, QStringLiteral("Ausführer (Name oder Firma, Anschrift)"), nr("1"));
    item(2, QStringLiteral("Empfänger (Name oder Firma, Anschrift)"), nr("2"));
    item(3, QStringLiteral("Zeitpunkt der Ausfuhr"), nr("3"));
    number(4);
    s.caption(QStringLiteral("Die Waren sind ausgeführt worden"), {Left, y, Width, 16});
    s.check(1, nr("4_1"), QStringLiteral("aus dem freien Verkehr"), {Left, y + 18, 340, 20});
    s.check(2, nr("4_2"), QStringLiteral("aus der besonderen Verwendung"), {Left + 350, y + 18, 350, 20});
    s.check(3, nr("4_3"), QStringLiteral("nach aktiver Veredelung"), {Left, y + 40, 340, 20});
    s.check(4, nr("4_4"), QStringLiteral("im Rahmen einer passiven Veredelung"),
            {Left + 350, y + 40, 350, 20});
    y += 66;
    // Laid out by hand because an edit follows under the caption: it starts 21 below the tick, and
    // 48 covers both lines and a small gap.
    number(5);
    s.check(5, nr("5_1"), QString(), {Left, y, 20, 20});
    s.caption(
         QStringLiteral("Anläßlich der Ausfuhr der Waren sind Zoll und Einfuhrumsatzsteuer nicht erlassen "
                        "oder erstattet worden."),
         {Left + 22, y + 2, Width - 22, 16})
        ->setObjectName(QStringLiteral("Label5"));
    s.edit(nr("5_2"), Left + 22, y + 21);
    y += 48;

    heading(QStringLiteral("Besondere Angaben für die Einfuhrumsatzsteuer nach Ausfuhr aus dem Inland"));
    // This edit belongs to the section and has no number; item 6 starts 24 below it. The edit 9_1
    // stands before item 9 in the same way.
    s.edit(nr("6_1"), Left, y);
    y += 24;
    number(6);
    statement(
        6, nr("6_2"),
        QStringLiteral("Die Waren sind vor ihrer Wiedereinfuhr nicht geliefert (nicht verkauft) worden."));
    number(7);
    // Item 7 holds two statements under one number, so from here on box numbers run ahead of item
    // numbers: 7_2 is box 8, and item 8 is box 9.
    statement(
        7, nr("7_1"),
        QStringLiteral("Die Waren sind im Rahmen einer umsatzsteuerfreien Lieferung ausgeführt worden."), 1,
        QStringLiteral("Label20"));
    statement(8, nr("7_2"),
              QStringLiteral("Derjenige, der die Lieferung bewirkt hat erhält die Waren zurück und ist "
                             "hinsichtlich dieser Waren zum vollen Vorsteuerabzug berechtigt."),
              2, QStringLiteral("Label21"));
    number(8);
    statement(
        9, nr("8"),
        QStringLiteral("Die Waren sind im Ausland zu humanitären, karitativen oder erzieherischen Zwecken "
                       "verwendet und im Rahmen der Steuervergütung von der Umsatzsteuer (einschließlich "
                       "Einfuhrumsatzsteuer) entlastet worden."),
        2, QStringLiteral("Label22"));

    heading(QStringLiteral("Besondere Angaben bei verbrauchsteuerpflichtigen Waren"));
    s.edit(nr("9_1"), Left, y);
    y += 24;
    number(9);
    statement(10, nr("9_2"),
              QStringLiteral("Die Waren sind aus dem verbrauchsteuerrechtlich freien Verkehr ohne "
                             "Inanspruchnahme einer Steuervergünstigung (Befreiung, Erlaß, Erstattung, "
                             "Vergütung) aus dem Steuergebiet ausgeführt worden."),
              2, QStringLiteral("Label26"));

    heading(QStringLiteral("Besondere Angaben bei Marktordnungswaren"));
    number(10);
    // The caption is the start of a sentence that both statements below complete, so item 10 also
    // has one number and two boxes.
    s.caption(QStringLiteral("Anläßlich der Ausfuhr der Waren"), {Left, y, Width, 16});
    y += 18;
    statement(11, nr("10_1"), QStringLiteral("ist eine Ausfuhrabgabe erhoben worden."));
    statement(12, nr("10_2"),
              QStringLiteral("sind die Förmlichkeiten für Ausfuhrvergünstigungen im Rahmen der "
                             "gemeinschaftlichen Agrarpolitik erfüllt worden."),
              1, QStringLiteral("Label30"));
    number(11);
    statement(
        13, nr("11"),
        QStringLiteral("Für die Waren hat eine Verpflichtung zur Ausfuhr aufgrund von Vorschriften über "
                       "den Absatz von Interventionswaren bestanden."));

    heading(QStringLiteral("Angaben über die Wiedereinfuhr der Waren"));
    number(12);
    s.caption(
        QStringLiteral("Anlaß der Wiedereinfuhr; ggf. Gründe für die Überschreitung der Wiedereinfuhrfrist"),
        {Left, y, Width, 16});
    // Three lines of 21 start 17 below the caption. The tick goes on the third, hence 2 * Line,
    // and the step of 17 + 63 + 4 = 84 clears them all.
    s.lines(run("12_", 1, 3), Left, y + 17, Line);
    s.check(14, nr("12_4"), QStringLiteral("siehe Anlage"), {Left + 500, y + 17 + 2 * Line, 120, 20});
    y += 17 + 3 * Line + 4;
    number(13);
    statement(15, nr("13"),
              QStringLiteral("Die im Rahmen der passiven Veredelung ausgeführten Waren befinden sich noch in "
                             "dem gleichen Zustand wie bei ihrer Ausfuhr."));
    number(14);
    s.caption(
        QStringLiteral("Die Waren sind außerhalb des Zollgebiets der Gemeinschaft wie folgt behandelt (z.B. "
                       "bearbeitet, verarbeitet oder ausgebessert) worden; Anlaß der Behandlung"),
        {Left, y, Width, 32});
    // Item 14 has three parts under one number. The first caption is two lines high, so its edits
    // begin at 33 and not at 17; the parts take 96, 80 and 42.
    s.lines(run("14A_", 1, 3), Left, y + 33, Line);
    y += 33 + 3 * Line;
    s.caption(QStringLiteral("Außerhalb des Zollgebiets der Gemeinschaft zugefügte Waren (Art, Menge)"),
              {Left, y, Width, 16});
    s.lines(run("14B_", 1, 3), Left, y + 17, Line);
    y += 17 + 3 * Line;
    s.caption(QStringLiteral("Entgelt für die Waren und die Behandlung (DM)"), {Left, y, Width, 16});
    s.edit(nr("14C_1"), Left, y + 17);
    y += 42;

    // The last item puts two blocks side by side from the same y, signature lines on the left and
    // attachments from x 376 on the right, so y is not moved again. It is 1154 here, and the sixth
    // line ends at 1154 + 17 + 6 * 21 = 1297, within the sheet height of 1350.
    number(15);
    s.caption(QStringLiteral("Ort, Datum, Unterschrift"), {Left, y, 330, 16});
    s.lines(run("15A_", 1, 6), Left, y + 17, Line);
    const int x = Left + 346;
    s.caption(QStringLiteral("Anlagen"), {x, y, 100, 16});
    const QStringList attachments{QStringLiteral("Ausfuhr- anmeldung"),
                                  QStringLiteral("Ausfuhr- bescheinigung"),
                                  QStringLiteral("Ausgangs- rechnung")};
    // Label, box and field advance together: for i = 2 they are Label45, box 18 and NaRue15B_3, at
    // x 376 + 236 = 612. The list from run() is indexed from 0 although the field numbers start at
    // 1.
    for (int i = 0; i < 3; ++i) {
        const int bx = x + 118 * i;
        QLabel *label =
            s.namedCaption(QStringLiteral("Label%1").arg(43 + i), attachments[i], {bx + 22, y + 18, 94, 32});
        s.check(16 + i, run("15B_", 1, 3)[i], QString(), {bx, y + 20, 20, 20}, label);
    }
    s.caption(QStringLiteral("Sonstige (z.B. Auskunftsblatt INF 3, Schriftverkehr)"), {x, y + 54, 350, 16});
    s.lines(run("15C_", 1, 3), x, y + 71, Line);
}

} // namespace

const db::TableDef &rueckTable() {
    static const db::TableDef def = buildTable();
    return def;
}

// The table, build and page functions are stored uncalled. The sheet height is a fixed number that
// does not follow build(), so items added there may require raising it.
const SheetForm &rueckForm() {
    static const SheetForm form{
        .appTitle = QStringLiteral("Dovaris Light - Rückwareneigenschaft"),
        .caption = QStringLiteral("Angaben zum Nachweis der Rückwareneigenschaft"),
        .manualStartLine = QStringLiteral("einen Nachweis der Rückwareneigenschaft zu erfassen."),
        .database = QStringLiteral("Rueck.abs"),
        .alias = QStringLiteral("Formular"),
        .settingsRow = QStringLiteral("RETOURWARENEIGENSCHAFT"),
        .table = rueckTable,
        .objectName = QStringLiteral("frmRueck"),
        .clientSize = {768, 533},
        .sheetSize = {745, 1350},
        .firstField = QStringLiteral("ZollstelleNrDatum1"),
        .build = build,
        .printCaption = QStringLiteral("Rückwareneigenschaft - Druck"),
        .printObjectName = QStringLiteral("frmRueck_d"),
        .printClientSize = {263, 95},
        .page = page,
    };
    return form;
}

// The entry window comes first, the print window second. The static keeps one definition for all
// callers, and building it also creates the form on first use.
const module::ModuleDef &retourwModule() {
    static const module::ModuleDef def = moduleOf<TfrmRueck, TfrmRueck_d>(rueckForm());
    return def;
}

} // namespace dvl::retourw
