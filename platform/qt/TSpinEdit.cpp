/*
 * Builds the coordinate edit on the line edit of QAbstractSpinBox. The validator lets through only
 * spaces, a sign and up to 19 digits. Number turns that text into a 32-bit value, or nothing when
 * it is out of range, and both the arrows and the red marking follow that result. ShowRange runs
 * again on every change of the text, and OnEnter, when set, runs on Return.
 */
#include "TSpinEdit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

TSpinEdit::TSpinEdit(QWidget* Parent) : QAbstractSpinBox(Parent)
{
    setValue(0);
    // setText emits textChanged as well, so values set by setValue or by stepping refresh the
    // marking too.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { ShowRange(); });
    connect(lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (OnEnter) OnEnter();
    });
}

std::optional<int> TSpinEdit::Number() const
{
    const QString Text = text().trimmed();
    // A lone sign passes the validator but does not parse, so it counts as 0 here rather than as
    // out of range.
    if (Text.isEmpty() || Text == "-" || Text == "+") return 0;
    bool Ok = false;
    const qlonglong Wide = Text.toLongLong(&Ok);
    // Nineteen digits can overflow qlonglong, which sets Ok to false; 3000000000 parses but lies
    // above 2147483647, so both give nothing.
    if (!Ok || Wide < std::numeric_limits<int>::min() || Wide > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(Wide);
}

void TSpinEdit::setValue(int Value)
{
    lineEdit()->setText(QString::number(Value));
}

void TSpinEdit::stepBy(int Steps)
{
    const std::optional<int> Now = Number();
    // Text out of range is left exactly as typed.
    if (!Now) return;
    // The sum is done in long long, so 2147483647 + 1 cannot overflow and clamps back to
    // 2147483647.
    const long long Next = std::clamp<long long>(static_cast<long long>(*Now) + Steps, std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max());
    setValue(static_cast<int>(Next));
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    const std::optional<int> Now = Number();
    // Out-of-range text turns off both arrows.
    if (!Now) return StepNone;
    StepEnabled Enabled = StepNone;
    if (*Now > std::numeric_limits<int>::min()) Enabled |= StepDownEnabled;
    if (*Now < std::numeric_limits<int>::max()) Enabled |= StepUpEnabled;
    return Enabled;
}

void TSpinEdit::keyPressEvent(QKeyEvent* Event)
{
    // Shift+Insert pastes and Ctrl+Insert copies; Insert alone, on either
    // keypad, inserts the point.
    const bool PlainInsert = Event->key() == Qt::Key_Insert && (Event->modifiers() & ~Qt::KeypadModifier) == 0;
    // Without OnEnter, Insert goes on to the base class like any other key.
    if (PlainInsert && OnEnter) {
        OnEnter();
        return;
    }
    QAbstractSpinBox::keyPressEvent(Event);
}

QValidator::State TSpinEdit::validate(QString& Input, int&) const
{
    // Up to 19 digits: a typing slip stays visible; nothing longer is kept.
    static const QRegularExpression Digits(QStringLiteral("^ *[+-]?[0-9]{0,19}$"));
    // Returning Invalid makes Qt refuse the edit, so the text keeps its last accepted form.
    if (!Digits.match(Input).hasMatch()) return QValidator::Invalid;
    return QValidator::Acceptable;
}

QSize TSpinEdit::sizeHint() const
{
    // Wide enough for the longest coordinate, and the arrows beside it.
    const int Text = fontMetrics().horizontalAdvance(QStringLiteral("-2147483648 "));
    return {Text + 28, QAbstractSpinBox::sizeHint().height()};
}

void TSpinEdit::SetUsualToolTip(const QString& Text)
{
    UsualToolTip = Text;
    ShowRange();
}

void TSpinEdit::ShowRange()
{
    const bool InRange = Number().has_value();
    // An empty style sheet brings back the default look.
    setStyleSheet(InRange ? QString() : QStringLiteral("TSpinEdit { border: 1px solid red; color: red; }"));
    setToolTip(InRange ? UsualToolTip
                       : QCoreApplication::translate("TSpinEdit",
                                                     "A coordinate is a whole number from -2147483648 to 2147483647"));
}
