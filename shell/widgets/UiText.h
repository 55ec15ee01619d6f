#pragma once

#include "common/text/FixedText.h"

#include <QString>

/// Text on its way to the screen. A C string is one of our own literals; any other string is in the game's code page.
class UiText : public QString
{
public:
    UiText() = default;
    UiText(QString text) : QString(std::move(text)) {}
    UiText(const char* literal) : QString(QString::fromUtf8(literal)) {}
    UiText(std::string_view gameText) : QString(ToQString(gameText)) {}
    UiText(const std::string& gameText) : QString(ToQString(gameText)) {}
    template <std::size_t N>
    UiText(const FixedText<N>& gameText) : QString(ToQString(gameText))
    {
    }
};
