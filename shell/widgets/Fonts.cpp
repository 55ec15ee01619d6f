#include "shell/widgets/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

namespace
{

/// How far, in ems, the ink of a full stop may reach below the baseline: round dots overshoot it by about a
/// hundredth, which no one sees, while the Nanum fonts' dot reaches a tenth of an em below, a whole pixel at
/// 8 to 10 points.
constexpr double FULL_STOP_OVERSHOOT = 0.04;

/// The font in which Qt draws the text, if one draws all of it.
std::optional<QRawFont> DrawnIn(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 ? std::optional(runs.front().rawFont()) : std::nullopt;
}

bool HasLatinLettersAndDigits(const QRawFont& font)
{
    // The writing systems that a font declares are no guide: the Nanum fonts declare Korean alone.
    for (char32_t character = U'!'; character <= U'~'; ++character)
        if (!font.supportsCharacter(character))
            return false;
    return true;
}

bool HasFullStopOnBaseline(const QRawFont& font)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(QStringLiteral("."));
    // Below the baseline is down, and positive.
    return glyphs.size() == 1 &&
           font.pathForGlyph(glyphs.front()).boundingRect().bottom() <= FULL_STOP_OVERSHOOT * font.pixelSize();
}

/// The font in the family, if that is installed.
std::optional<QFont> InFamily(const QFont& font, const char* family)
{
    QFont result(font);
    result.setFamilies({QString::fromLatin1(family)});
    return QFontInfo(result).family() == QLatin1String(family) ? std::optional(result) : std::nullopt;
}

} // namespace

QFont WithHangul(const QFont& font)
{
    const std::optional<QRawFont> hangul = DrawnIn(font, QString::fromUtf8("한글"));
    if (!hangul || hangul->familyName() == QFontInfo(font).family() || !HasLatinLettersAndDigits(*hangul) ||
        !HasFullStopOnBaseline(*hangul))
        return font;
    QFont result(font);
    result.setFamily(hangul->familyName());
    return result;
}

namespace
{

/// The font in the family if that is installed, else the font with a face that has Hangul. The second is a search
/// through the installed faces, so it is made only when the first is missing.
QFont InFamilyOrWithHangul(const QFont& font, const char* family)
{
    if (std::optional<QFont> chosen = InFamily(font, family))
        return *chosen;
    return WithHangul(font);
}

} // namespace

void UseOneFontForHangulAndLatin()
{
    QApplication::setFont(InFamilyOrWithHangul(QApplication::font(), PROGRAM_FAMILY));
}

QFont FixedFontWithHangul()
{
    return InFamilyOrWithHangul(QFontDatabase::systemFont(QFontDatabase::FixedFont), PROGRAM_FIXED_FAMILY);
}
