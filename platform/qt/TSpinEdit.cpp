#include "TSpinEdit.h"

#include <limits>

TSpinEdit::TSpinEdit(QWidget* Parent) : QSpinBox(Parent)
{
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setSingleStep(1);
    setValue(0);
}

int TSpinEdit::Value() const
{
    // value() would still give the last number while the text is being
    // edited; the text is what the user sees.
    bool Ok = false;
    const int Number = cleanText().toInt(&Ok);
    return Ok ? Number : 0;
}
