#pragma once
// Modal message boxes with one OK button. The kind decides the icon: a
// geometric inconsistency is a warning, the outcome of a search is
// information.
#include <string>

class TMessages {
public:
    virtual ~TMessages() = default;
    virtual void Warning(const std::string& Text) = 0;
    virtual void Information(const std::string& Text) = 0;
};

class TNullMessages final : public TMessages {
public:
    void Warning(const std::string&) override {}
    void Information(const std::string&) override {}
};
