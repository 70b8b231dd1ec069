#pragma once
// Dialogs that give the answers a test has scripted, in order, and keep
// what the window asked. An unscripted question fails the test and is
// answered Cancel, so a test never hangs on a modal box.
#include "Dialogs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class TScriptedDialogs final : public TDialogs {
public:
    std::deque<TModalResult> Answers;
    // One entry per question with choices: the index chosen, or nullopt for
    // Cancel.
    std::deque<std::optional<std::size_t>> Choices;
    // One entry per file dialog: the chosen name, or nullopt for Cancel.
    std::deque<std::optional<std::string>> Files;
    // Makes the next hourglass fail, as a failure at that point of a command.
    bool FailOnHourglass = false;
    // Runs each time the hourglass goes up, which a command does just before
    // its long work: a test's way into the middle of a file read or a reset.
    std::function<void()> OnHourglass;
    // The user presses Cancel on the progress box at this step of the work
    // (counted from 1 over every progress); never when nullopt.
    std::optional<std::size_t> CancelAtStep;
    // Runs at each step of a progress: a test's way into long work.
    std::function<void()> OnProgress;

    std::vector<std::string> Prompts;
    // Each question with choices: its text, then its choices.
    std::vector<std::vector<std::string>> Questions;
    std::vector<TFileDialog> Shown;
    std::vector<std::string> Errors;
    std::vector<std::string> Abouts;
    std::vector<TCursor> Cursors;
    // The text of every progress box, and of every step it went on to.
    std::vector<std::string> Progresses;
    // Done and Total of every step.
    std::vector<std::pair<std::int64_t, std::int64_t>> Steps;

    TModalResult AskYesNoCancel(const std::string& Text) override
    {
        Prompts.push_back(Text);
        if (Answers.empty()) {
            ADD_FAILURE() << "unexpected prompt: " << Text;
            return TModalResult::mrCancel;
        }
        const TModalResult Answer = Answers.front();
        Answers.pop_front();
        return Answer;
    }

    std::optional<std::size_t> AskChoice(const std::string& Text, const std::vector<std::string>& Offered) override
    {
        std::vector<std::string> Asked{Text};
        Asked.insert(Asked.end(), Offered.begin(), Offered.end());
        Questions.push_back(Asked);
        if (Choices.empty()) {
            ADD_FAILURE() << "unexpected question: " << Text;
            return std::nullopt;
        }
        const std::optional<std::size_t> Choice = Choices.front();
        Choices.pop_front();
        return Choice;
    }

    bool Execute(TFileDialog& Dialog) override
    {
        Shown.push_back(Dialog);
        if (Files.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return false;
        }
        const std::optional<std::string> Choice = Files.front();
        Files.pop_front();
        if (!Choice) return false;
        Dialog.FileName = *Choice;
        return true;
    }

    void SetCursor(TCursor Cursor) override
    {
        if (Cursor == TCursor::crHourGlass && FailOnHourglass) {
            FailOnHourglass = false;
            throw std::runtime_error("no cursor");
        }
        Cursors.push_back(Cursor);
        if (Cursor == TCursor::crHourGlass && OnHourglass) OnHourglass();
    }

    std::unique_ptr<TProgress> BeginProgress(const std::string& Text) override
    {
        Progresses.push_back(Text);
        return std::make_unique<TScriptedProgress>(*this);
    }

    void ShowException(const std::string& Message) override { Errors.push_back(Message); }
    void ShowAbout(const std::string& Title, const std::string& Text) override { Abouts.push_back(Title + "\n" + Text); }

    TCursor CurrentCursor() const { return Cursors.empty() ? TCursor::crDefault : Cursors.back(); }

private:
    class TScriptedProgress final : public TProgress {
    public:
        explicit TScriptedProgress(TScriptedDialogs& Dialogs) : Dialogs(Dialogs) {}

        bool Advance(std::int64_t Done, std::int64_t Total) override
        {
            Dialogs.Steps.emplace_back(Done, Total);
            if (Dialogs.OnProgress) Dialogs.OnProgress();
            if (Dialogs.CancelAtStep == Dialogs.Steps.size()) Cancelled = true;
            return !Cancelled;
        }

        void SetText(const std::string& Text) override { Dialogs.Progresses.push_back(Text); }

    private:
        TScriptedDialogs& Dialogs;
        bool Cancelled = false;
    };
};

// The dialogs of the application object that the test program runs.
TScriptedDialogs& ApplicationErrorBoxes();
