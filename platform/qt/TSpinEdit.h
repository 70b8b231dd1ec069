#pragma once
// A spin edit for a 32-bit coordinate. Its text is what counts: a number
// typed beyond the 32-bit range stays as typed, marked as out of range,
// rather than being cut to fit, so that nothing is inserted at a place the
// user did not type. Text that is no number yet (empty, a lone sign) counts
// as 0. Characters other than digits and one leading sign are refused.
#include <QAbstractSpinBox>

#include <functional>
#include <optional>

class TSpinEdit final : public QAbstractSpinBox {
public:
    explicit TSpinEdit(QWidget* Parent = nullptr);

    // The number the text shows, 0 when it shows none; nothing when the
    // number lies outside the 32-bit range.
    std::optional<int> Number() const;
    // The number, or 0 when it is out of range.
    int Value() const { return Number().value_or(0); }
    void setValue(int Value);
    // Called when Enter, or Insert without Shift or Ctrl, is pressed in the
    // edit: the keys of the Insert button beside it.
    std::function<void()> OnEnter;
    // The tip while the text is in range; out of range, the tip tells the
    // range.
    void SetUsualToolTip(const QString& Text);

    void stepBy(int Steps) override;
    QValidator::State validate(QString& Input, int& Pos) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    // Marks the edit when its text is out of range, and tells why.
    void ShowRange();

    QString UsualToolTip;
};
