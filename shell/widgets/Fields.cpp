#include "shell/widgets/Fields.h"

#include "shell/widgets/Layout.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>

#include <algorithm>

namespace
{

template <class Widget>
Widget* Named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

/// A date or time picker that is worked by its parts, as operators know it from other programs: a click selects the
/// part under it, so that typed digits replace that part; Left and Right select the part beside it; and Tab leaves
/// the picker, where Qt's would step through its parts first. Up and Down change the selected part, as in Qt's.
template <class Picker>
class CPartPicker : public Picker
{
public:
    explicit CPartPicker(const QString& name)
    {
        this->setObjectName(name);
        // The text under the pointer is the line edit's, and so are the clicks on it.
        this->lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The press has put the cursor, and with it the current part, where the click was. A drag selects the part
        // too: the part is what is edited, never a few of its digits.
        if (watched == this->lineEdit() && event->type() == QEvent::MouseButtonRelease && this->isEnabled())
            this->setSelectedSection(this->currentSection());
        return Picker::eventFilter(watched, event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const bool left = event->key() == Qt::Key_Left;
        if (left || event->key() == Qt::Key_Right)
        {
            const int part = std::clamp(this->currentSectionIndex() + (left ? -1 : 1), 0, this->sectionCount() - 1);
            this->setSelectedSection(this->sectionAt(part));
            return event->accept();
        }
        const QString before = this->lineEdit()->text();
        Picker::keyPressEvent(event);
        // A digit that cannot follow those typed so far, as 5 after the 1 of a month, begins the part again.
        const bool digit = event->text().size() == 1 && event->text().front().isDigit();
        if (digit && this->lineEdit()->text() == before && !this->lineEdit()->hasSelectedText())
        {
            this->setSelectedSection(this->currentSection());
            Picker::keyPressEvent(event);
        }
    }

    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

    /// Qt reckons the width from the texts and a frame of its own, which leaves the field beside the arrow or the
    /// buttons narrower than the text in some fonts; the hint is widened until the widest text fits that field.
    QSize sizeHint() const override
    {
        QSize hint = Picker::sizeHint();
        const int shortBy = WidestTextWidth() + TEXT_MARGINS - EditField(hint).width();
        if (shortBy > 0)
            hint.rwidth() += shortBy;
        return hint;
    }

private:
    /// The line edit's own margins on both sides, and the cursor after the last digit.
    static constexpr int TEXT_MARGINS = 2 * 2 + 1;

    /// The widest text that the format can show, the last day or time in it with each digit the widest digit, and a
    /// space after it, so that the last digit keeps clear of the arrow.
    int WidestTextWidth() const
    {
        const QFontMetrics metrics = this->fontMetrics();
        QChar widestDigit = u'0';
        for (char16_t digit = u'1'; digit <= u'9'; ++digit)
            if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widestDigit))
                widestDigit = QChar(digit);
        QString text = this->textFromDateTime(this->maximumDateTime());
        for (QChar& character : text)
            if (character.isDigit())
                character = widestDigit;
        return metrics.horizontalAdvance(text + u' ');
    }

    /// Where the style puts the line edit in a picker of that size, as the picker itself asks it.
    QRect EditField(const QSize& size) const
    {
        if (this->calendarPopup())
        {
            QStyleOptionComboBox option;
            option.initFrom(this);
            option.rect = QRect(QPoint(), size);
            option.editable = true;
            option.subControls = QStyle::SC_ComboBoxEditField;
            return this->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        }
        QStyleOptionSpinBox option;
        this->initStyleOption(&option);
        option.rect = QRect(QPoint(), size);
        option.subControls = QStyle::SC_SpinBoxEditField;
        return this->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this);
    }
};

