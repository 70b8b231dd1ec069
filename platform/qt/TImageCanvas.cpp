#include "TImageCanvas.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>
#include <cstring>

QColor ToQColor(TColor Color)
{
    return QColor(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                  static_cast<int>((Color >> 16) & 0xFF));
}

namespace {

// The pixel of an opaque image for a colour.
QRgb PixelOf(TColor Color)
{
    return qRgb(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                static_cast<int>((Color >> 16) & 0xFF));
}

// Wide pens end and join round, so the segments of a route meet without
// notches.
QPen MakePen(int Width, TColor Color, TPenStyle Style)
{
    QPen Pen(ToQColor(Color));
    Pen.setWidth(Width);
    Pen.setStyle(Style == TPenStyle::psDot ? Qt::DotLine : Style == TPenStyle::psClear ? Qt::NoPen : Qt::SolidLine);
    Pen.setCapStyle(Qt::RoundCap);
    Pen.setJoinStyle(Qt::RoundJoin);
    return Pen;
}

void PreparePainter(QPainter& Painter)
{
    Painter.setBrush(Qt::NoBrush);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // pmCopy, the one mode the drawing uses, puts the pen's colour as it is.
    Painter.setCompositionMode(QPainter::CompositionMode_Source);
}

// Rectangles of pixels, worked inline: a painting asks these questions for
// every one of its figures.
bool Meet(const TPixelRect& A, const TPixelRect& B)
{
    return A.Left <= B.Right && B.Left <= A.Right && A.Top <= B.Bottom && B.Top <= A.Bottom;
}

bool Holds(const TPixelRect& Outer, const TPixelRect& Inner)
{
    return !Outer.Empty() && Inner.Left >= Outer.Left && Inner.Right <= Outer.Right && Inner.Top >= Outer.Top &&
           Inner.Bottom <= Outer.Bottom;
}

TPixelRect Common(const TPixelRect& A, const TPixelRect& B)
{
    return {std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
            std::min(A.Bottom, B.Bottom)};
}

TPixelRect Joined(const TPixelRect& A, const TPixelRect& B)
{
    if (A.Empty()) return B;
    if (B.Empty()) return A;
    return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
            std::max(A.Bottom, B.Bottom)};
}

QRect ToQRect(const TPixelRect& R)
{
    return R.Empty() ? QRect() : QRect(QPoint(R.Left, R.Top), QPoint(R.Right, R.Bottom));
}

// Every pixel that a pen of this width can touch around the box.
TPixelRect Widened(int Left, int Top, int Right, int Bottom, int PenWidth)
{
    const int Margin = std::max(PenWidth, 1) + 1;
    return {Left - Margin, Top - Margin, Right + Margin, Bottom + Margin};
}

void CopyPixels(const uchar* From, uchar* To, qsizetype Stride, const TPixelRect& Rect)
{
    const std::size_t Bytes = static_cast<std::size_t>(Rect.Right - Rect.Left + 1) * sizeof(QRgb);
    for (int Y = Rect.Top; Y <= Rect.Bottom; ++Y) {
        const qsizetype Offset = Y * Stride + Rect.Left * static_cast<qsizetype>(sizeof(QRgb));
        std::memcpy(To + Offset, From + Offset, Bytes);
    }
}

// Whole less Hole, as at most four rectangles.
template <class TDo>
void ForEachOutside(const TPixelRect& Whole, const TPixelRect& Hole, TDo&& Do)
{
    const TPixelRect H = Common(Whole, Hole);
    if (H.Empty()) {
        Do(Whole);
        return;
    }
    if (H.Top > Whole.Top) Do(TPixelRect{Whole.Left, Whole.Top, Whole.Right, H.Top - 1});
    if (H.Bottom < Whole.Bottom) Do(TPixelRect{Whole.Left, H.Bottom + 1, Whole.Right, Whole.Bottom});
    if (H.Left > Whole.Left) Do(TPixelRect{Whole.Left, H.Top, H.Left - 1, H.Bottom});
    if (H.Right < Whole.Right) Do(TPixelRect{H.Right + 1, H.Top, Whole.Right, H.Bottom});
}

} // namespace

