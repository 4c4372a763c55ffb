#pragma once

#include "module/modulecontext.h"
#include "module/moduledef.h"
#include "ui/fieldbinder.h"
#include "ui/formbuilder.h"

#include <memory>
#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QVector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStatusBar;

namespace dvl::ui {
class ClickBox;
struct ClickValues;
} // namespace dvl::ui

namespace dvl::module {

struct ModuleCommand;
class ModuleSession;

/// Base of every module's entry window: the menu "&Schließen" / "&Drucken",
/// the status bar with the document number, the start-up protocol and commands
/// (FormCreate), "Maximiert" on activation, storing pending edits on close,
/// Enter moving to the next control, the print call and the copy. A module
/// subclasses it, builds its form in the constructor and binds each control
/// to its field by name (bind, addEdit, addMemo, addCheckBox).
class EntryWindow : public QMainWindow {
    Q_OBJECT
public:
    enum class StartResult {
        OpenWindow,  ///< the window opens on the document
        EndModule,   ///< the command is done (DELETE, PRINT): the module ends
        EndWithError ///< a message was shown: the module ends
    };

    explicit EntryWindow(ModuleContext &context, QWidget *parent = nullptr);
    ~EntryWindow() override;

    QString AppPath; ///< program folder ("Programm-Pfad"), ending in "/"
    QString DBPath;  ///< data folder ("Datenbank-Pfad"), ending in "/"
    int BelegNr = 0; ///< number of the document of the current command; shown in the status bar

    /// The start-up steps: launcher test, folders, databases, tables, settings
    /// rows, the commands of the line, the status text. Started by hand (no
    /// launcher), it says so, creates the missing settings rows and ends
    /// without carrying out any command.
    StartResult FormCreate(const QStringList &arguments);

    /// On becoming the program's active form: "Maximiert" gives the window the
    /// work area's top and height (left and width stay). Subclasses that do
    /// more on activation call this first.
    virtual void FormActivate();
    /// Stores pending edits of the document and its positions; false (with a
    /// message) when that fails. Closing then asks whether to close without
    /// storing: Yes drops the edits, No keeps the window open.
    bool FormCloseQuery();
    /// Prints document Beleg: stores pending edits, creates the module's print
    /// window, places it on the document and shows it modally when found.
    void ExecutePrint(int Beleg);
    /// The same with the print window captioned so (empty: its own caption).
    void ExecutePrint(int Beleg, const QString &caption);
    /// Copies document Source to the new number Dest (with positions where the
    /// module has them) in one transaction; on failure says so and returns false.
    virtual bool CopySatz(int Source, int Dest);
    /// Ends the module on request from outside: stores what it can without
    /// asking, then leaves the event loops.
    void terminate();

    ModuleContext &context() { return m_context; }
    const ModuleDef &def() const { return *m_context.def; }
    ModuleSession &session() { return *m_context.session; }
    db::Table &master() { return *m_context.master; }
    db::Table *positions() { return m_context.positions; }
    db::Table &tbbenutz() { return *m_context.tbbenutz; }
    /// The binder of the document's controls.
    ui::FieldBinder &binder() { return *m_binder; }
    /// The single-line edit bound to the field; nullptr without one.
    QLineEdit *edit(const QString &field) const;
    /// A binder over the position table (for item windows); nullptr without one.
    ui::FieldBinder *positionBinder();

    QStatusBar *StatusBar1 = nullptr;
    QAction *Schlieen1 = nullptr; ///< "&Schließen"
    QAction *Drucken1 = nullptr;  ///< "&Drucken"
    void setStatusText(int panel, const QString &text);
    QString statusText(int panel) const;

public Q_SLOTS:
    void Schlieen1Click();
    void Drucken1Click();

protected:
    /// After the commands, when the window is to open: the window's start
    /// (setStartField). A window that does more on opening overrides this and
    /// calls it where the start belongs.
    virtual void afterFormCreate();
    /// The field whose control has the focus when the window opens. Then each
    /// page control shows the page that holds it, and every scroll box of the
    /// window stands at its top-left corner.
    void setStartField(const QString &field) { m_startField = field; }
    /// The same by the control, where it is not the field's first one.
    void setStartControl(QWidget *control) { m_startControl = control; }
    /// The document table moved to another record (the position list follows).
    virtual void documentChanged() {}

    // Binding controls of the form to the document's fields, by field name.
    QLineEdit *bind(QLineEdit *edit, const QString &field) { return m_binder->bind(edit, field); }
    QPlainTextEdit *bind(QPlainTextEdit *memo, const QString &field) { return m_binder->bind(memo, field); }
    QCheckBox *bind(QCheckBox *box, const QString &field, const ui::CheckValues &values = {}) {
        return m_binder->bind(box, field, values);
    }
    /// Creates a bound single-line edit in the form's edit font at a place of the form.
    QLineEdit *addEdit(QWidget *parent, const QString &field, const QRect &geometry);
    /// A builder of the form's controls on `parent` over the document's
    /// binder, in the form's edit font unless the look gives one.
    ui::FormBuilder formBuilder(QWidget *parent, ui::FormBuilder::Look look = {});
    /// Creates a bound memo (Enter makes a line break) with a vertical scroll bar.
    QPlainTextEdit *addMemo(QWidget *parent, const QString &field, const QRect &geometry);
    /// Creates a bound check box. Its focus mark is the module's choice
    /// (ui::markFocus on the box or on its caption labels).
    QCheckBox *addCheckBox(QWidget *parent, const QString &field, const QString &caption,
                           const QRect &geometry, const ui::CheckValues &values = {});
    /// Creates a bound click box (grey until its field holds one of its values).
    ui::ClickBox *addClickBox(QWidget *parent, const QString &field, const QString &caption,
                              const QRect &geometry, const ui::ClickValues &values);
    ui::ClickBox *addClickBox(QWidget *parent, const QString &field, const QString &caption,
                              const QRect &geometry);
    QLabel *addLabel(QWidget *parent, const QString &text, const QRect &geometry);
    /// Sizes the window so that the area below the menu is width x height (as
    /// the forms give their client area) and centres it on the screen.
    void setClientSizeCentred(int width, int height);
    /// Font of the edits made by addEdit and addMemo ("Courier New", 13 pixels).
    QFont editFont() const { return m_editFont; }
    void setEditFont(const QFont &font) { m_editFont = font; }

    void closeEvent(QCloseEvent *event) override;
    /// Shows a failed store: the error, then "Daten konnten nicht gespeichert werden!".
    void showPostError(const QString &error);

private:
    StartResult runCommands(const QVector<ModuleCommand> &commands);

    ModuleContext &m_context;
    std::unique_ptr<ui::FieldBinder> m_binder;
    std::unique_ptr<ui::FieldBinder> m_positionBinder;
    QVector<QLabel *> m_panels;
    QFont m_editFont;
    QString m_startField;
    QPointer<QWidget> m_startControl;
};

} // namespace dvl::module
