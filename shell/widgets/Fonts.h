#pragma once

#include <QFont>

/// The font, or the one that it falls back to for Hangul if that has Latin letters and digits too.
///
/// Qt draws the characters that a family lacks in another, chosen for their script, and digits join the script of
/// the letters before them. With a Latin family, as the desktops' default sans serif is, a player's name such as
/// 바람별1251 has its digits in the Hangul font, and the same digits elsewhere in the Latin one; a text that holds
/// both is best drawn in one font.
QFont WithHangul(const QFont& font);

/// Gives the whole program, and with it every grid, field and box, a font that draws Hangul and Latin alike. Call it
/// once the application exists, before any window does.
void UseOneFontForHangulAndLatin();