TImageCanvas::TImageCanvas() : Picture(1, 1, QImage::Format_RGB32)
{
    Picture.fill(ToQColor(clBtnHighlight));
    Bounds = Area();
    SetReach(Bounds);
}

TImageCanvas::~TImageCanvas() = default;

void TImageCanvas::Resize(int Width, int Height, TColor Background)
{
    // A batch may be open while a message box lets the window change size:
    // its painter goes over to the new image.
    const bool Batching = BatchPainter != nullptr;
    PendingLines.clear();
    BatchPainter.reset();
    Picture = QImage(qMax(Width, 1), qMax(Height, 1), QImage::Format_RGB32);
    Kept = QImage();
    Bounds = Area();
    SetReach(Bounds);
    if (Batching) {
        BatchPainter = std::make_unique<QPainter>(&Picture);
        PreparePainter(*BatchPainter);
        PainterPen.reset();
    }
    Clear(Background);
}

void TImageCanvas::Clear(TColor Background)
{
    // Lines still waiting would be covered at once.
    PendingLines.clear();
    if (BatchPainter) {
        BatchPainter->fillRect(Picture.rect(), ToQColor(Background));
        return;
    }
    Picture.fill(ToQColor(Background));
}

TPixelRect TImageCanvas::Area() const
{
    return {0, 0, Picture.width() - 1, Picture.height() - 1};
}

void TImageCanvas::SetReach(const TPixelRect& Rect)
{
    Reach = Rect;
}

void TImageCanvas::BeginBatch()
{
    if (BatchDepth++ > 0) return;
    BatchPainter = std::make_unique<QPainter>(&Picture);
    PreparePainter(*BatchPainter);
    PainterPen.reset();
    BatchChanged = {};
}

void TImageCanvas::EndBatch()
{
    if (BatchDepth == 0 || --BatchDepth > 0) return;
    FlushLines();
    BatchPainter.reset();
    const TPixelRect Box = BatchChanged;
    BatchChanged = {};
    if (!Box.Empty() && OnChanged) OnChanged(ToQRect(Box));
}

void TImageCanvas::BeginPatch(const TPixelRect& Rect)
{
    FlushLines();
    PatchRect = Rect.Empty() ? TPixelRect{} : Common(Rect, Bounds);
    KeptRect = {};
    Patching = true;
    SetReach(PatchRect);
}

void TImageCanvas::EndPatch()
{
    if (!Patching) return;
    FlushLines();
    if (!KeptRect.Empty()) {
        uchar* Bits = Picture.bits();
        const uchar* Saved = Kept.constBits();
        ForEachOutside(KeptRect, PatchRect,
                       [&](const TPixelRect& R) { CopyPixels(Saved, Bits, Picture.bytesPerLine(), R); });
    }
    Patching = false;
    KeptRect = {};
    SetReach(Bounds);
    if (!PatchRect.Empty()) Changed(PatchRect);
}

void TImageCanvas::KeepOutsidePatch(const TPixelRect& Box)
{
    if (!Patching) return;
    const TPixelRect B = Common(Box, Bounds);
    if (B.Empty() || Holds(PatchRect, B) || Holds(KeptRect, B)) return;
    if (Kept.size() != Picture.size()) Kept = QImage(Picture.size(), Picture.format());
    // Figures drawn so far in the patch changed pixels only within the patch
    // and within KeptRect, so the rest of the grown rectangle still holds
    // what the patch must leave there.
    const TPixelRect Grown = Joined(KeptRect, B);
    const uchar* Bits = Picture.constBits();
    uchar* Saved = Kept.bits();
    ForEachOutside(Grown, KeptRect,
                   [&](const TPixelRect& R) { CopyPixels(Bits, Saved, Picture.bytesPerLine(), R); });
    KeptRect = Grown;
}

QPainter& TImageCanvas::PainterFor(std::optional<QPainter>& Local)
{
    if (BatchPainter) return *BatchPainter;
    Local.emplace(&Picture);
    PreparePainter(*Local);
    return *Local;
}

