#include "shell/widgets/Fonts.h"
#include "shell/widgets/DVGridCtrl.h"

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTextLayout>

#include <gmock/gmock.h>

#include <set>

namespace
{

using testing::SizeIs;

/// Ink lighter than this is the edge of a glyph that the eye does not see as its own row.
constexpr int VISIBLE_INK = 32;

/// The fonts in which the program draws, at its own size and at each that an operator may give the desktop.
std::vector<QFont> ProgramFonts()
{
    const CDVGridCtrl grid("grid");
    const QLineEdit field;
    std::vector<QFont> fonts;
    for (const QFont& font : {grid.font(), field.font(), FixedFontWithHangul()})
    {
        fonts.push_back(font);
        for (const int points : {8, 9, 10})
        {
            QFont sized(font);
            sized.setPointSize(points);
            fonts.push_back(sized);
        }
    }
    return fonts;
}

std::string Describe(const QFont& font)
{
    return QFontInfo(font).family().toStdString() + " " + std::to_string(font.pointSize()) + "pt";
}

/// How many rows of pixels at and below the baseline the character's ink reaches, as a screen draws it.
int RowsBelowBaseline(const QFont& font, QChar character)
{
    const QFontMetrics metrics(font);
    const int baseline = metrics.ascent() + 4;
    QImage image(4 * metrics.maxWidth(), baseline + metrics.descent() + 4, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(metrics.maxWidth(), baseline, QString(character));
    painter.end();
    int rows = 0;
    for (int y = baseline; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (255 - qGray(image.pixel(x, y)) >= VISIBLE_INK)
            {
                rows = y - baseline + 1;
                break;
            }
    return rows;
}

/// Every family in which Qt draws the text.
std::set<std::string> DrawnIn(const QFont& font, const char* text)
{
    QTextLayout layout(QString::fromUtf8(text), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::set<std::string> families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families.insert(run.rawFont().familyName().toStdString());
    return families;
}

QFont InFamily(const char* family, int points)
{
    QFont font(QString::fromLatin1(family), points);
    EXPECT_EQ(QFontInfo(font).family().toStdString(), family) << "The packages of the build are installed.";
    return font;
}

} // namespace

TEST(Fonts, TheProgramDrawsInItsFamiliesWhateverFontconfigPrefersForKorean)
{
    EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), PROGRAM_FAMILY);
    EXPECT_EQ(QFontInfo(FixedFontWithHangul()).family().toStdString(), PROGRAM_FIXED_FAMILY);
}

TEST(Fonts, AFullStopSitsOnTheBaselineAndACommaBelowIt)
{
    for (const QFont& font : ProgramFonts())
    {
        EXPECT_EQ(RowsBelowBaseline(font, '.'), 0) << Describe(font);
        EXPECT_GT(RowsBelowBaseline(font, ','), 0) << Describe(font);
    }
}

TEST(Fonts, AHangulNameAndItsDigitsAreDrawnInOneFontEverywhere)
{
    for (const QFont& font : ProgramFonts())
    {
        const std::set<std::string> name = DrawnIn(font, "바람별1251");
        EXPECT_THAT(name, SizeIs(1)) << Describe(font);
        EXPECT_EQ(DrawnIn(font, "[10:20] alice1251: 127.0.0.1"), name) << Describe(font);
    }
    const QFontMetrics columns(FixedFontWithHangul()); // The server log's, which must stay in columns.
    EXPECT_EQ(columns.horizontalAdvance('i'), columns.horizontalAdvance('W'));
}

TEST(Fonts, TheChecksCatchTheNanumFontsWhoseFullStopReadsAsAComma)
{
    // The fonts that fontconfig prefers for Korean, and in which the program drew before.
    for (const char* family : {"NanumGothic", "NanumGothicCoding"})
        for (const int points : {8, 9, 10})
            EXPECT_GT(RowsBelowBaseline(InFamily(family, points), '.'), 0) << family << " " << points;
    // With a Latin family, Hangul is drawn in the Korean one, and the digits that follow it too.
    EXPECT_THAT(DrawnIn(InFamily("DejaVu Sans", 9), "바람별1251 127.0.0.1"), SizeIs(2));
}

TEST(Fonts, WhereTheProgramsFamilyIsMissingAHangulFontWithALowFullStopIsRefused)
{
    // DejaVu has no Hangul; fontconfig draws it in NanumGothic, which WithHangul took for the whole text before.
    const QFont latin = InFamily("DejaVu Sans", 9);
    ASSERT_THAT(DrawnIn(latin, "한글"), testing::Contains("NanumGothic"));
    const QFont chosen = WithHangul(latin);
    EXPECT_EQ(QFontInfo(chosen).family().toStdString(), "DejaVu Sans");
    EXPECT_EQ(RowsBelowBaseline(chosen, '.'), 0);
    // One that is as good is taken.
    EXPECT_EQ(QFontInfo(WithHangul(InFamily(PROGRAM_FAMILY, 9))).family().toStdString(), PROGRAM_FAMILY);
}
