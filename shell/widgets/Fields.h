#pragma once

#include "common/text/Format.h"
#include "common/text/StoredText.h"
#include "common/util/GameDateTime.h"
#include "shell/widgets/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>
#include <limits>

class QButtonGroup;
class QDateEdit;
class QTimeEdit;

// The fields of our windows. Each takes its object name first, and belongs to the window whose layout it is put in.
// Where what was typed may be unusable, Read tells the operator, takes the focus, and gives false:
//
//     if (!m_name->Read(event.name) || !m_level->Read(event.level))
//         return;

/// Every button of ours: its text keeps a digit's width clear of the frame on each side.
QPushButton* Button(const QString& name, const char* text, std::function<void()> onClick);
/// Makes it the button that Enter presses.
QPushButton* AsDefault(QPushButton* button);
QCheckBox* CheckBox(const QString& name, const char* text);
QLabel* Label(const QString& name, const UiText& text = {});

void EnableAll(std::initializer_list<QWidget*> widgets, bool enabled);
/// Lets the field, and what it holds, draw its text as legibly while it is disabled as while it is enabled: for a
/// field that is mostly read while disabled. A label tied to it then stays dark with it.
void KeepLegibleWhileDisabled(QWidget* field);
/// Whether a disabled field draws its text as it does while enabled, so that it does not look disabled.
bool IsLegibleWhileDisabled(const QWidget* field);
/// Also greys the field, and takes it out of the tab order; or makes it white and editable again.
void SetReadOnly(QLineEdit* field, bool readOnly);

/// Refuses the field, and gives nothing, if the game's code page cannot hold the text.
std::optional<std::string> EncodeOrRefuse(QWidget* field, const QString& text);

/// The two text fields tell a stored text left alone from one typed in its place in the same way.
template <std::size_t N, class Field>
std::optional<EditedText<N>> ReadEditedFrom(Field& field, const std::string& given)
{
    std::string gameText;
    if (!field.Read(gameText))
        return std::nullopt;
    return Edited<N>(given, gameText);
}

template <std::size_t N, class Field>
bool ReadFieldFrom(Field& field, const std::string& given, FixedText<N>& text)
{
    const std::optional<EditedText<N>> edited = ReadEditedFrom<N>(field, given);
    if (edited)
        text = edited->Field();
    return edited.has_value();
}

/// One line of text in the game's code page. Stored text that is left alone comes back byte for byte.
class CTextField : public QLineEdit
{
public:
    enum Style
    {
        Editable,
        ReadOnly,
        Password,
    };

    explicit CTextField(const QString& name, Style style = Editable);

    void SetText(std::string_view gameText);
    [[nodiscard]] bool Read(std::string& gameText);

    /// The text given left alone, or the one typed in its place; nothing if the field refused it.
    template <std::size_t N>
    [[nodiscard]] std::optional<EditedText<N>> ReadEdited()
    {
        return ReadEditedFrom<N>(*this, m_given);
    }
    /// Cuts typed text to the field. Stored text that is left alone stays whole.
    template <std::size_t N>
    [[nodiscard]] bool Read(FixedText<N>& field)
    {
        return ReadFieldFrom(*this, m_given, field);
    }

private:
    std::string m_given;
};

/// The same for several lines, which end in CR LF.
class CMultiLineField : public QPlainTextEdit
{
public:
    explicit CMultiLineField(const QString& name);

    void SetText(std::string_view gameText);
    [[nodiscard]] bool Read(std::string& gameText);

    template <std::size_t N>
    [[nodiscard]] std::optional<EditedText<N>> ReadEdited()
    {
        return ReadEditedFrom<N>(*this, m_given);
    }
    template <std::size_t N>
    [[nodiscard]] bool Read(FixedText<N>& field)
    {
        return ReadFieldFrom(*this, m_given, field);
    }

private:
    std::string m_given;
    QString m_shown;
};

class CNumberFieldBase : public QLineEdit
{
public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    CNumberFieldBase(const QString& name, int digits);

