#pragma once

#include <optional>
#include <QGroupBox>

class QLineEdit;
class QRadioButton;

namespace dvl::declaration {

/// When the edits of the sheet choice are visible.
enum class EditVisibility {
    ByChoice,        ///< only the chosen item's edits, from the window's showing on
    Always,          ///< all three, whatever is chosen
    UntilFirstClick, ///< all three until the group is first clicked, then by the choice
};

/// The sheets a run prints: from `first` on, at most to `last`.
struct SheetRange {
    int first = 1;
    int last = 1;
    friend bool operator==(const SheetRange &, const SheetRange &) = default;
};

/// The sheet choice of a declaration's print window: "Alles", "Druck von
/// Seite bis Seite :" with the first and last sheet, "Seite :" with one sheet,
/// its caption naming the possible sheets.
class SheetChoice : public QGroupBox {
    Q_OBJECT
public:
    enum class Choice { All, Range, Single };

    explicit SheetChoice(EditVisibility visibility, QWidget *parent = nullptr);

    /// On showing: the range 1 to the sheet count and the caption
    /// "Mögliche Seiten 1 - " + count + ". ".
    void setSheetCount(int sheets);
    int sheetCount() const { return m_sheets; }

    Choice choice() const;
    void choose(Choice choice);
    /// The sheets chosen; nothing when a number is no whole number, below 1, or
    /// a range ends before it starts.
    std::optional<SheetRange> range() const;

    /// Sets the edits' visibility by the choice (a click, the window's activation).
    void updateEdits();

    QRadioButton *button(Choice choice) const;
    QLineEdit *Edit2 = nullptr; ///< first sheet of the range
    QLineEdit *Edit3 = nullptr; ///< last sheet of the range
    QLineEdit *Edit4 = nullptr; ///< the single sheet

private:
    void clicked();

    EditVisibility m_visibility;
    bool m_clicked = false;
    int m_sheets = 1;
    QRadioButton *m_buttons[3] = {};
};

} // namespace dvl::declaration
