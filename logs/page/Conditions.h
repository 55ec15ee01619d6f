#pragma once

#include "logs/query/Period.h"
#include "shell/widgets/Fields.h"
#include "shell/widgets/Layout.h"

/// Two date-time fields, "<name>Start" and "<name>End".
class CPeriodField : public QWidget
{
public:
    explicit CPeriodField(const QString& name, CDateTimeField::Pickers pickers = CDateTimeField::DateAndTime);

    Period Value() const { return {m_start->Value(), m_end->Value()}; }
    void SetValue(const Period& period);

    /// For CCondition; a period is never refused.
    bool Read(Period& period) const;

private:
    CDateTimeField* m_start;
    CDateTimeField* m_end;
};

/// A field, and the check box "<name>Check" that enables it. It starts switched off.
template <class Field>
class CCondition
{
public:
    template <class... Args>
    CCondition(const QString& name, const char* caption, const Args&... args)
        : box(CheckBox(name + "Check", caption)), field(new Field(name, args...))
    {
        field->setEnabled(false);
        field->setAccessibleName(caption);
        QObject::connect(box, &QCheckBox::toggled, field, &QWidget::setEnabled);
    }

    bool IsOn() const { return box->isChecked(); }
    void Switch(bool on) const { box->setChecked(on); }

    /// Leaves the value alone while the condition is off, whatever the field holds.
    template <class T>
    [[nodiscard]] bool Read(std::optional<T>& value) const
    {
        return !IsOn() || field->Read(value.emplace());
    }

    /// Switches a text or a number off, and empties it.
    void Clear() const
    {
        Switch(false);
        if constexpr (std::is_base_of_v<CNumberFieldBase, Field>)
            field->SetValue(0);
        else
            field->SetText({});
    }

    /// As a row of a Form.
    operator std::vector<LayoutItem>() const { return {box, field}; }

    QCheckBox* const box;
    Field* const field;
};

using CTextCondition = CCondition<CTextField>;
using CChoiceCondition = CCondition<CChoiceField>;
template <class T>
using CNumberCondition = CCondition<CNumberField<T>>;

struct CPeriodCondition : CCondition<CPeriodField>
{
    explicit CPeriodCondition(const char* caption, CDateTimeField::Pickers pickers = CDateTimeField::DateAndTime)
        : CCondition("period", caption, pickers)
    {
    }

    void Reset(const Period& period, bool on = true) const;
};

struct CMaxCondition : CNumberCondition<std::int32_t>
{
    CMaxCondition() : CCondition("maxCount", "Max Log Counts:", 0) {}

    void Reset(bool on) const;
    /// From now on a click puts the count in force into the field: the default one, or without a cap the most.
    void ShowCountInForce() const;
};
