/*
 * Converts between the game's byte text and QString, and steps through byte text without splitting
 * double-byte characters. g_codePage picks both the converter and the lead-byte ranges of
 * CharacterSize, so the cutting and case functions depend on it as well. ASCII text bypasses the
 * converter in both directions.
 */
#include "common/text/CodePage.h"

#include <QStringConverter>

#include <algorithm>

namespace
{

int g_codePage = DEFAULT_CODE_PAGE;

QByteArray ConverterName(int codePage)
{
    return "windows-" + QByteArray::number(codePage);
}

bool IsAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QString Decode(std::string_view text, int codePage)
{
    if (IsAscii(text))
        return QString::fromLatin1(text.data(), std::ssize(text));
    return QStringDecoder(ConverterName(codePage).constData()).decode(QByteArrayView(text.data(), std::ssize(text)));
}

std::size_t CharacterSize(char first)
{
    const auto byte = static_cast<unsigned char>(first);
    switch (g_codePage)
    {
    // Code page 932 has single-byte characters between its two lead ranges: 0xB1 counts as 1 here
    // but as 2 under 949.
    case 932: return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC) ? 2 : 1;
    case 936:
    case 949:
    case 950: return byte >= 0x81 && byte <= 0xFE ? 2 : 1;
    default: return 1;
    }
}

} // namespace

bool IsKnownCodePage(int codePage)
{
    // The numbers in between name Unicode forms, which are neither single-byte nor double-byte text.
    const bool isAnsi = (codePage >= 874 && codePage <= 950) || (codePage >= 1250 && codePage <= 1258);
    return isAnsi && QStringDecoder(ConverterName(codePage).constData()).isValid();
}

bool SetGameCodePage(int codePage)
{
    if (!IsKnownCodePage(codePage))
        return false;
    g_codePage = codePage;
    return true;
}

QString ToQString(std::string_view gameText)
{
    return Decode(gameText, g_codePage);
}

std::optional<std::string> ToGameText(const QString& text)
{
    return ToGameText(text, g_codePage);
}

std::optional<std::string> ToGameText(const QString& text, int codePage)
{
    // A zero byte would end the text early where it is read up to the first zero, as in FixedText.
    if (text.contains(QChar::Null))
        return std::nullopt;
    if (std::string utf8 = text.toStdString(); IsAscii(utf8))
        return utf8;

    // The converter substitutes without always saying so; only the way back tells.
    const QByteArray encoded = QStringEncoder(ConverterName(codePage).constData()).encode(text);
    std::string bytes = encoded.toStdString();
    if (Decode(bytes, codePage) != text)
        return std::nullopt;
    return bytes;
}

std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = 0;
    // With two double-byte characters and maxBytes 3, end goes to 2 and stops, as 2 + 2 exceeds 3.
    // The text is longer than maxBytes, so text[end] exists.
    while (end + CharacterSize(text[end]) <= maxBytes)
        end += CharacterSize(text[end]);
    return text.substr(0, end);
}

std::string ToLowerCase(std::string_view text)
{
    std::string lower(text);
    // Stepping by whole characters passes over second bytes: in 949, the 0x41 of the pair 0x81
    // 0x41 is not an 'A'.
    for (std::size_t i = 0; i < lower.size(); i += CharacterSize(lower[i]))
        if (lower[i] >= 'A' && lower[i] <= 'Z')
            lower[i] = static_cast<char>(lower[i] - 'A' + 'a');
    return lower;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right)
{
    // Lower-casing keeps the length, so differing sizes settle it without making copies.
    return left.size() == right.size() && ToLowerCase(left) == ToLowerCase(right);
}