    std::string TrimmedText() const { return text().trimmed().toStdString(); }

private:
    int m_digits;
};

/// A number within a range, which is at most that of T. It starts as 0.
template <class T>
class CNumberField : public CNumberFieldBase
{
public:
    explicit CNumberField(const QString& name, T min = std::numeric_limits<T>::lowest(),
                          T max = std::numeric_limits<T>::max())
        : CNumberFieldBase(name, std::numeric_limits<T>::digits10 + 1), m_min(min), m_max(max)
    {
    }

    /// A fraction is shown with the fewest digits that read back as the same value.
    void SetValue(T value) { setText(QString::fromStdString(fmt::format("{}", +value))); }

    /// What the field holds, if that is a number of its range; tells nobody.
    std::optional<T> Value() const
    {
        const std::optional<T> value = ParseNumber<T>(TrimmedText());
        return value && *value >= m_min && *value <= m_max ? value : std::nullopt;
    }

    [[nodiscard]] bool Read(T& value)
    {
        if (const std::optional<T> typed = Value())
        {
            value = *typed;
            return true;
        }
        if constexpr (std::is_integral_v<T>)
            return Refuse(this, Format("Please enter an integer between %d and %d.", m_min, m_max));
        else if (m_max == std::numeric_limits<T>::max() && m_min == -m_max)
            return Refuse(this, "Please enter a number.");
        else
            return Refuse(this, Format("Please enter a number between %g and %g.", m_min, m_max));
    }

private:
    T m_min;
    T m_max;
};

/// A drop-down list whose entries each stand for a number.
class CChoiceField : public QComboBox
{
public:
    struct Entry
    {
        UiText text;
        std::int64_t value;
    };

    explicit CChoiceField(const QString& name, const std::vector<Entry>& entries = {});

    void Add(const UiText& text, std::int64_t value);
    /// False, and no change, if no entry stands for the value.
    bool Select(std::int64_t value);

    /// 0 while nothing is selected.
    template <class T = int>
    T Value() const
    {
        return static_cast<T>(currentData().toLongLong());
    }
};

/// Radio buttons side by side, numbered from 0; the first starts as chosen.
class CRadioGroup : public QWidget
{
    Q_OBJECT

public:
    CRadioGroup(const QString& name, const std::vector<const char*>& texts,
                Qt::Orientation orientation = Qt::Horizontal);

    int Value() const;
    void SetValue(int value);
    /// Leaves none chosen; the value is then -1.
    void Clear();

signals:
    /// By the operator only.
    void Chosen(int value);

private:
    QButtonGroup* m_group;
};

/// A date picker and a time picker, named "<name>Date" and "<name>Time". A picker that is left out counts as zeros.
/// A stored time that the pickers cannot show comes back as it was, unless it is edited: so does the zero record, which
/// is how a NULL of the database loads, whichever pickers there are.
class CDateTimeField : public QWidget
{
    Q_OBJECT

public:
    enum Pickers
    {
        DateAndTime,
        DateOnly,
        TimeOnly,
    };

    explicit CDateTimeField(const QString& name, Pickers pickers = DateAndTime);

    GameDateTime Value() const;
    void SetValue(const GameDateTime& value);
    /// The same, but the zero record is shown as `shownForNone`, and still comes back as the zero record unless edited.
    void SetValue(const GameDateTime& value, const GameDateTime& shownForNone);
    /// Whether it was given the zero record and still shows what it showed for it. Where there is no date picker, the
    /// value cannot say so: midnight is the zero record too.
    bool LeftNone() const { return m_given == GameDateTime() && Shown() == m_shownForGiven; }

    QTimeEdit* TimePicker() const { return m_time; }

signals:
    void Changed();

private:
    GameDateTime Shown() const;

    Pickers m_pickers;
    QDateEdit* m_date;
    QTimeEdit* m_time;
    GameDateTime m_given;
    GameDateTime m_shownForGiven;
};
