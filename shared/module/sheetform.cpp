/*
 * Turns a SheetForm into a module definition, an entry window and a print window. The entry window
 * lends itself to a SheetBuilder, through which the form's build function fills the sheet and the
 * window's maps of labels and check boxes. For printing, the form's page function is wrapped in a
 * page routine that draws its groups through drawSheet.
 */
#include "module/sheetform.h"

#include "db/table.h"
#include "ui/focusmark.h"
#include "ui/formsheet.h"
#include "ui/scrollbox.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace dvl::sheetform {

namespace {

constexpr int EditHeight = 20;

QFont arial(int pixels, bool bold = false) {
    return ui::formFont(QStringLiteral("Arial"), pixels, bold);
}

} // namespace

// Calls form.table() at once, so that function must be set by now; the window factories stay empty
// for moduleOf to fill.
module::ModuleDef moduleBase(const SheetForm &form) {
    return module::ModuleDef{
        .appTitle = form.appTitle,
        .caption = form.caption,
        .manualStartLine = form.manualStartLine,
        .database = form.database,
        .alias = form.alias,
        .master = form.table(),
        .numberField = QStringLiteral("BelegNr"),
        .dateField = QStringLiteral("Datum"),
        .settingsRows = {{form.settingsRow}},
    };
}

void drawSheet(print::Canvas &canvas, const db::Table &doc, const QVector<SheetGroup> &groups,
               const print::Progress &progress) {
    for (const SheetGroup &group : groups) {
        print::drawPlaced(canvas, doc, group.items);
        // With groups at 0, 50 and 100 the bar stays put after the first group and moves after the
        // other two.
        if (group.progress > 0) print::reportProgress(progress, group.progress);
    }
}

// Keeps a reference to the form, not a copy, so the form must outlive the window.
SheetWindow::SheetWindow(module::ModuleContext &context, const SheetForm &form, QWidget *parent)
    : EntryWindow(context, parent), m_form(form) {
    setObjectName(form.objectName);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(ScrollBox1);
    m_sheet = ui::addFormSheet(ScrollBox1, form.sheetSize);
    ui::keepFocusInView(ScrollBox1);

    // The builder lives only as long as this constructor, so the build function must not keep a
    // reference to it.
    SheetBuilder builder(*this, m_sheet);
    form.build(builder);
    // Has to follow build, which fills the map; a box added later would go without these focus
    // colours.
    for (const auto &[number, box] : DBCheckBox)
        box->markFocus(ui::buttonFaceBlue());
    setClientSizeCentred(form.clientSize.width(), form.clientSize.height());
    setStartField(form.firstField);
}

ui::ClickBox *SheetWindow::checkBox(int number) const {
    const auto it = DBCheckBox.find(number);
    return it == DBCheckBox.end() ? nullptr : it->second;
}

QLabel *SheetWindow::label(const QString &name) const {
    const auto it = labels.find(name);
    return it == labels.end() ? nullptr : it->second;
}

// Edits and click boxes go through m_form, which the window supplies; plain texts and frames are
// put straight on the sheet.
SheetBuilder::SheetBuilder(SheetWindow &window, QWidget *sheet)
    : m_window(window), m_sheet(sheet),
      m_form(window.formBuilder(sheet, {.measure = ui::sheetFormEdits, .editHeight = EditHeight})) {}

QLabel *SheetBuilder::text(const QString &text, const QRect &geometry, int pixels, bool bold) {
    return ui::addFormText(m_sheet, text, geometry, arial(pixels, bold));
}

QLabel *SheetBuilder::caption(const QString &text, const QRect &geometry, int pixels) {
    return ui::addFormText(m_sheet, text, geometry, arial(pixels), ui::formTitleColor());
}

QLabel *SheetBuilder::namedCaption(const QString &name, const QString &text, const QRect &geometry) {
    QLabel *label = caption(text, geometry);
    label->setObjectName(name);
    // Names must be unique within a form: a second label of the same name replaces the first in
    // the map, though both stay on the sheet.
    m_window.labels[name] = label;
    return label;
}

QLineEdit *SheetBuilder::edit(const QString &field, int x, int y, int maxWidth) {
    return m_form.fittedEdit(field, {x, y}, maxWidth);
}

void SheetBuilder::lines(const QStringList &fields, int x, int y, int step, int maxWidth) {
    m_form.column(fields, {x, y}, step, maxWidth);
}

ui::ClickBox *SheetBuilder::check(int number, const QString &field, const QString &caption,
                                  const QRect &geometry, QLabel *label, const ui::ClickValues &values) {
    ui::ClickBox *box = m_form.clickBox(field, caption, geometry, values);
    box->setFont(arial(11));
    if (label) box->setCaptionLabel(label);
    // The number is the map key, so a repeated one would hide the earlier box from checkBox() and
    // from the focus marking in the window's constructor.
    m_window.DBCheckBox[number] = box;
    return box;
}

void SheetBuilder::frame(const QRect &geometry) {
    ui::addFormFrame(m_sheet, geometry);
}

print::PrintWindowDef SheetPrintWindow::printDef(const SheetForm &form) {
    // Copied so that the routine holds its own page function and does not depend on the form's
    // lifetime.
    const auto page = form.page;
    return print::PrintWindowDef{
        .caption = form.printCaption,
        .mainRow = form.settingsRow,
        .pages = {{.settingsRow = form.settingsRow,
                   .jobTitle = form.caption,
                   .routine =
                       [page](print::PageRun &run) {
                           // The callback points into this run, which is enough because drawSheet
                           // finishes with it before the routine returns.
                           drawSheet(run.canvas, run.document, page(), run.progressCallback());
                       }}},
        .clientSize = form.printClientSize,
        .centredOnScreen = true,
    };
}

// printDef is static and can therefore supply the base class's argument before this object exists.
SheetPrintWindow::SheetPrintWindow(module::ModuleContext &context, const SheetForm &form, QWidget *parent)
    : PrintWindowBase(context, printDef(form), parent) {
    setObjectName(form.printObjectName);
}

} // namespace dvl::sheetform
