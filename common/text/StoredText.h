#pragma once

#include "common/text/FixedText.h"

#include <string>
#include <string_view>

/// What a field gives back for a text that it was given from storage, once the operator has had it in front of them.
///
/// Left alone, the text is kept: it goes back byte for byte, though it may fill all N bytes of its field with no zero
/// after them, or end in white space that the rules for typed text would trim. Cut or trimmed, it would be written back
/// over the stored text as another. Only what was typed in its place follows the rules for typed text.
template <std::size_t N>
struct EditedText
{
    bool kept = false;
    std::string text; ///< Kept, the stored bytes; otherwise what was typed, uncut.

    /// Kept, the stored bytes whole; typed, cut to leave the field its zero.
    FixedText<N> Field() const { return kept ? FixedText<N>::Whole(text) : FixedText<N>(text); }
    /// Typed text that the field would cut.
    bool IsTooLong() const { return !kept && text.size() > FixedText<N>::MAX_LENGTH; }
    /// Kept text with no room left for the zero. Where the field must travel with its zero, it cannot go whole.
    bool FillsField() const { return kept && text.size() > FixedText<N>::MAX_LENGTH; }
};

/// `shown` is what the field gives now, and `stored` what it was given. A stored text wider than the field is never
/// kept, so that it is refused or cut as typed text would be, never taken for whole.
template <std::size_t N>
EditedText<N> Edited(std::string_view stored, std::string_view shown)
{
    return {shown == stored && stored.size() <= N, std::string(shown)};
}
