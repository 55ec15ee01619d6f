#include "shell/widgets/Layout.h"

#include "shell/widgets/Fields.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QStyleOptionGroupBox>

namespace
{

QWidget* FirstWidget(const QLayout* layout)
{
    QLayoutItem* first = layout ? layout->itemAt(0) : nullptr;
    return !first ? nullptr : first->widget() ? first->widget() : FirstWidget(first->layout());
}

QLabel* AsLabel(const LayoutItem& item)
{
    return qobject_cast<QLabel*>(item.widget);
}

/// Disables a label with the field that it names, whether the field is disabled itself or with what holds it, and
/// draws it as the field is drawn: grey, or where the field stays legible while disabled, dark with it, so that the two
/// say the same.
class CLabelFollower : public QObject
{
public:
    CLabelFollower(QLabel* label, QWidget* field) : QObject(label), m_label(label)
    {
        field->installEventFilter(this);
        Follow(field);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The colours may come later than the state, from the window that the field is put in.
        if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
            Follow(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void Follow(const QWidget* field)
    {
        m_label->setEnabled(field->isEnabled());
        const bool legible = IsLegibleWhileDisabled(field);
        if (legible == m_legible)
            return;
        m_legible = legible;
        const QWidget* holder = m_label->parentWidget();
        QPalette colours = m_label->palette();
        colours.setColor(QPalette::Disabled, QPalette::WindowText,
                         legible ? colours.color(QPalette::Active, QPalette::WindowText)
                                 : (holder ? holder->palette() : QApplication::palette(m_label))
                                       .color(QPalette::Disabled, QPalette::WindowText));
        m_label->setPalette(colours);
    }

    QLabel* m_label;
    bool m_legible = false;
};

/// A label names the field after it. In a row, a label that no field follows, such as a unit, names the one before it.
void TieLabels(const std::vector<LayoutItem>& items, bool row)
{
    const auto fieldAt = [&](std::size_t i) -> QWidget* {
        if (i >= items.size() || AsLabel(items[i]))
            return nullptr;
        return items[i].widget ? items[i].widget : FirstWidget(items[i].layout);
    };
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        QLabel* label = AsLabel(items[i]);
        // Named labels show outside text, and follow no field.
        if (!label || !label->objectName().isEmpty())
            continue;
        if (QWidget* field = fieldAt(i + 1))
        {
            // In a label that has a field, "&" marks a shortcut.
            label->setBuddy(field);
            new CLabelFollower(label, field);
        }
        else if (QWidget* before = i > 0 && row ? items[i - 1].widget : nullptr; before && !AsLabel(items[i - 1]))
            new CLabelFollower(label, before);
    }
}

QBoxLayout* Box(QBoxLayout::Direction direction, const std::vector<LayoutItem>& items)
{
    auto* box = new QBoxLayout(direction);
    TieLabels(items, direction == QBoxLayout::LeftToRight);
    for (const LayoutItem& item : items)
    {
        if (item.widget)
            box->addWidget(item.widget, item.share);
        else if (item.layout)
            box->addLayout(item.layout, item.share);
        else
            box->addStretch(std::max(item.share, 1));
    }
    return box;
}

QGridLayout* Grid(const std::vector<std::vector<LayoutItem>>& rows)
{
    auto* grid = new QGridLayout;
    int columnCount = 0;
    for (const auto& items : rows)
        columnCount = std::max(columnCount, static_cast<int>(items.size()));

    int row = 0;
    for (const auto& items : rows)
    {
        TieLabels(items, true);
        int column = 0;
        for (const LayoutItem& item : items)
        {
            const int span = &item == &items.back() ? columnCount - column : 1;
            if (item.widget)
                grid->addWidget(item.widget, row, column, 1, span);
            else if (item.layout)
                grid->addLayout(item.layout, row, column, 1, span);
            // Spare width goes to the fields, so that each label stays beside its own.
            if (column > 0 && AsLabel(items[column - 1]) && !AsLabel(item))
                grid->setColumnStretch(column, 1);
            ++column;
        }
        ++row;
    }
    return grid;
}

} // namespace

LayoutItem::LayoutItem(const char* label) : widget(Label("", label)) {}

LayoutItem Share(int share, LayoutItem item)
{
    item.share = share;
    return item;
}

void Layout::ApplyTo(QWidget* widget) const
{
    widget->setLayout(m_layout);
}

void Layout::ApplyWithoutMarginsTo(QWidget* widget) const
{
    m_layout->setContentsMargins({});
    ApplyTo(widget);
}

Column::Column(LayoutItems items) : Column(std::vector(items)) {}

Column::Column(const std::vector<LayoutItem>& items) : Layout(Box(QBoxLayout::TopToBottom, items)) {}

Row::Row(LayoutItems items) : Row(std::vector(items)) {}

Row::Row(const std::vector<LayoutItem>& items) : Layout(Box(QBoxLayout::LeftToRight, items)) {}

Buttons::Buttons(LayoutItems items) : Layout(Box(QBoxLayout::LeftToRight, items))
{
    static_cast<QBoxLayout*>(m_layout)->insertStretch(0, 1);
}

Form::Form(std::initializer_list<std::vector<LayoutItem>> rows) : Form(std::vector(rows)) {}

Form::Form(const std::vector<std::vector<LayoutItem>>& rows) : Layout(Grid(rows)) {}

QGroupBox* Group(const char* title, const Layout& content)
{
    auto* group = new QGroupBox(title);
    content.ApplyTo(group);
    return group;
}

void CGroupBox::SetCaptionEnabled(bool enabled)
{
    m_captionEnabled = enabled;
    update();
}

void CGroupBox::initStyleOption(QStyleOptionGroupBox* option) const
{
    QGroupBox::initStyleOption(option);
    if (m_captionEnabled)
        return;
    // Drawn as a disabled box is. The children are left alone: disabling the box itself would disable them all.
    option->state &= ~QStyle::State_Enabled;
    option->palette.setCurrentColorGroup(QPalette::Disabled);
    option->textColor = QColor::fromRgba(style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, option, this));
}
