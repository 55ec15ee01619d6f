#pragma once

#include <QFont>

/// The families in which the program draws, when they are installed: each has Hangul, Latin letters and digits of
/// one design, and puts the full stop on the baseline at every size. (The Nanum fonts, which fontconfig prefers for
/// Korean, draw it below the baseline at 8 to 10 points, where "127.0.0.1" reads as "127,0,0,1".)
inline constexpr const char* PROGRAM_FAMILY = "Noto Sans CJK KR";
/// For texts that stay in columns.
inline constexpr const char* PROGRAM_FIXED_FAMILY = "Noto Sans Mono CJK KR";

/// The font, or the one that it falls back to for Hangul if that has Latin letters and digits too, and a full stop
/// that does not read as a comma.
///
/// Qt draws the characters that a family lacks in another, chosen for their script, and digits join the script of
/// the letters before them. With a Latin family, as the desktops' default sans serif is, a player's name such as
/// 바람별1251 has its digits in the Hangul font, and the same digits elsewhere in the Latin one; a text that holds
/// both is best drawn in one font. A full stop that reads as a comma is worse, so a Hangul font with one is refused.
QFont WithHangul(const QFont& font);

/// Gives the whole program, and with it every grid, field and box, a font that draws Hangul and Latin alike: the
/// program's family at the desktop's size, or where it is missing, the desktop's font as WithHangul gives it. Call it
/// once the application exists, before any window does.
void UseOneFontForHangulAndLatin();

/// A monospaced font that draws Hangul and Latin alike, for the same choice.
QFont FixedFontWithHangul();
