/*
 * Tests the hover behaviour and the painting of TPrivat_SpeedButton, both on buttons built alone
 * and on those the launcher creates. Hovering is simulated by sending enter and leave events
 * straight to the widget, so neither the real mouse pointer nor a visible window matters. Entering
 * swaps font, colour and caption for the highlight ones, and leaving has to bring back exactly
 * what was there before. The last test renders a button into an image and counts dark pixels.
 */
#include "launchertestutil.h"
#include "tfrmmain.h"
#include "tprivat_speedbutton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QStyle>
#include <QTest>

using dvltest::DescriptorText;

namespace {

// sendEvent delivers at once, so the button has already reacted when this returns. The point (2,
// 2) lies just inside the widget.
void enter(QWidget *w) {
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(w, &event);
}

void leave(QWidget *w) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

class SpeedButtonTest : public dvltest::LauncherFixture {};

TEST_F(SpeedButtonTest, aNewButtonIsFlatWithTheHandCursorAndHighlightsWithItsOwnFont) {
    TPrivat_SpeedButton button;
    EXPECT_TRUE(button.autoRaise());
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(button.DefaultDrawing());
    EXPECT_TRUE(button.ShowHighLight());
    EXPECT_TRUE(button.ShowHighLightCaption());
    EXPECT_EQ(button.HighlightFont(), button.font());
}

TEST_F(SpeedButtonTest, aModuleButtonShowsItsHoverFontAndCaptionAndRestoresThemOnLeave) {
    // The descriptor has to be on disk before startLauncher, which builds the module buttons from
    // what it finds.
    DescriptorText d;
    d.anzeige = QStringLiteral("Ursprungszeugnis");
    writeDescriptor(QStringLiteral("a.png"), d);
    TfrmMain &main = startLauncher();
    // Stops the test before the index below could run past an empty list.
    ASSERT_EQ(main.m_modulButtons.size(), 1);
    TPrivat_SpeedButton *button = main.m_modulButtons[0];
    EXPECT_EQ(button->font().pointSize(), 8);
    EXPECT_FALSE(button->font().underline());
    EXPECT_EQ(button->fontColor(), QColor(Qt::black));

    // The counters prove that one enter and one leave raise one signal each, not several.
    int entered = 0, left = 0;
    QObject::connect(button, &TPrivat_SpeedButton::OnMouseEnter, [&] { ++entered; });
    QObject::connect(button, &TPrivat_SpeedButton::OnMouseLeave, [&] { ++left; });
    enter(button);
    EXPECT_TRUE(button->Highlighting());
    EXPECT_EQ(button->font().pointSize(), 9);
    EXPECT_TRUE(button->font().underline());
    EXPECT_EQ(button->fontColor(), QColor(Qt::red));
    EXPECT_EQ(button->text(), QStringLiteral("Ursprungszeugnis"));
    leave(button);
    EXPECT_FALSE(button->Highlighting());
    EXPECT_EQ(button->font().pointSize(), 8);
    EXPECT_FALSE(button->font().underline());
    EXPECT_EQ(button->fontColor(), QColor(Qt::black));
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
}

TEST_F(SpeedButtonTest, theHoverCaptionDefaultsToTheTrimmedCaptionAndIsRestored) {
    TPrivat_SpeedButton button;
    button.setText(QStringLiteral("  Export  "));
    // No hover caption has been set, so the button derives one by trimming its own text: the two
    // blanks on either side vanish while hovered and return on leave.
    enter(&button);
    EXPECT_EQ(button.text(), QStringLiteral("Export"));
    enter(&button); // a second enter must not take the hover caption for the real one
    leave(&button);
    EXPECT_EQ(button.text(), QStringLiteral("  Export  "));
    // An explicit hover caption takes precedence over the trimmed one, but the normal caption to
    // restore stays the same.
    button.setHighLightCaption(QStringLiteral("Zur Ausfuhr"));
    enter(&button);
    EXPECT_EQ(button.text(), QStringLiteral("Zur Ausfuhr"));
    leave(&button);
    EXPECT_EQ(button.text(), QStringLiteral("  Export  "));
}

TEST_F(SpeedButtonTest, aDisabledButtonKeepsItsFontAndANewHighlightFontAppliesAtOnceWhileHovered) {
    TPrivat_SpeedButton button;
    QFont hover(QStringLiteral("Arial"), 14);
    button.setHighlightFont(hover, Qt::blue);
    button.setEnabled(false);
    // Taken after the highlight font was set, which shows that setting it leaves the normal font
    // alone while the button isn't hovered.
    const QFont normal = button.font();
    enter(&button);
    EXPECT_FALSE(button.Highlighting());
    EXPECT_EQ(button.font(), normal);
    // A leave without a preceding highlight must not restore anything either; the last check of
    // this test would notice a changed font.
    leave(&button);

    button.setEnabled(true);
    enter(&button);
    ASSERT_TRUE(button.Highlighting());
    EXPECT_EQ(button.font().pointSize(), 14);
    QFont bigger(QStringLiteral("Arial"), 16);
    // Replacing the font during a hover must not make the 14 point font the one to restore: the
    // leave below still has to return to the font saved before the enter.
    button.setHighlightFont(bigger, Qt::darkGreen);
    EXPECT_EQ(button.font().pointSize(), 16);
    EXPECT_EQ(button.fontColor(), QColor(Qt::darkGreen));
    leave(&button);
    EXPECT_EQ(button.font(), normal);
}

TEST_F(SpeedButtonTest, theToolButtonsKeepTheirGlyphsAndHoverInBlueArial) {
    TfrmMain &main = startLauncher();
    const QStringList captions{QStringLiteral("&Neu"),     QStringLiteral("&Bearbeiten"),
                               QStringLiteral("&Löschen"), QStringLiteral("&Kopieren"),
                               QStringLiteral("&Drucken"), QStringLiteral("B&eenden")};
    ASSERT_EQ(main.toolButtons().size(), 6);
    for (int i = 0; i < 6; ++i) {
        TPrivat_SpeedButton *button = main.toolButtons()[i];
        EXPECT_EQ(button->text(), captions[i]);
        EXPECT_TRUE(button->DefaultDrawing());
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->height(), 45);
        // The third button is one pixel wider, so the row adds up to 5 * 131 + 132 = 787 pixels.
        EXPECT_EQ(button->width(), i == 2 ? 132 : 131);
        EXPECT_EQ(button->HighlightFont().family(), QStringLiteral("Arial"));
        EXPECT_EQ(button->HighlightFont().pointSize(), 10);
        EXPECT_TRUE(button->HighlightFont().underline());
        EXPECT_EQ(button->HighlightFontColor(), QColor(Qt::blue));
    }
}

TEST_F(SpeedButtonTest, ownDrawingPaintsTheCaptionWithoutAGlyph) {
    TPrivat_SpeedButton button;
    button.resize(120, 20);
    button.setText(QStringLiteral("MMMMMMMM"));
    // The button does have an icon. Only then does an empty left edge show that its own drawing
    // leaves the glyph out.
    button.setIcon(QApplication::style()->standardIcon(QStyle::SP_TrashIcon));
    button.setFontColor(Qt::black);
    // grab renders the widget without showing it on screen.
    const QImage image = button.grab().toImage();
    // Dark caption pixels in the middle, nothing at the left edge where a glyph would go.
    int darkMiddle = 0, darkLeft = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Only pixels with a grey value of 100 or less count as caption, which keeps lighter
            // background and edges out of both sums.
            if (qGray(image.pixel(x, y)) > 100) continue;
            // Columns 30 to 89 are the middle half of the 120 pixel wide button; columns 0 to 11
            // form the left edge.
            if (x >= 30 && x < 90) ++darkMiddle;
            if (x < 12) ++darkLeft;
        }
    EXPECT_GT(darkMiddle, 20);
    EXPECT_EQ(darkLeft, 0);
}

} // namespace
