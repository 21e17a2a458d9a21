// The settings dialog's controls, its loading from the settings and its "OK".
#include "ui/dialogs/SettingsDialog.h"

#include "play/GameSession.h"
#include "ui/common/Fonts.h"
#include "ui/common/Layout.h"
#include "ui/common/Placement.h"
#include "ui/common/WindowLook.h"

#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace kazura {

using layout::TwipRect;

namespace {

const char* const kGameCaptions[10] = {
    QT_TRANSLATE_NOOP("kazura::SettingsDialog", "１回"), QT_TRANSLATE_NOOP("kazura::SettingsDialog", "２回"),
    QT_TRANSLATE_NOOP("kazura::SettingsDialog", "３回"), QT_TRANSLATE_NOOP("kazura::SettingsDialog", "４回"),
    QT_TRANSLATE_NOOP("kazura::SettingsDialog", "５回"), QT_TRANSLATE_NOOP("kazura::SettingsDialog", "６回"),
    QT_TRANSLATE_NOOP("kazura::SettingsDialog", "７回"), QT_TRANSLATE_NOOP("kazura::SettingsDialog", "８回"),
    QT_TRANSLATE_NOOP("kazura::SettingsDialog", "９回"), QT_TRANSLATE_NOOP("kazura::SettingsDialog", "10回")};

// Sends focus that Tab brings to an unchecked option of a group on to the group's checked option.
class CheckedOptionFocus : public QObject {
public:
    CheckedOptionFocus(QButtonGroup* group, QObject* option) : QObject(option), group_(group) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            QAbstractButton* checked = group_->checkedButton();
            if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && checked && checked != watched)
                checked->setFocus(reason);
        }
        return false;
    }

private:
    QButtonGroup* group_;
};

// The frame of an option's group: the player options lie over their frame, the game options in theirs.
QGroupBox* GroupOf(const QRadioButton& option)
{
    if (auto* frame = qobject_cast<QGroupBox*>(option.parentWidget()))
        return frame;
    return option.window()->findChild<QGroupBox*>(QStringLiteral("playersFrame"), Qt::FindDirectChildrenOnly);
}

// An option read with its group's caption ("プレイヤー人数, ５人, selected radio button"), the same for both
// groups: the caption labels every option.
class OptionAccessible : public QAccessibleWidget {
public:
    explicit OptionAccessible(QRadioButton* option) : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QRadioButton* Option() const { return static_cast<QRadioButton*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Option()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Option()->isChecked();
        return state;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
        if (QGroupBox* group = GroupOf(*Option()); group && (match & QAccessible::Label))
            found.append({QAccessible::queryAccessibleInterface(group), QAccessible::Label});
        return found;
    }
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == toggleAction())
            Option()->click();
    }
};

// A group's frame: named by its caption, but no stop of its own on the way into it, so that the caption is
// spoken once, with the option.
class GroupAccessible : public QAccessibleWidget {
public:
    explicit GroupAccessible(QGroupBox* frame) : QAccessibleWidget(frame, QAccessible::Client) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QGroupBox*>(widget())->title();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* SettingsFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !qobject_cast<SettingsDialog*>(widget->window()))
        return nullptr;
    if (auto* option = qobject_cast<QRadioButton*>(widget))
        return new OptionAccessible(option);
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        return new GroupAccessible(frame);
    return nullptr;
}

} // namespace

SettingsDialog::SettingsDialog(GameSettings& settings, QWidget& main) : QDialog(&main), settings_(settings)
{
    static const bool installed = [] {
        QAccessible::installFactory(SettingsFactory);
        return true;
    }();
    Q_UNUSED(installed);
    SetUpWindow(*this, tr("設定変更"), 8295, 4425, QColor(192, 255, 192));
    CreateControls();
    PrepareOpening(main);
}

