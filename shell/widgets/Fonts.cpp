#include "shell/widgets/Fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace
{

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

} // namespace

QFont WithHangul(const QFont& font)
{
    const std::optional<QRawFont> hangul = DrawnIn(font, QString::fromUtf8("한글"));
    if (!hangul || hangul->familyName() == QFontInfo(font).family() || !HasLatinLettersAndDigits(*hangul))
        return font;
    QFont result(font);
    result.setFamily(hangul->familyName());
    return result;
}

void UseOneFontForHangulAndLatin()
{
    QApplication::setFont(WithHangul(QApplication::font()));
}