void TImageCanvas::UsePen(QPainter& Painter, const TPenKey& Key)
{
    // Only the batch's painter outlives one figure, so only its pen is worth
    // remembering.
    if (&Painter != BatchPainter.get()) {
        Painter.setPen(MakePen(Key.Width, Key.Color, Key.Style));
        return;
    }
    if (PainterPen == Key) return;
    Painter.setPen(MakePen(Key.Width, Key.Color, Key.Style));
    PainterPen = Key;
}

void TImageCanvas::FlushLines()
{
    if (PendingLines.empty() || !BatchPainter) return;
    UsePen(*BatchPainter, PendingPen);
    BatchPainter->drawLines(PendingLines.data(), static_cast<int>(PendingLines.size()));
    PendingLines.clear();
}

void TImageCanvas::MoveTo(int X, int Y)
{
    PenPos = QPoint(X, Y);
}

void TImageCanvas::LineTo(int X, int Y)
{
    const QPoint From = PenPos;
    const QPoint To(X, Y);
    PenPos = To;
    if (PenStyle == TPenStyle::psClear) return;
    if (PenStyle == TPenStyle::psSolid && PenWidth == 1 && std::abs(X - From.x()) <= 1 &&
        std::abs(Y - From.y()) <= 1) {
        WriteShortLine(From, To);
        return;
    }
    const TPixelRect Box = Widened(std::min(From.x(), X), std::min(From.y(), Y), std::max(From.x(), X),
                                   std::max(From.y(), Y), PenWidth);
    if (!Meet(Box, Reach)) return;
    const TPenKey Key = Pen();
    KeepOutsidePatch(Box);
    if (BatchPainter && Key.Style == TPenStyle::psSolid) {
        // Solid lines are drawn as QPainter would draw each of them alone,
        // so a run of them can go to it at once.
        if (!PendingLines.empty() && PendingPen != Key) FlushLines();
        PendingPen = Key;
        PendingLines.emplace_back(From, To);
    } else {
        FlushLines();
        std::optional<QPainter> Local;
        QPainter& Painter = PainterFor(Local);
        if (Key.Style == TPenStyle::psDot) {
            // The gaps between the dots take the brush's colour, so a dotted
            // line covers what lay beneath it, as an opaque background does.
            UsePen(Painter, {Key.Width, BrushColor, TPenStyle::psSolid});
            Painter.drawLine(From, To);
        }
        UsePen(Painter, Key);
        Painter.drawLine(From, To);
    }
    Changed(Common(Box, Bounds));
}

void TImageCanvas::WriteShortLine(const QPoint& From, const QPoint& To)
{
    const TPixelRect Box{std::min(From.x(), To.x()), std::min(From.y(), To.y()), std::max(From.x(), To.x()),
                         std::max(From.y(), To.y())};
    if (!Meet(Box, Reach)) return;
    // Lines of one pen are alike, so the ones still waiting may be drawn
    // after this one; those of another pen must go first.
    if (!PendingLines.empty() && PendingPen != Pen()) FlushLines();
    const QRgb Rgb = PixelOf(PenColor);
    uchar* Bits = Picture.bits();
    const qsizetype Stride = Picture.bytesPerLine();
    for (const QPoint& P : {From, To})
        if (P.x() >= Reach.Left && P.x() <= Reach.Right && P.y() >= Reach.Top && P.y() <= Reach.Bottom)
            reinterpret_cast<QRgb*>(Bits + P.y() * Stride)[P.x()] = Rgb;
    Changed(Common(Box, Reach));
}