void SettingsDialog::CreateControls()
{
    const QFont optionFont = GothicFont(18, true);

    // The players' frame first, so the player buttons lying in its area are drawn over it.
    playersFrame_ = new QGroupBox(tr("プレイヤー人数"), this);
    playersFrame_->setObjectName(QStringLiteral("playersFrame"));
    playersFrame_->setGeometry(TwipRect(360, 360, 5775, 1215));
    playersFrame_->setFont(optionFont);

    players_ = new QButtonGroup(this);
    players_->setExclusive(true);
    const int playerLefts[4] = {720, 2040, 3360, 4680};
    const int playerWidths[4] = {1215, 1215, 1095, 1215};
    for (int k = 0; k < 4; ++k) {
        playerOptions_[k] = new QRadioButton(PlayerCountName(k + 2), this);
        playerOptions_[k]->setObjectName(QStringLiteral("players%1").arg(k + 2));
        playerOptions_[k]->setGeometry(TwipRect(playerLefts[k], 720, playerWidths[k], 615));
        playerOptions_[k]->setFont(optionFont);
        players_->addButton(playerOptions_[k], k + 2);
    }

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(TwipRect(6600, 720, 1215, 855));
    okButton_->setFont(GothicFont(15.75, true));
    connect(okButton_, &QPushButton::clicked, this, &SettingsDialog::StoreChoice);

    gamesFrame_ = new QGroupBox(tr("プレイ回数"), this);
    gamesFrame_->setObjectName(QStringLiteral("gamesFrame"));
    gamesFrame_->setGeometry(TwipRect(360, 1920, 7575, 2175));
    gamesFrame_->setFont(optionFont);

    // Places within the games' frame: two rows of five.
    games_ = new QButtonGroup(this);
    games_->setExclusive(true);
    const int gameLefts[5] = {360, 1800, 3240, 4680, 6120};
    for (int k = 0; k < 10; ++k) {
        gameOptions_[k] = new QRadioButton(tr(kGameCaptions[k]), gamesFrame_);
        gameOptions_[k]->setObjectName(QStringLiteral("games%1").arg(k + 1));
        gameOptions_[k]->setGeometry(TwipRect(gameLefts[k % 5], k < 5 ? 480 : 1200, k == 9 ? 1215 : 1095, 615));
        gameOptions_[k]->setFont(optionFont);
        games_->addButton(gameOptions_[k], k + 1);
    }

    // The frames take no focus; Tab runs through the player buttons, "OK", then the games.
    QWidget* previous = playerOptions_[0];
    for (QWidget* next : {static_cast<QWidget*>(playerOptions_[1]), static_cast<QWidget*>(playerOptions_[2]),
                          static_cast<QWidget*>(playerOptions_[3]), static_cast<QWidget*>(okButton_)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QRadioButton* option : gameOptions_) {
        setTabOrder(previous, option);
        previous = option;
    }
}

void SettingsDialog::PrepareOpening(const QWidget& main)
{
    PlaceBesideMain(*this, main);
    if (QAbstractButton* players = players_->button(settings_.playerCount))
        players->setChecked(true);
    if (QAbstractButton* games = games_->button(settings_.gamesPerSeries))
        games->setChecked(true);
    // The keyboard starts on the checked option, and Tab into a group lands on its checked option.
    if (QAbstractButton* checked = players_->checkedButton())
        checked->setFocus(Qt::OtherFocusReason);
    for (QButtonGroup* group : {players_, games_}) {
        for (QAbstractButton* option : group->buttons())
            option->installEventFilter(new CheckedOptionFocus(group, option));
    }
}

void SettingsDialog::StoreChoice()
{
    for (int k = 0; k < 4; ++k) {
        if (playerOptions_[k]->isChecked())
            settings_.playerCount = k + 2;
    }
    for (int k = 0; k < 10; ++k) {
        if (gameOptions_[k]->isChecked())
            settings_.gamesPerSeries = k + 1;
    }
    accept();
}

} // namespace kazura
