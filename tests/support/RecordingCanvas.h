/*
 * Each canvas override appends one fixed-format line to Calls, so a test can compare a whole
 * drawing sequence as a list of strings: colours as six upper-case hex digits, coordinates as "X
 * Y" pairs, styles as words. Area() records nothing and answers Window. The messages double sorts
 * texts into two vectors by kind, keeping them in arrival order.
 */
#pragma once
// Test doubles for the platform interfaces: a canvas that records every call
// as one line of text, and messages that keep what would have been shown.
#include "Canvas.h"
#include "Messages.h"

#include <cstdio>
#include <string>
#include <vector>

class TRecordingCanvas final : public TCanvas {
public:
    std::vector<std::string> Calls;
    // What Area() answers: every pixel unless a test gives it a window.
    TPixelRect Window = TCanvas::Area();

    void SetPenWidth(int Width) override { Calls.push_back("PenWidth " + std::to_string(Width)); }
    void SetPenColor(TColor Color) override { Calls.push_back("PenColor " + Hex(Color)); }
    void SetPenStyle(TPenStyle Style) override
    {
        // Any style that is neither solid nor dot is recorded as "clear".
        Calls.push_back(Style == TPenStyle::psSolid ? "PenStyle solid"
                        : Style == TPenStyle::psDot ? "PenStyle dot"
                                                    : "PenStyle clear");
    }
    // The mode argument is ignored, so every call records "PenMode copy" whatever mode was asked
    // for.
    void SetPenMode(TPenMode) override { Calls.push_back("PenMode copy"); }
    void SetBrushColor(TColor Color) override { Calls.push_back("BrushColor " + Hex(Color)); }
    void SetBrushStyle(TBrushStyle Style) override
    {
        // Any style other than solid is recorded as "clear".
        Calls.push_back(Style == TBrushStyle::bsSolid ? "BrushStyle solid" : "BrushStyle clear");
    }
    void MoveTo(int X, int Y) override { Calls.push_back("MoveTo " + Pair(X, Y)); }
    void LineTo(int X, int Y) override { Calls.push_back("LineTo " + Pair(X, Y)); }
    void Ellipse(int X1, int Y1, int X2, int Y2) override
    {
        Calls.push_back("Ellipse " + Pair(X1, Y1) + " " + Pair(X2, Y2));
    }
    // Asking for the area leaves Calls unchanged, so queries never show up in a recorded sequence.
    TPixelRect Area() const override { return Window; }
    void BeginBatch() override { Calls.push_back("BeginBatch"); }
    void EndBatch() override { Calls.push_back("EndBatch"); }
    void BeginPatch(const TPixelRect& R) override
    {
        Calls.push_back("BeginPatch " + Pair(R.Left, R.Top) + " " + Pair(R.Right, R.Bottom));
    }
    void EndPatch() override { Calls.push_back("EndPatch"); }

private:
    static std::string Hex(TColor Color)
    {
        char Buffer[16];
        // %06X pads to at least six digits: a colour of 255 records as "0000FF".
        std::snprintf(Buffer, sizeof Buffer, "%06X", static_cast<unsigned>(Color));
        return Buffer;
    }
    // Coordinates keep their sign, so (3, -4) records as "3 -4".
    static std::string Pair(int X, int Y) { return std::to_string(X) + " " + std::to_string(Y); }
};

class TRecordingMessages final : public TMessages {
public:
    std::vector<std::string> Warnings;
    std::vector<std::string> Informations;

    void Warning(const std::string& Text) override { Warnings.push_back(Text); }
    void Information(const std::string& Text) override { Informations.push_back(Text); }
};