const TImageCanvas::TStamp& TImageCanvas::StampFor(int Width, int Height, int OutlineWidth)
{
    const auto Key = std::make_tuple(Width, Height, OutlineWidth);
    if (LastStamp && LastStampKey == Key) return *LastStamp;
    auto Found = Stamps.find(Key);
    if (Found == Stamps.end()) {
        if (Stamps.size() >= 64) Stamps.clear();
        // The inside and the outline, each on its own, as QPainter draws them.
        const int Margin = OutlineWidth + 2;
        const QRect At(Margin, Margin, Width, Height);
        QImage Inside(Width + 2 * Margin, Height + 2 * Margin, QImage::Format_ARGB32);
        Inside.fill(Qt::transparent);
        QImage Outline(Inside.size(), QImage::Format_ARGB32);
        Outline.fill(Qt::transparent);
        {
            QPainter Painter(&Inside);
            PreparePainter(Painter);
            Painter.setPen(Qt::NoPen);
            Painter.setBrush(Qt::black);
            Painter.drawEllipse(At);
        }
        {
            QPainter Painter(&Outline);
            PreparePainter(Painter);
            Painter.setPen(MakePen(OutlineWidth, clBlack, TPenStyle::psSolid));
            Painter.drawEllipse(At);
        }
        TStamp Stamp;
        for (int Y = 0; Y < Inside.height(); ++Y)
            for (int X = 0; X < Inside.width(); ++X) {
                const bool InOutline = qAlpha(Outline.pixel(X, Y)) != 0;
                const bool InInside = qAlpha(Inside.pixel(X, Y)) != 0;
                if (!InOutline && !InInside) continue;
                Stamp.Pixels.push_back({X - Margin, Y - Margin, InOutline, InInside});
                Stamp.Box = Joined(Stamp.Box, {X - Margin, Y - Margin, X - Margin, Y - Margin});
            }
        Found = Stamps.emplace(Key, std::move(Stamp)).first;
    }
    LastStamp = &Found->second;
    LastStampKey = Key;
    return *LastStamp;
}

bool TImageCanvas::StampEllipse(int Left, int Top, int Width, int Height)
{
    constexpr int Largest = 128;
    if (PenStyle == TPenStyle::psDot || PenWidth < 0 || PenWidth > 16 || Width < 1 || Height < 1 ||
        Width > Largest || Height > Largest)
        return false;
    FlushLines();
    const TStamp& Stamp = StampFor(Width, Height, PenWidth);
    const bool Outline = PenStyle != TPenStyle::psClear;
    const bool Inside = BrushStyle == TBrushStyle::bsSolid;
    const QRgb PenRgb = PixelOf(PenColor);
    const QRgb BrushRgb = PixelOf(BrushColor);
    const TPixelRect Box{Left + Stamp.Box.Left, Top + Stamp.Box.Top, Left + Stamp.Box.Right, Top + Stamp.Box.Bottom};
    if (!Meet(Box, Reach)) return true;
    const bool Whole = Holds(Reach, Box);
    // Within a batch the painter holds the image, unshared since it began,
    // so its pixels are written in place.
    uchar* Bits = Picture.bits();
    const qsizetype Stride = Picture.bytesPerLine();
    for (const TStamp::TPixel& P : Stamp.Pixels) {
        const int X = Left + P.Dx;
        const int Y = Top + P.Dy;
        if (!Whole && (X < Reach.Left || X > Reach.Right || Y < Reach.Top || Y > Reach.Bottom)) continue;
        QRgb* Line = reinterpret_cast<QRgb*>(Bits + Y * Stride);
        if (P.Outline && Outline)
            Line[X] = PenRgb;
        else if (P.Inside && Inside)
            Line[X] = BrushRgb;
    }
    return true;
}

void TImageCanvas::Ellipse(int X1, int Y1, int X2, int Y2)
{
    // The bounding rectangle excludes its right and bottom edges.
    const int Left = std::min(X1, X2);
    const int Top = std::min(Y1, Y2);
    const int Width = std::max(X1, X2) - Left;
    const int Height = std::max(Y1, Y2) - Top;
    const TPixelRect Box = Widened(Left, Top, Left + Width - 1, Top + Height - 1, PenWidth);
    if (!Meet(Box, Reach)) return;
    if (!StampEllipse(Left, Top, Width, Height)) {
        FlushLines();
        KeepOutsidePatch(Box);
        std::optional<QPainter> Local;
        QPainter& Painter = PainterFor(Local);
        UsePen(Painter, Pen());
        if (BrushStyle == TBrushStyle::bsSolid) Painter.setBrush(ToQColor(BrushColor));
        Painter.drawEllipse(QRect(Left, Top, Width, Height));
        Painter.setBrush(Qt::NoBrush);
    }
    Changed(Common(Box, Bounds));
}

void TImageCanvas::Changed(const TPixelRect& Box)
{
    if (Box.Empty() || Patching) return;
    if (BatchPainter) {
        BatchChanged = Joined(BatchChanged, Box);
        return;
    }
    if (OnChanged) OnChanged(ToQRect(Box));
}