/// A push button whose text keeps clear of its frame. The style's own size leaves a long text touching the frame, so
/// the text gets a digit's width more on each side; a short one has room enough in the style's least width. Worked out
/// whenever the size is asked, so that it holds for a text or a font that is changed later.
class CButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QSize text = fontMetrics().size(Qt::TextShowMnemonic, option.text);
        // A contents size far above the style's least width shows the frame and the margins that it adds alone.
        constexpr int WIDE = 1000;
        const int padding =
            style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(WIDE, text.height()), this).width() - WIDE;
        // A digit's width: the average of a font with Hangul counts its wide characters too.
        const int room = 2 * fontMetrics().horizontalAdvance(QLatin1Char('0'));
        return QPushButton::sizeHint().expandedTo(QSize(text.width() + padding + room, 0));
    }

    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

QPushButton* Button(const QString& name, const char* text, std::function<void()> onClick)
{
    auto* button = Named(new CButton(text), name);
    button->setAutoDefault(false); // Or Enter in a field would press whichever button comes first.
    QObject::connect(button, &QPushButton::clicked, button, std::move(onClick));
    return button;
}

QPushButton* AsDefault(QPushButton* button)
{
    button->setDefault(true);
    return button;
}

QCheckBox* CheckBox(const QString& name, const char* text)
{
    return Named(new QCheckBox(text), name);
}

