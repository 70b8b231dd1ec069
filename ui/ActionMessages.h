#pragma once
// The messages as the window lets them reach the user. One user action, a
// file read above all, can run hundreds of insertions, and a broken file can
// make each of them warn: a modal box per insertion would leave the user
// nothing to do but dismiss boxes, while the first box already says all
// there is to say. So a warning is shown only when it is the first since the
// current action began. Information is the outcome of one route search and
// always passes.
#include "Messages.h"

#include <string>

class TActionMessages final : public TMessages {
public:
    // Shown must outlive this.
    explicit TActionMessages(TMessages* Shown) : Shown(Shown) {}

    // The window calls this as each user action starts.
    void BeginAction() { Warned = false; }

    void Warning(const std::string& Text) override
    {
        if (Warned) return;
        // Marked before showing: the box runs an event loop of its own, and
        // nothing that happens while it is up may stack a second box on it.
        Warned = true;
        Shown->Warning(Text);
    }

    void Information(const std::string& Text) override { Shown->Information(Text); }

private:
    TMessages* Shown;
    bool Warned = false;
};
