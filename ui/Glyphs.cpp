/*
 * Draws the tool buttons' pictures in code. Each glyph function paints on a transparent pixmap of
 * its own size through its own QPainter. The Start and Target glyphs share the pennant and arrow
 * helpers, and differ only in where the pole and arrow sit and in the flag's colour.
 */
#include "Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace {

const QColor GlyphYellow(255, 255, 0);
const QColor GlyphGreen(0, 128, 0);
const QColor GlyphRed(255, 0, 0);

// The fill matters because a new QPixmap's contents are undefined; without it, the area around the
// shapes would show whatever the memory held.
QPixmap Blank(int Width, int Height)
{
    QPixmap Pixmap(Width, Height);
    Pixmap.fill(Qt::transparent);
    return Pixmap;
}

// A pole with a triangular flag blowing to the right from its top.
void DrawPennant(QPainter& P, int PoleX, const QColor& Flag)
{
    P.setPen(QPen(Qt::black, 1));
    P.setBrush(Flag);
    // The flag's tip lies 9 pixels right of the pole, at height 5. The pole runs from y 1 to 16,
    // just above an arrow drawn at y 17.
    P.drawPolygon(QPolygon({QPoint(PoleX, 1), QPoint(PoleX + 9, 5), QPoint(PoleX, 9)}));
    P.drawLine(PoleX, 1, PoleX, 16);
}

// A horizontal arrow at the foot of the glyph, its head at ToX.
void DrawFootArrow(QPainter& P, int FromX, int ToX, int Y)
{
    P.setPen(QPen(Qt::black, 1));
    P.setBrush(Qt::black);
    // The shaft stops 3 pixels short of ToX, where the head's base begins. With FromX 4 and ToX
    // 17, the shaft spans 4 to 14 and the head points to 17.
    P.drawLine(FromX, Y, ToX - 3, Y);
    P.drawPolygon(QPolygon({QPoint(ToX, Y), QPoint(ToX - 3, Y - 3), QPoint(ToX - 3, Y + 3)}));
}

} // namespace

QPixmap PointGlyph()
{
    QPixmap Pixmap = Blank(16, 16);
    QPainter P(&Pixmap);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(QPen(Qt::black, 1.2));
    P.setBrush(GlyphYellow);
    P.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    return Pixmap;
}

QPixmap StartGlyph()
{
    QPixmap Pixmap = Blank(20, 21);
    QPainter P(&Pixmap);
    DrawPennant(P, 4, GlyphGreen);
    DrawFootArrow(P, 4, 17, 17);
    return Pixmap;
}

QPixmap TargetGlyph()
{
    // This glyph is wider so that the flag fits: a pole at 13 puts its tip at 22, inside the width
    // of 24.
    QPixmap Pixmap = Blank(24, 21);
    QPainter P(&Pixmap);
    DrawPennant(P, 13, GlyphRed);
    DrawFootArrow(P, 1, 12, 17);
    return Pixmap;
}

QPixmap InsertGlyph()
{
    QPixmap Pixmap = Blank(16, 16);
    QPainter P(&Pixmap);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(QPen(Qt::black, 1));
    P.setBrush(GlyphYellow);
    P.drawPolygon(QPolygonF({QPointF(3.5, 1.5), QPointF(14.5, 8), QPointF(3.5, 14.5)}));
    return Pixmap;
}
