// The login window's widgets, texts and layout, in plain Qt and nothing else: what Qt itself spends to show that
// window. The server groups' names come as arguments. Keep it in step with shell/login.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <array>

namespace
{

// The index ties a caption to its entry in ENABLED and to its place in the grid, two to a row:
// "Monthly Armor" at index 5 goes to row 2, column 1. A change in the order or the number here
// needs the same change in ENABLED.
constexpr std::array<const char*, 20> TOOLS = {
    "User Management", "Guild Management",  "Log Management",        "Happy Hour Event",  "Item Event",
    "Monthly Armor",   "Event Monster",     "Statistics money",      "Server Management", "Auto Notices",
    "World Ranking",   "Petition System",   "StrategyPoint Manager", "OutPost Manager",   "Cash Shop",
    "WP Shop",         "Experience Viewer", "DV Encryption",         "IF Init data",      "Screenshot Viewer",
};
/// Those that anybody may press before a login.
constexpr std::array<bool, 20> ENABLED = {false, false, false, false, false, false, false, false, false, false,
                                          false, false, false, false, false, false, true,  true,  true,  true};

class Panel : public QScrollArea
{
public:
    // QScrollArea limits its own hint to a multiple of the font's height. This one asks for the
    // whole content, so that the dialog's hint has room for every button. The widget must be set
    // before a layout asks.
    QSize sizeHint() const override { return widget()->sizeHint(); }
};

/// Whose caption is drawn greyed, as the tools' is before a login, while its buttons stay enabled.
class GreyedGroup : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

protected:
    void initStyleOption(QStyleOptionGroupBox* option) const override
    {
        QGroupBox::initStyleOption(option);
        option->state &= ~QStyle::State_Enabled;
        option->palette.setCurrentColorGroup(QPalette::Disabled);
        // Asked for last, because the style may take the colour from the option's palette, which
        // the line above has just switched to its disabled colours.
        option->textColor = QColor::fromRgba(style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, option, this));
    }
};

/// With the room that the client's buttons leave around their texts.
class RoomyButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QSize text = fontMetrics().size(Qt::TextShowMnemonic, option.text);
        // Asks the style how wide a button with a text 1000 wide would be, and takes the excess as
        // padding: 1018 gives 18. So wide a text keeps a style's minimum button width from being
        // mistaken for padding.
        const int padding =
            style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(1000, text.height()), this).width() - 1000;
        const int room = 2 * fontMetrics().horizontalAdvance(QLatin1Char('0'));
        // With a text of 60, a padding of 18 and digits 8 wide, the button gets at least 60 + 18 +
        // 16 = 94. The height of 0 leaves that of the base class as it is.
        return QPushButton::sizeHint().expandedTo(QSize(text.width() + padding + room, 0));
    }

    // Keeps a layout from squeezing the button below the room just worked out.
    QSize minimumSizeHint() const override { return sizeHint(); }
};

QPushButton* Button(const char* text)
{
    auto* button = new RoomyButton(text);
    // Buttons in a QDialog are auto-default unless told otherwise, and would then take over the
    // Enter key when they have the focus. Only Connect is made the default, in main.
    button->setAutoDefault(false);
    return button;
}

QLabel* Label(const char* text, QWidget* field)
{
    auto* label = new QLabel;
    // Set before the text, so that Qt never examines it for markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setBuddy(field);
    return label;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("Server Admin Tool Nivara EP 4.6");

    auto* loginId = new QLineEdit;
    auto* password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    auto* server = new QComboBox;
    server->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    server->setMaxVisibleItems(20);
    // Some styles show the list as a menu-like popup that ignores the limit of 20 visible items;
    // this turns that off.
    server->setStyleSheet("combobox-popup: 0");
    // The count is read before the item is added, so each entry carries its own index, from 0.
    for (const QString& name : QApplication::arguments().mid(1))
        server->addItem(name, static_cast<qlonglong>(server->count()));
    QPushButton* connect = Button("Connect");
    connect->setDefault(true);
    QPushButton* disconnect = Button("Disconnect");
    disconnect->setEnabled(false);

    auto* form = new QGridLayout;
    int row = 0;
    for (QWidget* field :
         {static_cast<QWidget*>(loginId), static_cast<QWidget*>(password), static_cast<QWidget*>(server)})
    {
        const char* text = row == 0 ? "Login ID:" : row == 1 ? "Password:" : "Server:";
        form->addWidget(Label(text, field), row, 0);
        form->addWidget(field, row, 1);
        ++row;
    }
    form->setColumnStretch(1, 1);
    auto* connectButtons = new QHBoxLayout;
    connectButtons->addStretch(1);
    connectButtons->addWidget(connect);
    connectButtons->addWidget(disconnect);
    auto* connectColumn = new QVBoxLayout;
    connectColumn->addLayout(form);
    connectColumn->addLayout(connectButtons);
    auto* connectGroup = new QGroupBox("Game Server Connect");
    connectGroup->setLayout(connectColumn);

    auto* buttons = new QGridLayout;
    for (std::size_t i = 0; i < TOOLS.size(); ++i)
    {
        QPushButton* button = Button(TOOLS[i]);
        button->setMinimumHeight(36);
        button->setEnabled(ENABLED[i]);
        buttons->addWidget(button, static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    auto* content = new QWidget;
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins({});
    contentColumn->addLayout(buttons);
    // Takes up spare height below the buttons, so that their rows stay together at the top.
    contentColumn->addStretch(1);
    auto* panel = new Panel;
    panel->setWidget(content);
    panel->setWidgetResizable(true);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setFocusPolicy(Qt::NoFocus);
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* panelColumn = new QVBoxLayout;
    panelColumn->addWidget(panel);
    auto* panelGroup = new GreyedGroup("Management Tool");
    panelGroup->setLayout(panelColumn);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Button("Secret BTN"));
    bottom->addStretch(1);
    bottom->addWidget(Button("End"));

    // Built on the dialog, this layout makes the dialog the parent of the widgets in the layouts
    // added to it, so none of them needs deleting here.
    auto* window = new QVBoxLayout(&dialog);
    window->addWidget(connectGroup);
    window->addWidget(panelGroup, 1);
    window->addLayout(bottom);

    // Leaves 100 pixels of the screen free, then keeps the result between 467 and 922. A hint of
    // 1000 on a screen with 768 available gives 668, and the panel scrolls; with 500 available,
    // 400 is raised to 467.
    const int height = std::min(dialog.sizeHint().height(), dialog.screen()->availableSize().height() - 100);
    dialog.setFixedSize(516, std::clamp(height, 467, 922));
    // Changing a flag hides a window that is already visible, so this comes before show.
    dialog.setWindowFlag(Qt::WindowMinimizeButtonHint);
    dialog.show();
    return QApplication::exec();
}
