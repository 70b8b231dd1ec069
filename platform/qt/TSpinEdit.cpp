#include "TSpinEdit.h"

#include <limits>

TSpinEdit::TSpinEdit(QWidget* Parent) : QSpinBox(Parent)
{
    // Digits only: the grouped form of the smallest value would not read back.
    QLocale Numbers = locale();
    Numbers.setNumberOptions(Numbers.numberOptions() | QLocale::OmitGroupSeparator);
    setLocale(Numbers);
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setSingleStep(1);
    setValue(0);
}

int TSpinEdit::Value() const
{
    // value() would still give the last number while the text is being
    // edited; the text is what the user sees.
    bool Ok = false;
    const int Number = locale().toInt(cleanText(), &Ok);
    return Ok ? Number : 0;
}
