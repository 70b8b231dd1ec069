/*
 * Turns a view of the diagram and route into the bytes of a picture file. The file's name picks
 * SVG; any other name gives PNG. For PNG, a copy of the painter is pointed at an off-screen image
 * canvas and at the view, it paints, and the image is then encoded into memory.
 */
#include "PictureExport.h"

#include "Errors.h"
#include "MessageForm.h"
#include "ScenePicture.h"
#include "TImageCanvas.h"
#include "TPainter.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

namespace {

// The picture of the scene as the drawing area paints it, as a PNG file's
// bytes.
std::string ScenePng(const TPainter& Look, const TVoronoiDiagram& Diagram, const TAStar* Route, const TView& View,
                     int Width, int Height, TColor Background, const std::string& FileName)
{
    TImageCanvas Canvas;
    Canvas.Resize(Width, Height, Background);
    Canvas.SetBrushColor(Background);
    {
        // The batch lives only in this block, so it has ended before the image is read.
        TCanvasBatch Batch(&Canvas);
        // Look is const, so a copy takes the canvas and view and leaves the painter as it was.
        TPainter Painter = Look;
        Painter.SetCanvas(&Canvas);
        Painter.SetView(View);
        Painter.Paint(Diagram, Route);
    }
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    // The image is saved into the in-memory buffer; if that fails, the result is an EInOutError
    // that names the file.
    if (!Canvas.Image().save(&Buffer, "PNG"))
        throw EInOutError(FillForm(MessageForm::CannotSave, {FileName, "the picture cannot be made into PNG"}));
    return Bytes.toStdString();
}

} // namespace

std::string PictureFileBytes(const std::string& Name, const TPainter& Look, const TVoronoiDiagram& Diagram,
                             const TAStar* Route, const TView& View, int Width, int Height, TColor Background)
{
    // The ending is matched without regard to case, so "plan.SVG" also gives SVG, while
    // "plan.svg.png" gives PNG.
    if (QString::fromStdString(Name).endsWith(".svg", Qt::CaseInsensitive))
        return SceneSvg(Look, Diagram, Route, View, Width, Height);
    return ScenePng(Look, Diagram, Route, View, Width, Height, Background, Name);
}
