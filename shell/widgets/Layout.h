#pragma once

#include <QGroupBox>
#include <QLayout>
#include <QWidget>

#include <initializer_list>

// Nested layout expressions, so that a window's source has the shape of the window:
//
//     Column{
//         Form{{"Account Name:", m_account},
//              {"Block Period:", Row{m_start, "~", m_end}}},
//         m_grid,
//         Buttons{OkButton(), CancelButton()},
//     }.ApplyTo(this);
//
// The tab order is the order of writing. A text is a label, tied to the field that follows it.

/// Empty room that takes what is left over.
struct Stretch
{
};

class Layout
{
public:
    void ApplyTo(QWidget* widget) const;
    /// For a page or a compound field, whose holder gives it its margins.
    void ApplyWithoutMarginsTo(QWidget* widget) const;

protected:
    explicit Layout(QLayout* layout) : m_layout(layout) {}

    QLayout* m_layout;

    friend struct LayoutItem;
};

struct LayoutItem
{
    LayoutItem(QWidget* content) : widget(content) {}
    LayoutItem(const char* label);
    LayoutItem(const Layout& content) : layout(content.m_layout) {}
    LayoutItem(Stretch) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int share = 0;
};

using LayoutItems = std::initializer_list<LayoutItem>;

/// Gives an item of a row or a column that many shares of the room.
LayoutItem Share(int share, LayoutItem item);

struct Column : Layout
{
    Column(LayoutItems items);
    explicit Column(const std::vector<LayoutItem>& items);
};

struct Row : Layout
{
    Row(LayoutItems items);
    explicit Row(const std::vector<LayoutItem>& items);
};

/// A row at the right edge.
struct Buttons : Layout
{
    Buttons(LayoutItems items);
};

/// Rows whose items line up in columns. The last item of a short row takes the rest of it.
struct Form : Layout
{
    Form(std::initializer_list<std::vector<LayoutItem>> rows);
    explicit Form(const std::vector<std::vector<LayoutItem>>& rows);
};

QGroupBox* Group(const char* title, const Layout& content);

/// A group box whose caption can be greyed on its own, while what it holds stays as usable as its own state says.
class CGroupBox : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

    void SetCaptionEnabled(bool enabled);
    bool IsCaptionEnabled() const { return m_captionEnabled; }

protected:
    void initStyleOption(QStyleOptionGroupBox* option) const override;

private:
    bool m_captionEnabled = true;
};
