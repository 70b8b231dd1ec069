#pragma once
// A spin edit without bounds: it takes the whole signed 32-bit range, and
// text that is not a number (empty, a lone sign) counts as 0.
#include <QSpinBox>

class TSpinEdit final : public QSpinBox {
public:
    explicit TSpinEdit(QWidget* Parent = nullptr);

    // The number the text shows now, 0 when it shows none.
    int Value() const;
};