QLabel* Label(const QString& name, const UiText& text)
{
    auto* label = Named(new QLabel, name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void EnableAll(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

void KeepLegibleWhileDisabled(QWidget* field)
{
    QPalette colours = field->palette();
    colours.setColor(QPalette::Disabled, QPalette::Text, colours.color(QPalette::Active, QPalette::Text));
    field->setPalette(colours);
}

bool IsLegibleWhileDisabled(const QWidget* field)
{
    const QPalette& colours = field->palette();
    return colours.color(QPalette::Disabled, QPalette::Text) == colours.color(QPalette::Active, QPalette::Text);
}

void SetReadOnly(QLineEdit* field, bool readOnly)
{
    field->setReadOnly(readOnly);
    field->setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
    QPalette colours = field->palette();
    if (readOnly)
        colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    else
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            colours.setBrush(group, QPalette::Base, QApplication::palette(field).brush(group, QPalette::Base));
    field->setPalette(colours);
}

std::optional<std::string> EncodeOrRefuse(QWidget* field, const QString& text)
{
    std::optional<std::string> gameText = ToGameText(text);
    if (gameText)
        return gameText;
    Refuse(field, "The text holds a character that the game cannot store !!");
    return std::nullopt;
}

CTextField::CTextField(const QString& name, Style style)
{
    setObjectName(name);
    setEchoMode(style == Password ? QLineEdit::Password : QLineEdit::Normal);
    if (style == ReadOnly)
        SetReadOnly(this, true);
}

void CTextField::SetText(std::string_view gameText)
{
    m_given = gameText;
    setText(ToQString(gameText));
    setCursorPosition(0);
}

bool CTextField::Read(std::string& gameText)
{
    const std::optional<std::string> typed = text() == ToQString(m_given) ? m_given : EncodeOrRefuse(this, text());
    if (typed)
        gameText = *typed;
    return typed.has_value();
}

CMultiLineField::CMultiLineField(const QString& name)
{
    setObjectName(name);
    setTabChangesFocus(true);
}

void CMultiLineField::SetText(std::string_view gameText)
{
    m_given = gameText;
    setPlainText(ToQString(gameText));
    m_shown = toPlainText();
}

bool CMultiLineField::Read(std::string& gameText)
{
    const std::optional<std::string> typed =
        toPlainText() == m_shown ? m_given : EncodeOrRefuse(this, toPlainText().replace("\n", "\r\n"));
    if (typed)
        gameText = *typed;
    return typed.has_value();
}

CNumberFieldBase::CNumberFieldBase(const QString& name, int digits) : QLineEdit("0"), m_digits(digits)
{
    setObjectName(name);
}

QSize CNumberFieldBase::sizeHint() const
{
    constexpr int SIGN_AND_MARGINS = 3;
    return {fontMetrics().horizontalAdvance('0') * (m_digits + SIGN_AND_MARGINS), QLineEdit::sizeHint().height()};
}

CChoiceField::CChoiceField(const QString& name, const std::vector<Entry>& entries)
{
    setObjectName(name);
    setSizeAdjustPolicy(AdjustToContents);
    setMaxVisibleItems(20);
    setStyleSheet("combobox-popup: 0"); // A list that scrolls, in place of a menu as tall as the screen.
    for (const Entry& entry : entries)
        Add(entry.text, entry.value);
}

void CChoiceField::Add(const UiText& text, std::int64_t value)
{
    addItem(text, static_cast<qlonglong>(value));
}

bool CChoiceField::Select(std::int64_t value)
{
    const int index = findData(static_cast<qlonglong>(value));
    if (index >= 0)
        setCurrentIndex(index);
    return index >= 0;
}

CRadioGroup::CRadioGroup(const QString& name, const std::vector<const char*>& texts, Qt::Orientation orientation)
    : m_group(new QButtonGroup(this))
{
    setObjectName(name);
    std::vector<LayoutItem> items;
    for (const char* text : texts)
    {
        auto* button = new QRadioButton(text);
        m_group->addButton(button, static_cast<int>(items.size()));
        items.emplace_back(button);
    }
    if (orientation == Qt::Horizontal)
        Row(items).ApplyWithoutMarginsTo(this);
    else
        Column(items).ApplyWithoutMarginsTo(this);
    SetValue(0);
    connect(m_group, &QButtonGroup::idClicked, this, &CRadioGroup::Chosen);
}

int CRadioGroup::Value() const
{
    return m_group->checkedId();
}

void CRadioGroup::SetValue(int value)
{
    if (QAbstractButton* button = m_group->button(value))
        button->setChecked(true);
}

void CRadioGroup::Clear()
{
    m_group->setExclusive(false);
    for (QAbstractButton* button : m_group->buttons())
        button->setChecked(false);
    m_group->setExclusive(true);
}

CDateTimeField::CDateTimeField(const QString& name, Pickers pickers)
    : m_pickers(pickers), m_date(new CPartPicker<QDateEdit>(name + "Date")),
      m_time(new CPartPicker<QTimeEdit>(name + "Time"))
{
    setObjectName(name);
    // The pickers hold calendar fields only: in local time they would skip the hour that summer time skips.
    m_date->setTimeSpec(Qt::UTC);
    m_time->setTimeSpec(Qt::UTC);
    m_date->setDisplayFormat("yyyy-MM-dd");
    m_date->setMinimumDate({1753, 1, 1}); // SQL Server's first.
    m_date->setCalendarPopup(true);
    m_time->setDisplayFormat("HH:mm:ss");

    Row{m_date, m_time}.ApplyWithoutMarginsTo(this);
    m_date->setVisible(pickers != TimeOnly);
    m_time->setVisible(pickers != DateOnly);
    setFocusProxy(pickers == TimeOnly ? static_cast<QWidget*>(m_time) : m_date);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_shownForGiven = m_given = Shown();

    connect(m_date, &QDateEdit::dateChanged, this, &CDateTimeField::Changed);
    connect(m_time, &QTimeEdit::timeChanged, this, &CDateTimeField::Changed);
}

GameDateTime CDateTimeField::Shown() const
{
    const QDate date = m_pickers == TimeOnly ? QDate() : m_date->date();
    const QTime time = m_pickers == DateOnly ? QTime(0, 0) : m_time->time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

GameDateTime CDateTimeField::Value() const
{
    const GameDateTime shown = Shown();
    return m_pickers == DateAndTime && shown == m_shownForGiven ? m_given : shown;
}

void CDateTimeField::SetValue(const GameDateTime& value)
{
    SetValue(value, value);
}

void CDateTimeField::SetValue(const GameDateTime& value, const GameDateTime& shownForNone)
{
    const GameDateTime& shows = value == GameDateTime() ? shownForNone : value;
    const QDate date(shows.Year, shows.Month, shows.Day);
    const QTime time(shows.Hour, shows.Minute, shows.Second);
    {
        const QSignalBlocker quiet(this);
        m_date->setDate(date.isValid() ? date : m_date->minimumDate());
        m_time->setTime(time.isValid() ? time : QTime(0, 0));
    }
    m_given = value;
    m_shownForGiven = Shown();
    emit Changed();
}
