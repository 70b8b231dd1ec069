#pragma once
// Modal message boxes with one OK button: warnings over the active window,
// information centred on the screen.
#include "Messages.h"

class TQtMessages final : public TMessages {
public:
    void Warning(const std::string& Text) override;
    void Information(const std::string& Text) override;
};
